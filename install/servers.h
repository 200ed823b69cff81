#pragma once

// Every download server, by its role; a number counts the mirrors of a distribution.
//
// What these serve gets booted. So where no server is known, or its domain may have lapsed, the name lies under the
// reserved domain .example, which nobody can register.
namespace servers {

// This program's own sites.
constexpr auto projectsite = "stickforge.example";
constexpr auto oldprojectsite = "old.stickforge.example";
constexpr auto projectfilehost = "files.stickforge.example";

// Serves the files of many projects. Ours is not among them, and a folder there goes to whoever asks for it first.
constexpr auto filehost = "downloads.sourceforge.net";

constexpr auto arch1 = "mirrors.kernel.org";
constexpr auto arch2 = "mirrors.mit.edu";
constexpr auto arch3 = "mirror.rackspace.com";
constexpr auto backtrack = "backtrack.example";
constexpr auto centos1 = "mirrors.kernel.org";
constexpr auto centos2 = "centos2.example";
constexpr auto centos3 = "centos3.example";
constexpr auto centos4 = "centos4.example";
constexpr auto centosredirect = "mirror.centos.org";
constexpr auto debianarchive = "ftp.debian.org";
constexpr auto debiancdimage = "cdimage.debian.org";
constexpr auto dreamlinux1 = "ftp.nluug.nl";
constexpr auto dreamlinux2 = "dreamlinux2.example";
constexpr auto drweb = "ftp.drweb.com";
constexpr auto dsl1 = "distro.ibiblio.org";
constexpr auto dsl2 = "dsl2.example";
constexpr auto dsl3 = "dsl3.example";
constexpr auto dsl4 = "dsl4.example";
constexpr auto dsl5 = "dsl5.example";
constexpr auto dsl5folder = "/damnsmall/current/";
constexpr auto elive1 = "elive1.example";
constexpr auto elive2 = "elive2.example";
constexpr auto elive3 = "elive3.example";
constexpr auto elive4 = "elive4.example";
constexpr auto elive5 = "elive5.example";
constexpr auto elive6 = "elive6.example";
constexpr auto fedora = "download.fedoraproject.org";
constexpr auto freedos = "www.ibiblio.org";
constexpr auto frugalware1 = "frugalware1.example";
constexpr auto frugalware2 = "frugalware2.example";
constexpr auto frugalware3 = "frugalware3.example";
constexpr auto frugalware4 = "frugalware4.example";
constexpr auto frugalware5 = "frugalware5.example";
constexpr auto frugalware6 = "frugalware6.example";
constexpr auto frugalware7 = "frugalware7.example";
constexpr auto frugalware8 = "frugalware8.example";
constexpr auto frugalware9 = "frugalware9.example";
constexpr auto frugalware10 = "frugalware10.example";
constexpr auto frugalware5and6path = "/pub/frugalware/frugalware-";
constexpr auto geexbox = "geexbox.example";
constexpr auto gnewsense1 = "gnewsense1.example";
constexpr auto gnewsense2 = "gnewsense2.example";
constexpr auto gnewsense3 = "gnewsense3.example";
constexpr auto kasperskybuilds = "devbuilds.kaspersky-labs.com";
constexpr auto kasperskyftp = "ftp.kaspersky.com";
constexpr auto linuxconsole = "linuxconsole.example";
constexpr auto mandriva = "mandriva.example";
constexpr auto mandrivafolder = "mandriva";
constexpr auto mepis1 = "mepis1.example";
constexpr auto mepis2 = "distro.ibiblio.org";
constexpr auto mepis3 = "mepis3.example";
constexpr auto mepis4 = "mepis4.example";
constexpr auto mepis5 = "mepis5.example";
constexpr auto mepis6 = "mepis6.example";
constexpr auto mint1 = "ftp.heanet.ie";
constexpr auto mint2 = "mirrors.kernel.org";
constexpr auto mint3 = "mirror.csclub.uwaterloo.ca";
constexpr auto mint4 = "mint4.example";
constexpr auto mint5 = "mint5.example";
constexpr auto mint6 = "mint6.example";
constexpr auto mint7 = "mint7.example";
constexpr auto mint8 = "mint8.example";
constexpr auto mint9 = "mint9.example";
constexpr auto mint10 = "mint10.example";
constexpr auto mint11 = "mint11.example";
constexpr auto mint12 = "mint12.example";
constexpr auto mint13 = "mint13.example";
constexpr auto mint14 = "mint14.example";
constexpr auto mint15 = "mint15.example";
constexpr auto mint16 = "mint16.example";
constexpr auto mint17 = "mint17.example";
constexpr auto mint18 = "mint18.example";
constexpr auto mint19 = "mint19.example";
constexpr auto mint20 = "mint20.example";
constexpr auto mint21 = "mint21.example";
constexpr auto mint22 = "mint22.example";
constexpr auto mint23 = "mint23.example";
constexpr auto mint24 = "mint24.example";
constexpr auto mint25 = "mint25.example";
constexpr auto mint26 = "mint26.example";
constexpr auto mint27 = "mint27.example";
constexpr auto mint28 = "mint28.example";
constexpr auto mintdomainfolder = "linuxmint.com";
constexpr auto netbootcd = "downloads.tuxfamily.org";
constexpr auto nimblex = "nimblex.example";
constexpr auto opensuse = "download.opensuse.org";
constexpr auto puppy1 = "puppy1.example";
constexpr auto puppy2 = "distro.ibiblio.org";
constexpr auto puppy3and4 = "ftp.nluug.nl";
constexpr auto sabayon1 = "sabayon1.example";
constexpr auto sabayon2 = "sabayon2.example";
constexpr auto sabayon3 = "sabayon3.example";
constexpr auto sabayon4 = puppy2;
constexpr auto sabayon5 = puppy3and4;
constexpr auto sabayon6 = "sabayon6.example";
constexpr auto sabayon7 = "sabayon7.example";
constexpr auto sabayon8 = "sabayon8.example";
constexpr auto sabayon9 = "sabayon9.example";
constexpr auto salixlatest = "salix.example";
constexpr auto slax = "www.slax.org";
constexpr auto slitaz = "mirror.slitaz.org";
constexpr auto superos = "superos.example";
constexpr auto ubuntuarchive = "archive.ubuntu.com";
constexpr auto ubuntucdimage = "cdimage.ubuntu.com";
constexpr auto ubuntureleases = "releases.ubuntu.com";
constexpr auto ubuntu1 = "ubuntu1.example";
constexpr auto ubuntu2 = "ubuntu2.example";
constexpr auto ubuntu3 = "ubuntu3.example";
constexpr auto ubuntu4 = "ubuntu4.example";
constexpr auto ubuntu5 = "ubuntu5.example";
constexpr auto xpud = "xpud.example";
constexpr auto zenwalk = "zenwalk.example";

} // namespace servers
