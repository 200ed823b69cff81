#include "install/recipe.h"
#include "install/servers.h"

#include <QCoreApplication>
#include <QHash>

namespace {

constexpr qint64 megabyte = 1048576;
constexpr qint64 largestimage = 1000 * megabyte;
constexpr qint64 smallestdesktopimage = 500 * megabyte;
constexpr qint64 smallestliveimage = 61440000;
constexpr qint64 smallestrescueimage = 9288000;
constexpr qint64 smallestminiimage = 3072000;

QString http(const QString &host, const QString &path)
{
    return "http://" + host + path;
}

QString ftp(const QString &host, const QString &path)
{
    return "ftp://" + host + path;
}

QString projectfile(const QString &name)
{
    return http(servers::projectfilehost, "/sourceforge/vorq/" + name);
}

QStringList eachfollowedby(QStringList folders, const QString &ending)
{
    for (QString &folder : folders)
        folder += ending;
    return folders;
}

// An installer that has to be told by hand where to find the rest.
recipe networkinstaller(const QString &kernel, const QString &initrd, const QString &server, const QString &folder)
{
    const QString note = QCoreApplication::translate(
        "stickforge", "\n*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, "
                      "then go to the main menu, select the 'Start Installation' option, choose 'Network' as the "
                      "source, choose 'HTTP' as the protocol, enter '%1' when prompted for a server, and enter '%2' "
                      "when asked for the folder.");
    return kernelinitrdrecipe(kernel, initrd, "splash=silent showopts", note.arg(server, folder));
}

recipe pxebootinstaller(const QString &downloadserver, const QString &installserver, const QString &folder)
{
    const QString images = http(downloadserver, folder + "/images/pxeboot/");
    return networkinstaller(images + "vmlinuz", images + "initrd.img", installserver, folder);
}

// Debian and Ubuntu lay out their archives alike.
recipe archiveinstaller(const QString &server, const QString &archive, const QString &suite,
                        const distroversion &version, const QString &hdmedianote)
{
    const QString arch = version.archword("amd64", "i386");
    const QString images =
        http(server, QString("/%1/dists/%2/main/installer-%3/current/images/").arg(archive, suite, arch));
    if (version.taghdmedia)
        return kernelinitrdrecipe(images + "hd-media/vmlinuz", images + "hd-media/initrd.gz", {}, hdmedianote);
    const QString netboot = images + QString("netboot/%1-installer/%2/").arg(archive, arch);
    return kernelinitrdrecipe(netboot + "linux", netboot + "initrd.gz");
}

recipe archlinux(const distroversion &version)
{
    const QString path = "/archlinux/iso/latest/";
    return mirrorsearchrecipe({http(servers::arch1, path), http(servers::arch2, path), http(servers::arch3, path)},
                              smallestminiimage, 2048576000,
                              {"^arch", "^archlinux", ".iso$", version.archword("x86_64", "i686"), version.versionkey});
}

recipe backtrack(const distroversion &version)
{
    const QString path = "/ajax/download_redirect.php?id=BT%1-%2.iso";
    return isourlrecipe(http(servers::backtrack, path.arg(version.release, version.archword("64", "32"))));
}

recipe centos(const distroversion &version)
{
    const QString arch = version.archword("x86_64", "i386");
    if (!version.taglive) {
        return pxebootinstaller(servers::centosredirect, servers::centos1,
                                QString("/centos/%1/os/%2").arg(version.versionkey, arch));
    }
    const QStringList mirrors{
        http(servers::centos1, "/centos/"),
        http(servers::centos2, "/yum/pub/centos/"),
        http(servers::centos3, "/pub/centos/"),
        http(servers::centos4, "/pub/linux/distributions/centos/"),
    };
    return mirrorsearchrecipe(eachfollowedby(mirrors, QString("%1/isos/%2/").arg(version.versionkey, arch)),
                              smallestdesktopimage, largestimage, {".iso$", R"(LiveCD\S{0,}.iso$)"});
}

recipe damnsmalllinux(const distroversion & /*version*/)
{
    const QStringList mirrors{
        ftp(servers::dsl1, "/pub/Linux/distributions/damnsmall/current/"),
        http(servers::dsl1, "/pub/Linux/distributions/damnsmall/current/"),
        ftp(servers::dsl2, "/opsys/linux/damnsmall/current/"),
        http(servers::dsl2, "/opsys/linux/damnsmall/current/"),
        ftp(servers::dsl3, "/linux/distributions/damnsmall/current/"),
        http(servers::dsl4, "/packages/damnsmalllinux/current/"),
        ftp(servers::dsl5, servers::dsl5folder),
        http(servers::dsl5, servers::dsl5folder),
    };
    return mirrorsearchrecipe(mirrors, smallestminiimage, largestimage,
                              {"^dsl", ".iso$", "initrd", "initrd.iso$", R"(^dsl-\S{1,}-initrd.iso$)"});
}

recipe debian(const distroversion &version)
{
    const QString note = QCoreApplication::translate(
        "stickforge", "\n*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your "
                      "hard drive or USB drive. These can be obtained from %1");
    return archiveinstaller(servers::debianarchive, "debian", version.versionkey, version,
                            note.arg(servers::debiancdimage));
}

recipe dreamlinux(const distroversion & /*version*/)
{
    const QString path = "/pub/os/Linux/distr/dreamlinux/stable/";
    return mirrorsearchrecipe({ftp(servers::dreamlinux1, path), http(servers::dreamlinux1, path),
                               ftp(servers::dreamlinux2, path), http(servers::dreamlinux2, path)},
                              smallestdesktopimage, largestimage, {".iso$", R"(DL\S{0,}.iso$)"});
}

recipe drweb(const distroversion & /*version*/)
{
    recipe made = mirrorsearchrecipe({ftp(servers::drweb, "/pub/drweb/livecd/")}, smallestrescueimage, largestimage,
                                     {".iso$", R"(DrWeb\S{0,}.iso$)"});
    made.listsymlinkstoo = true;
    return made;
}

recipe elive(const distroversion &version)
{
    const QStringList mirrors{
        http(servers::elive1, "/isos/"), http(servers::elive2, "/"),      http(servers::elive3, "/"),
        http(servers::elive4, "/"),      http(servers::elive5, "/isos/"), http(servers::elive6, "/isos/"),
    };
    return mirrorsearchrecipe(eachfollowedby(mirrors, version.versionkey + '/'), smallestdesktopimage, largestimage,
                              {".iso$", R"(elive\S{0,}.iso$)"});
}

recipe fedora(const distroversion &version)
{
    const QString branch = version.versionkey == "rawhide" && !version.taglive ? "development" : "releases";
    const QString folder = QString("/pub/fedora/linux/%1/%2/Workstation/%3/")
                               .arg(branch, version.versionkey, version.archword("x86_64", "i386"));
    if (!version.taglive)
        return pxebootinstaller(servers::fedora, servers::fedora, folder + "os");
    return mirrorsearchrecipe({http(servers::fedora, folder + "iso/")}, smallestdesktopimage, 2233125376,
                              {".iso$", "Fedora", "Live"});
}

recipe freebsd(const distroversion &version)
{
    return diskimagerecipe(
        projectfile(QString("freebsd-%1%2.img.gz").arg(version.versionkey, version.archword("-x64", ""))));
}

recipe freenas(const distroversion &version)
{
    const QString name = "FreeNAS-%1-LiveCD-%2.img.gz";
    return diskimagerecipe(projectfile(name.arg(version.archword("amd64", "i386"), version.versionkey)));
}

recipe frugalware(const distroversion &version)
{
    const QStringList mirrors{
        ftp(servers::frugalware1, "/distro/frugalware/frugalware-"),
        http(servers::frugalware2, "/distro/frugalware/frugalware-"),
        ftp(servers::frugalware3, "/pub/linux/frugalware/frugalware-"),
        http(servers::frugalware4, "/pub/linux/frugalware/frugalware-"),
        ftp(servers::frugalware5, servers::frugalware5and6path),
        http(servers::frugalware6, servers::frugalware5and6path),
        ftp(servers::frugalware7, "/pub/linux/distributions/frugalware/frugalware-"),
        http(servers::frugalware8, "/pub/linux/distributions/frugalware/frugalware-"),
        ftp(servers::frugalware9, "/frugalware/pub/frugalware/frugalware-"),
        ftp(servers::frugalware10, "/mirrors/frugalware/pub/frugalware/frugalware-"),
    };
    const QStringList folders = eachfollowedby(mirrors, version.versionkey + "/boot/");
    const QString arch = version.archword("x86_64", "i686");
    const QStringList kernel{"vmlinuz", "^vmlinuz-", arch, '-' + arch + '$', R"(^vmlinuz-\S{1,}-)" + arch + '$'};
    const QStringList initrd{"initrd",
                             "^initrd-",
                             arch,
                             '-' + arch + ".img",
                             '-' + arch + ".img.gz$",
                             R"(^initrd-\S{0,})" + arch + ".img.gz$"};
    return kernelinitrdrecipe(remotesearch{folders, 307200, 100 * megabyte, anycaseall(kernel)},
                              remotesearch{folders, 3 * megabyte, largestimage, anycaseall(initrd)},
                              "load_ramdisk=1 prompt_ramdisk=0 ramdisk_size=100000 rw root=/dev/ram quiet vga=791");
}

recipe gnewsense(const distroversion & /*version*/)
{
    return mirrorsearchrecipe(
        {http(servers::gnewsense1, "/"), http(servers::gnewsense2, "/gnewsense/cdimage/"),
         http(servers::gnewsense3, "/gnewsense/cdimage/")},
        smallestliveimage, largestimage,
        {R"(gnewsense\S{0,}livecd\S{0,}.iso$)", R"(livecd\S{0,}.iso$)", R"(gnewsense\S{0,}.iso$)", ".iso$"});
}

recipe kaspersky(const distroversion &version)
{
    const QString path = version.versionkey == "8" ? "/devbuilds/RescueDisk/" : "/devbuilds/RescueDisk10/";
    return mirrorsearchrecipe(
        {http(servers::kasperskybuilds, path), http(servers::kasperskyftp, path), ftp(servers::kasperskyftp, path)},
        smallestrescueimage, largestimage, {".iso$", R"(k\S{0,}.iso$)"});
}

recipe linuxmint(const distroversion &version)
{
    const QString domain = servers::mintdomainfolder;
    const QStringList mirrors{
        http(servers::mint1, "/pub/" + domain),
        http(servers::mint2, "/linuxmint"),
        http(servers::mint3, "/linuxmint"),
        http(servers::mint4, "/linuxmint/isos"),
        http(servers::mint5, "/" + domain),
        http(servers::mint6, ""),
        http(servers::mint7, "/pub/Linux/LinuxMint-ISO"),
        http(servers::mint8, "/pub/Linux/linuxmint"),
        http(servers::mint9, "/pub/Mint/LinuxMint-ISO"),
        http(servers::mint10, "/linux/mint/isos"),
        http(servers::mint11, "/pub/linuxmint/isos"),
        http(servers::mint12, "/linux/mint"),
        http(servers::mint13, "/ftp/linuxmint"),
        http(servers::mint14, "/pub/linux/debian/mint"),
        http(servers::mint15, "/mint"),
        http(servers::mint16, "/mirrors/linux/linuxmint"),
        http(servers::mint1, "/pub/" + domain),
        http(servers::mint17, "/Linux/Mint"),
        http(servers::mint18, "/pub/linuxmint"),
        http(servers::mint19, "/pub/linuxmint"),
        http(servers::mint20, "/ftp/mirror/linuxmint"),
        http(servers::mint21, "/" + domain),
        http(servers::mint22, "/linuxmint"),
        http(servers::mint23, "/pub/linuxmint"),
        http(servers::mint24, "/pub/linux/linuxmint/linuxmint-isos/" + domain),
        ftp(servers::mint25, "/" + domain),
        ftp(servers::mint26, "/mirror/" + domain),
        ftp(servers::mint27, "/pub/linux/linuxmint/isos"),
        ftp(servers::mint28, "/pub/iso/linux-mint"),
    };
    return mirrorsearchrecipe(eachfollowedby(mirrors, "/stable/" + version.versionkey + '/'), smallestliveimage,
                              largestimage,
                              {".iso$", "linuxmint", version.archword("64", "32"), "^((?!nocodecs).)*$", "cinnamon"});
}

recipe mandriva(const distroversion &version)
{
    const QString path = "/mirrors/%1/MandrivaLinux/official/%2/%3/install/images/all.img";
    return diskimagerecipe(ftp(
        servers::mandriva, path.arg(servers::mandrivafolder, version.versionkey, version.archword("x86_64", "i586"))));
}

recipe mepis(const distroversion &version)
{
    const QStringList mirrors{
        ftp(servers::mepis1, "/pub/linux/distributions/mepis/released/"),
        http(servers::mepis2, "/pub/linux/distributions/mepis/released/"),
        ftp(servers::mepis3, "/pub/linux/distributions/mepis/released/"),
        http(servers::mepis4, "/linux/mepis/released/"),
        ftp(servers::mepis5, "/pub/linux/mepis/released/"),
        http(servers::mepis6, "/pub/MEPIS/"),
    };
    if (version.versionkey == "antix") {
        return mirrorsearchrecipe(eachfollowedby(mirrors, "antix/"), smallestliveimage, largestimage,
                                  {R"(antiX\S{0,}.iso$)", ".iso$"});
    }
    return mirrorsearchrecipe(mirrors, smallestliveimage, largestimage,
                              {R"(MEPIS\S{0,}.iso$)", ".iso$", R"(\S{0,})" + version.archword("64", "32") + ".iso$"});
}

recipe ntpasswd(const distroversion &version)
{
    const QString stem = projectfile("ntpasswd-" + version.versionkey);
    return kernelinitrdrecipe(stem + "-kernel", stem + "-initrd.gz", "rw vga=1 init=/linuxrc");
}

recipe opensuse(const distroversion &version)
{
    const QString folder =
        version.versionkey == "factory" ? "/factory/repo/oss" : "/distribution/" + version.versionkey + "/repo/oss";
    const QString loader = http(servers::opensuse, folder + "/boot/" + version.archword("x86_64", "i386") + "/loader/");
    return networkinstaller(loader + "linux", loader + "initrd", servers::opensuse, folder);
}

recipe partedmagic(const distroversion & /*version*/)
{
    return kernelinitrdrecipe(
        projectfile("partedmagic-2.1-kernel"), projectfile("partedmagic-2.1-initrd"),
        "noapic root=/dev/ram0 init=/linuxrc ramdisk_size=200000 keymap=us liveusb vga=791 quiet toram");
}

recipe puppylinux(const distroversion & /*version*/)
{
    const QStringList mirrors{
        ftp(servers::puppy1, "/pub/linux/distributions/puppylinux/"),
        http(servers::puppy2, "/pub/linux/distributions/puppylinux/"),
        ftp(servers::puppy3and4, "/ftp/pub/os/Linux/distr/puppylinux/"),
        http(servers::puppy3and4, "/ftp/pub/os/Linux/distr/puppylinux/"),
    };
    return mirrorsearchrecipe(mirrors, smallestliveimage, largestimage,
                              {".iso$", R"(^puppy-\d{1,}\S{1,}.iso$)", R"(^puppy-4\S{1,}.iso$)"});
}

recipe sabayon(const distroversion &version)
{
    const QStringList mirrors{
        http(servers::sabayon1, "/iso/"),
        http(servers::sabayon2, "/pub/SabayonLinux/iso/"),
        http(servers::sabayon3, "/sabayonlinux/iso/"),
        http(servers::sabayon4, "/pub/linux/distributions/sabayonlinux/"),
        http(servers::sabayon5, "/pub/os/Linux/distr/sabayonlinux/iso/"),
        http(servers::sabayon6, "/pub/SabayonLinux/iso/"),
        http(servers::sabayon7, "/mirrors/sabayonlinux/iso/"),
        http(servers::sabayon8, "/pub/sabayon/iso/"),
        http(servers::sabayon9, "/pub/linux/distributions/sabayon/iso/"),
    };
    const QString &release = version.release;
    const QString arch = version.archword("amd64", "x86");
    const QString any = R"(\S{0,})";
    const QString name = "^Sabayon" + any + "Linux";
    const QString end = any + ".iso$";
    return mirrorsearchrecipe(mirrors, smallestliveimage, 2147483647,
                              {
                                  ".iso$",
                                  name + end,
                                  name + any + arch + end,
                                  name + any + release + end,
                                  name + R"(\S{0,1})" + release + end,
                                  name + any + release + any + end,
                                  name + any + release + any + arch + end,
                                  name + any + release + any + any + arch + end,
                              });
}

recipe salix(const distroversion &version)
{
    // The key is the release and, except in the oldest, "_" and the desktop.
    const QString release = version.versionkey.section('_', 0, 0);
    const QString desktop = version.versionkey.section('_', 1);
    const QString bits = version.archword("64", "");
    if (release == "latest") {
        const QString path = version.taglive ? "/%1/salixlive%2-%3.iso" : "/%1/salix%2-%3.iso";
        return isourlrecipe(http(servers::salixlatest, path.arg(version.archword("x86_64", "i486"), bits, desktop)));
    }
    const QString folder = http(servers::filehost, "/salix/" + release.section('.', 0, 1) + '/');
    if (version.taglive)
        return isourlrecipe(folder
                            + QString("salixlive-%1-%2-%3.iso").arg(desktop, release, version.archword("64", "32")));
    return isourlrecipe(folder + "salix" + bits + (desktop.isEmpty() ? "" : '-' + desktop) + '-' + release + ".iso");
}

recipe slitaz(const distroversion &version)
{
    return mirrorsearchrecipe({http(servers::slitaz, "/iso/" + version.versionkey + '/')}, smallestminiimage,
                              largestimage, {"^slitaz", ".iso$", R"(^slitaz-\S{1,}.iso$)"});
}

recipe xpud(const distroversion &version)
{
    return isourlrecipe(
        http(servers::xpud, version.versionkey == "stable" ? "/xpud-latest-iso.php" : "/xpud-latest-snapshot.php"));
}

QString ubuntucodename(QString release)
{
    // Newest first, because "18.04" contains "8.04".
    static const std::pair<const char *, const char *> codenames[] = {
        {"18.04", "bionic"},   {"17.10", "artful"},  {"17.04", "zesty"},   {"16.10", "yakkety"}, {"16.04", "xenial"},
        {"15.10", "wily"},     {"15.04", "vivid"},   {"14.10", "utopic"},  {"14.04", "trusty"},  {"13.10", "saucy"},
        {"13.04", "raring"},   {"12.10", "quantal"}, {"12.04", "precise"}, {"11.10", "oneiric"}, {"11.04", "natty"},
        {"10.10", "maverick"}, {"10.04", "lucid"},   {"9.10", "karmic"},   {"9.04", "jaunty"},   {"8.10", "intrepid"},
        {"8.04", "hardy"},     {"7.10", "gutsy"},    {"7.04", "feisty"},   {"6.10", "edgy"},     {"6.06", "dapper"},
    };
    for (const auto &[number, codename] : codenames)
        release.replace(number, codename);
    return release;
}

QStringList ubuntureleasefolders(const QString &flavour, const QString &release)
{
    if (flavour != "ubuntu")
        return {http(servers::ubuntucdimage, QString("/%1/releases/%2/release").arg(flavour, release))};
    return {
        http(servers::ubuntureleases, "/" + release),
        http(servers::ubuntureleases, "/releases/" + release),
        ftp(servers::ubuntureleases, "/releases/.pool/"),
        http(servers::ubuntu1, "/ubuntu/" + release),
        http(servers::ubuntu2, "/linux/ubuntu-releases/" + release),
        http(servers::ubuntu3, "/pub/ubuntu-releases/" + release),
        http(servers::ubuntu4, "/linux_distributions/ubuntu/" + release),
        http(servers::ubuntu5, "/" + release),
    };
}

recipe ubuntufamily(const QString &flavour, const distroversion &version)
{
    const QString &release = version.versionkey;
    const QString arch = version.archword("amd64", "i386");
    const QString desktopimage = "desktop-" + arch + ".iso$";
    if (release == "daily") {
        const QString folder = (flavour == "ubuntu" ? "" : '/' + flavour) + "/daily-live/current/";
        return mirrorsearchrecipe({http(servers::ubuntucdimage, folder)}, smallestliveimage, largestimage,
                                  {".iso$", R"(desktop\S{0,}.iso$)", desktopimage});
    }
    if (version.taglive) {
        // The desktop image counts twice.
        return mirrorsearchrecipe(ubuntureleasefolders(flavour, release), smallestdesktopimage, largestimage,
                                  {".iso$", arch + ".iso$", desktopimage, desktopimage,
                                   QString(R"(%1\S{0,}%2\S{0,}desktop\S{0,}%3\S{0,}.iso$)").arg(flavour, release, arch),
                                   QString(R"(%1-%2\S{0,}-%3)").arg(flavour, release, desktopimage)});
    }
    if (!version.taghdmedia && !version.tagnetinstall)
        return {};
    const QString note = QCoreApplication::translate(
        "stickforge", "\n*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the "
                      "root directory of your hard drive or USB drive. These can be obtained from %1");
    return archiveinstaller(servers::ubuntuarchive, "ubuntu", ubuntucodename(release), version,
                            note.arg(servers::ubuntucdimage));
}

using recipemaker = std::function<recipe(const distroversion &)>;

// For the entries that are one address, with "%1" for the version key where it has a place in it.

recipemaker isoat(const QString &url)
{
    return [url](const distroversion &version) { return isourlrecipe(QString(url).replace("%1", version.versionkey)); };
}

recipemaker diskimageat(const QString &url, int minsize = minimumdownload)
{
    return [url, minsize](const distroversion &version) {
        return diskimagerecipe(QString(url).replace("%1", version.versionkey), minsize);
    };
}

} // namespace

