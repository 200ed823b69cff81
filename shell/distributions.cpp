#include "shell/distributions.h"

#include <QtGlobal>

// clang-format off
namespace {

constexpr const char *livenotes = QT_TRANSLATE_NOOP("stickforge",
    "It boots and runs in live mode; no installation is required to use it.");
constexpr const char *installernotes = QT_TRANSLATE_NOOP("stickforge",
    "The Live version allows for booting in Live mode, from which the installer can optionally be launched.");
constexpr const char *netnotes = QT_TRANSLATE_NOOP("stickforge",
    "Each version starts an installer that fetches the system over the network.");
constexpr const char *floppynotes = QT_TRANSLATE_NOOP("stickforge",
    "It starts from a floppy image in memory; nothing needs to be installed.");
constexpr const char *ubuntunotes = QT_TRANSLATE_NOOP("stickforge",
    "The Live version allows for booting in Live mode, from which the installer can optionally be launched. "
    "The NetInstall version allows for installation over FTP, and can install Kubuntu and other official "
    "Ubuntu derivatives. If you would like to use a pre-downloaded alternate (not desktop) install iso, use "
    "the HdMedia option, and then place the alternate install iso file on the root directory of your hard "
    "drive or USB drive");

constexpr const char *ubuntuversions =
    "14.04_NetInstall 14.04_NetInstall_x64 14.04_HdMedia 14.04_HdMedia_x64 14.04_Live 14.04_Live_x64 "
    "16.04_NetInstall 16.04_NetInstall_x64 16.04_HdMedia 16.04_HdMedia_x64 16.04_Live 16.04_Live_x64 "
    "17.10_NetInstall 17.10_NetInstall_x64 17.10_HdMedia 17.10_HdMedia_x64 17.10_Live_x64 18.04_NetInstall "
    "18.04_NetInstall_x64 18.04_HdMedia 18.04_HdMedia_x64 18.04_Live_x64 Daily_Live Daily_Live_x64";

} // namespace

const QList<distribution> distributions{
    {"Arch Linux", "https://archlinux.org", "core",
     "core core_x64 netinstall netinstall_x64",
     QT_TRANSLATE_NOOP("stickforge",
         "Arch Linux is a lightweight distribution optimized for speed and flexibility."),
     QT_TRANSLATE_NOOP("stickforge",
         "The default version allows for installation over the internet (FTP).")},
    {"BackTrack", "https://www.backtrack-linux.org", "5R1-GNOME",
     "5R1-GNOME 5R1-GNOME_x64 5R1-KDE 5R1-KDE_x64",
     QT_TRANSLATE_NOOP("stickforge",
         "BackTrack is a distribution focused on network analysis and penetration testing."),
     QT_TRANSLATE_NOOP("stickforge",
         "BackTrack is booted and run in live mode; no installation is required to use it.")},
    {"CentOS", "https://www.centos.org", "6_Live",
     "4 4_x64 5 5_x64 6 6_x64 6_Live 6_Live_x64",
     QT_TRANSLATE_NOOP("stickforge",
         "CentOS is a free rebuild of the sources of Red Hat Enterprise Linux, mostly used on servers."),
     QT_TRANSLATE_NOOP("stickforge",
         "The Live versions run from the drive. The others start an installer that fetches the system over "
         "the network.")},
    {"CloneZilla", "https://clonezilla.org", "1.1.0-8",
     "1.1.0-8",
     QT_TRANSLATE_NOOP("stickforge",
         "CloneZilla saves whole disks or partitions as images, restores them, and clones one disk onto "
         "another."),
     livenotes},
    {"Damn Small Linux", "https://www.damnsmalllinux.org", "Latest_Live",
     "Latest_Live",
     QT_TRANSLATE_NOOP("stickforge",
         "Damn Small Linux is a minimalist distribution designed for older computers."),
     QT_TRANSLATE_NOOP("stickforge",
         "The Live version loads the entire system into RAM and boots from memory, so installation is not "
         "required but optional.")},
    {"Debian", "https://www.debian.org", "Stable_NetInstall",
     "Stable_NetInstall Stable_NetInstall_x64 Stable_HdMedia Stable_HdMedia_x64 Testing_NetInstall "
     "Testing_NetInstall_x64 Testing_HdMedia Testing_HdMedia_x64 Unstable_NetInstall Unstable_NetInstall_x64 "
     "Unstable_HdMedia Unstable_HdMedia_x64",
     QT_TRANSLATE_NOOP("stickforge",
         "Debian is a community-developed Linux distribution that supports a wide variety of architectures "
         "and offers a large repository of packages."),
     QT_TRANSLATE_NOOP("stickforge",
         "The NetInstall version allows for installation over FTP. If you would like to use a pre-downloaded "
         "install iso, use the HdMedia option, and then place the install iso file on the root directory of "
         "your hard drive or USB drive")},
    {"Dreamlinux", "http://www.dreamlinux.com.br", "Latest_Live",
     "Latest_Live",
     QT_TRANSLATE_NOOP("stickforge",
         "Dreamlinux is a discontinued Brazilian desktop distribution, built on Debian and Xfce."),
     installernotes},
    {"Dr.Web AntiVirus", "https://www.drweb.com", "Latest_Live",
     "Latest_Live",
     QT_TRANSLATE_NOOP("stickforge",
         "The Dr.Web live disk looks for malware on a computer without starting the system installed on it."),
     livenotes},
    {"Elive", "https://www.elivecd.org", "Stable_Live",
     "Stable_Live",
     QT_TRANSLATE_NOOP("stickforge",
         "Elive combines Debian with the Enlightenment desktop, and runs well on older computers."),
     installernotes},
    {"Fedora", "https://fedoraproject.org", "26_Live_x64",
     "24_NetInstall 24_NetInstall_x64 24_Live 24_Live_x64 25_NetInstall 25_NetInstall_x64 25_Live 25_Live_x64 "
     "26_NetInstall_x64 26_Live_x64 Rawhide_NetInstall_x64",
     QT_TRANSLATE_NOOP("stickforge",
         "Fedora is a Red Hat sponsored community distribution which showcases the latest cutting-edge "
         "free/open-source software."),
     QT_TRANSLATE_NOOP("stickforge",
         "The Live version allows for booting in Live mode, from which the installer can optionally be "
         "launched. The NetInstall version allows for both installation over the internet (FTP), or offline "
         "installation using pre-downloaded installation ISO files.")},
    {"FreeBSD", "https://www.freebsd.org", "8.0",
     "6.3 6.3_x64 7.0 7.0_x64 7.2 7.2_x64 8.0 8.0_x64",
     QT_TRANSLATE_NOOP("stickforge",
         "FreeBSD is a complete operating system descended from Berkeley Unix, valued for its networking and "
         "storage."),
     netnotes},
    {"FreeDOS", "https://www.freedos.org", "1.0",
     "1.0",
     QT_TRANSLATE_NOOP("stickforge",
         "FreeDOS is a free operating system that runs programs written for MS-DOS, such as firmware "
         "updaters and old games."),
     QT_TRANSLATE_NOOP("stickforge",
         "This is the boot floppy; the <a href=\"https://www.freedos.org/books/\">manual</a> tells how to "
         "install the whole system.")},
    {"FreeNAS", "https://www.freenas.org", "0.7.4919",
     "0.7.1.5024_Live 0.7.1.4997_Live_x64",
     QT_TRANSLATE_NOOP("stickforge",
         "FreeNAS turns a computer into a file server that is managed from a web browser. It is based on "
         "FreeBSD."),
     installernotes},
    {"Frugalware", "https://frugalware.org", "Stable",
     "Stable Stable_x64 Testing Testing_x64 Current Current_x64",
     QT_TRANSLATE_NOOP("stickforge",
         "Frugalware is a general-purpose distribution for users who are at home on the command line."),
     netnotes},
    {"GeeXboX", "https://www.geexbox.org", "2.0-i386",
     "2.0-i386 2.0-x86_64",
     QT_TRANSLATE_NOOP("stickforge",
         "GeeXboX is an Embedded Linux Media Center Distribution."),
     nullptr},
    {"gNewSense", "https://www.gnewsense.org", "Latest_Live",
     "Latest_Live",
     QT_TRANSLATE_NOOP("stickforge",
         "gNewSense is a distribution made of free software only, without proprietary drivers or firmware."),
     installernotes},
    {"Gujin", "https://gujin.sourceforge.net", "2.4",
     "2.4",
     QT_TRANSLATE_NOOP("stickforge",
         "Gujin is a bootloader that searches the disks for kernels and operating systems, and needs no "
         "configuration file."),
     floppynotes},
    {"Kaspersky Rescue Disk", "https://www.kaspersky.com", "10_Live",
     "10_Live 8_Live",
     QT_TRANSLATE_NOOP("stickforge",
         "Kaspersky Rescue Disk removes malware from a computer that is too infected to be cleaned from "
         "within."),
     livenotes},
    {"Kubuntu", "https://kubuntu.org", "18.04_Live_x64",
     ubuntuversions,
     QT_TRANSLATE_NOOP("stickforge",
         "Kubuntu is an official Ubuntu derivative featuring the KDE desktop."),
     ubuntunotes},
    {"LinuxConsole", "https://linuxconsole.org", "1.0.2010-cd",
     "1.0.2010-cd",
     QT_TRANSLATE_NOOP("stickforge",
         "LinuxConsole is an independent French distribution for games and education that suits older "
         "computers."),
     installernotes},
    {"Linux Mint", "https://linuxmint.com", "17.2_Live",
     "17_Live 17_Live_x64 17.1_Live 17.1_Live_x64 17.2_Live 17.2_Live_x64",
     QT_TRANSLATE_NOOP("stickforge",
         "Linux Mint is based on Ubuntu and offers a traditional desktop that newcomers find their way "
         "around easily."),
     installernotes},
    {"Lubuntu", "https://lubuntu.me", "18.04_Live_x64",
     ubuntuversions,
     QT_TRANSLATE_NOOP("stickforge",
         "Lubuntu is an official Ubuntu derivative featuring the LXDE desktop."),
     ubuntunotes},
    {"Mandriva", "http://www.mandriva.com", "2008.1_NetInstall",
     "2008.0_NetInstall 2008.0_NetInstall_x64 2008.1_NetInstall 2008.1_NetInstall_x64",
     QT_TRANSLATE_NOOP("stickforge",
         "Mandriva, once called Mandrake, is a discontinued French desktop distribution known for its "
         "graphical control center."),
     QT_TRANSLATE_NOOP("stickforge",
         "The NetInstall version installs over the network, or from an image taken from the <a "
         "href=\"http://www.mandriva.com/en/download\">download page</a>.")},
    {"MEPIS", "http://www.mepis.org", "SimplyMEPIS",
     "SimplyMEPIS SimplyMEPIS_x64 AntiX",
     QT_TRANSLATE_NOOP("stickforge",
         "SimplyMEPIS is a discontinued KDE desktop based on Debian. AntiX is its lightweight relative for "
         "older computers."),
     QT_TRANSLATE_NOOP("stickforge",
         "Each version boots into a live system, from which the installer can be launched.")},
    {"NetbootCD", "https://netbootcd.us", "Latest",
     "Latest",
     QT_TRANSLATE_NOOP("stickforge",
         "NetbootCD is a small system that downloads and starts the network installer of another "
         "distribution."),
     QT_TRANSLATE_NOOP("stickforge",
         "It runs from memory and needs a network connection.")},
    {"NimbleX", "http://www.nimblex.net", "Latest_Live",
     "Latest_Live",
     QT_TRANSLATE_NOOP("stickforge",
         "NimbleX is a compact KDE desktop based on Slackware, made to be carried on a CD or a USB drive."),
     livenotes},
    {"NTPasswd", "https://pogostick.net/~pnh/ntpasswd/", "2011.05.11",
     "2008.05.26 2011.05.11",
     QT_TRANSLATE_NOOP("stickforge",
         "NTPasswd resets forgotten passwords of local Windows accounts and edits the registry of a system "
         "that is not running."),
     livenotes},
    {"openSUSE", "https://www.opensuse.org", "11.1",
     "11.1 11.1_x64 Factory Factory_x64",
     QT_TRANSLATE_NOOP("stickforge",
         "openSUSE is a community distribution sponsored by SUSE and administered with YaST. Factory is its "
         "development branch."),
     netnotes},
    {"Ophcrack", "https://ophcrack.sourceforge.io", "XP-LiveCD-2.0",
     "XP-LiveCD-2.0 Vista-LiveCD-2.0",
     QT_TRANSLATE_NOOP("stickforge",
         "Ophcrack recovers forgotten Windows passwords with rainbow tables."),
     QT_TRANSLATE_NOOP("stickforge",
         "It runs in live mode. Choose the version that matches the Windows on the computer.")},
    {"Parted Magic", "https://partedmagic.com", "2.1_Live",
     "2.1_Live",
     QT_TRANSLATE_NOOP("stickforge",
         "Parted Magic is a toolbox for partitioning disks and rescuing data, built around GParted."),
     livenotes},
    {"Puppy Linux", "https://puppylinux-woof-ce.github.io", "Latest_Live",
     "Latest_Live",
     QT_TRANSLATE_NOOP("stickforge",
         "Puppy Linux is a small but complete desktop that runs from memory, and so is quick even on older "
         "computers."),
     installernotes},
    {"Sabayon Linux", "https://www.sabayon.org", "5.2",
     "5.1 5.1_x64 5.2 5.2_x64",
     QT_TRANSLATE_NOOP("stickforge",
         "Sabayon Linux is a ready-to-use desktop based on Gentoo, with precompiled packages."),
     QT_TRANSLATE_NOOP("stickforge",
         "Each version boots into a live system, from which the installer can be launched.")},
    {"Salix", "https://www.salixos.org", "13.37_Live_Xfce",
     "13.0.2a_HdMedia 13.0.2a_HdMedia_x64 13.1.2_HdMedia_Fluxbox 13.1.2_HdMedia_Fluxbox_x64 13.1.2_HdMedia_KDE "
     "13.1.2_HdMedia_KDE_x64 13.1.2_HdMedia_LXDE 13.1.2_HdMedia_LXDE_x64 13.1.2_HdMedia_Xfce "
     "13.1.2_HdMedia_Xfce_x64 13.37_HdMedia_Fluxbox 13.37_HdMedia_Fluxbox_x64 13.37_HdMedia_KDE "
     "13.37_HdMedia_KDE_x64 13.37_HdMedia_LXDE 13.37_HdMedia_LXDE_x64 13.37_HdMedia_Ratpoison "
     "13.37_HdMedia_Ratpoison_x64 13.37_HdMedia_Xfce 13.37_HdMedia_Xfce_x64 13.37_Live_Xfce 13.37_Live_Xfce_x64 "
     "Latest_HdMedia_Fluxbox Latest_HdMedia_Fluxbox_x64 Latest_HdMedia_KDE Latest_HdMedia_KDE_x64 "
     "Latest_HdMedia_LXDE Latest_HdMedia_LXDE_x64 Latest_HdMedia_Ratpoison Latest_HdMedia_Ratpoison_x64 "
     "Latest_HdMedia_Xfce Latest_HdMedia_Xfce_x64 Latest_Live_Fluxbox Latest_Live_Fluxbox_x64 Latest_Live_KDE "
     "Latest_Live_KDE_x64 Latest_Live_LXDE Latest_Live_LXDE_x64 Latest_Live_Ratpoison Latest_Live_Ratpoison_x64 "
     "Latest_Live_Xfce Latest_Live_Xfce_x64",
     QT_TRANSLATE_NOOP("stickforge",
         "Salix is based on Slackware and stays compatible with it.<br/>It comes with one application for "
         "each task, and a choice of desktops."),
     QT_TRANSLATE_NOOP("stickforge",
         "The HdMedia versions start the installer, the Live versions a live system.<br/>The default root "
         "password of the live system is <b>live</b>")},
    {"Slax", "https://www.slax.org", "Latest_Live",
     "Latest_Live",
     QT_TRANSLATE_NOOP("stickforge",
         "Slax is a portable system for USB drives that is extended by adding modules."),
     livenotes},
    {"SliTaz", "https://www.slitaz.org", "Stable_Live",
     "Stable_Live Cooking_Live",
     QT_TRANSLATE_NOOP("stickforge",
         "SliTaz fits a desktop into a few dozen megabytes and runs from memory. Cooking is its development "
         "branch."),
     installernotes},
    {"Smart Boot Manager", "https://btmgr.sourceforge.net", "3.7",
     "3.7",
     QT_TRANSLATE_NOOP("stickforge",
         "Smart Boot Manager starts a computer from a partition, a floppy or a CD, even where the BIOS "
         "cannot."),
     floppynotes},
    {"Super Grub Disk", "https://www.supergrubdisk.org", "Latest",
     "Latest",
     QT_TRANSLATE_NOOP("stickforge",
         "Super Grub Disk starts an installed system whose bootloader is broken or has been overwritten."),
     floppynotes},
    {"Super OS", "http://hacktolive.org", "Latest_Live",
     "Latest_Live",
     QT_TRANSLATE_NOOP("stickforge",
         "Super OS is a discontinued remix of Ubuntu with further applications and multimedia codecs."),
     installernotes},
    {"Ubuntu", "https://ubuntu.com", "18.04_Live_x64",
     ubuntuversions,
     QT_TRANSLATE_NOOP("stickforge",
         "Ubuntu is a user-friendly Debian-based distribution. It is currently the most popular Linux "
         "desktop distribution."),
     ubuntunotes},
    {"xPUD", "http://www.xpud.org", "Stable_Live",
     "Stable_Live Unstable_Live",
     QT_TRANSLATE_NOOP("stickforge",
         "xPUD is a small system that starts in seconds and offers little more than a web browser and a "
         "media player."),
     livenotes},
    {"Xubuntu", "https://xubuntu.org", "18.04_Live_x64",
     ubuntuversions,
     QT_TRANSLATE_NOOP("stickforge",
         "Xubuntu is an official Ubuntu derivative featuring the XFCE desktop."),
     ubuntunotes},
    {"Zenwalk", "http://www.zenwalk.org", "5.2",
     "5.2",
     QT_TRANSLATE_NOOP("stickforge",
         "Zenwalk is a lean Xfce desktop based on Slackware."),
     installernotes},
    {"3CX", "https://www.3cx.com", "pbx_debian_x64",
     "pbx_debian_x64",
     QT_TRANSLATE_NOOP("stickforge",
         "3CX is a software telephone system for businesses. Its image installs it together with Debian."),
     nullptr},
};
// clang-format on