std::optional<recipe> builtinrecipe(const QString &name, const distroversion &version)
{
    static const QHash<QString, recipemaker> makers{
        {"Arch Linux", archlinux},
        {"BackTrack", backtrack},
        {"CentOS", centos},
        {"CloneZilla", isoat(http(servers::filehost, "/clonezilla/clonezilla-live-%1.iso"))},
        {"Damn Small Linux", damnsmalllinux},
        {"Debian", debian},
        {"Dreamlinux", dreamlinux},
        {"Dr.Web AntiVirus", drweb},
        {"Elive", elive},
        {"Fedora", fedora},
        {"FreeBSD", freebsd},
        {"FreeDOS",
         diskimageat(http(servers::freedos, "/pub/micro/pc-stuff/freedos/files/distributions/%1/fdboot.img"))},
        {"FreeNAS", freenas},
        {"Frugalware", frugalware},
        {"GeeXboX",
         isoat(http(servers::geexbox, "/wp-content/plugins/download-monitor/download.php?id=geexbox-%1.iso"))},
        {"gNewSense", gnewsense},
        {"Gujin", diskimageat(projectfile("gujin-%1.img.gz"), 81920)},
        {"Kaspersky Rescue Disk", kaspersky},
        {"Kubuntu", std::bind_front(ubuntufamily, "kubuntu")},
        {"LinuxConsole", isoat(http(servers::linuxconsole, "/official/linuxconsole%1.iso"))},
        {"Linux Mint", linuxmint},
        {"Lubuntu", std::bind_front(ubuntufamily, "lubuntu")},
        {"Mandriva", mandriva},
        {"MEPIS", mepis},
        {"NetbootCD", isoat(http(servers::netbootcd, "/netbootcd/NetbootCD-current.iso"))},
        {"NimbleX", isoat(http(servers::nimblex, "/Download/NimbleX-latest.iso"))},
        {"NTPasswd", ntpasswd},
        {"openSUSE", opensuse},
        {"Ophcrack", isoat(http(servers::filehost, "/ophcrack/ophcrack-%1.iso"))},
        {"Parted Magic", partedmagic},
        {"Puppy Linux", puppylinux},
        {"Sabayon Linux", sabayon},
        {"Salix", salix},
        {"Slax", isoat(http(servers::slax, "/get_slax.php?download=iso"))},
        {"SliTaz", slitaz},
        {"Smart Boot Manager", diskimageat(projectfile("sbm-%1.img.gz"))},
        {"Super Grub Disk", diskimageat(http(servers::oldprojectsite, "/sgd-latest.img"))},
        {"Super OS", isoat(http(servers::superos, "/download/os"))},
        {"Ubuntu", std::bind_front(ubuntufamily, "ubuntu")},
        {"xPUD", xpud},
        {"Xubuntu", std::bind_front(ubuntufamily, "xubuntu")},
        {"Zenwalk", isoat(ftp(servers::zenwalk, "/pub/linux/zenlive/zenwalk-live-%1.iso"))},
        {"3CX", isoat(http(servers::projectsite, "/distros/3CX/pbx_debian_x64.php"))},
    };
    const auto maker = makers.find(name);
    return maker == makers.end() ? std::nullopt : std::optional((*maker)(version));
}
