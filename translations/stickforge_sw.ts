<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>LeftToRight</source>
        <extracomment>Not shown. &quot;RightToLeft&quot; for a language written from right to left, otherwise &quot;LeftToRight&quot;.</extracomment>
        <translation>LeftToRight</translation>
    </message>
</context>
<context>
    <name>stickforge</name>
    <message>
        <source>Syncing filesystems</source>
        <translation>Inasawazisha mifumo ya faili</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Baada ya kuwasha upya, chagua kuwasha kwa USB katika menyu ya kuwasha ya BIOS.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>Baada ya kuwasha upya, chagua kipengee cha Stickforge kwenye menyu ili kuwasha.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Inaandaa hifadhi ya kudumu</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>Imeshindwa kuumbiza %1.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>Hakuna folda %1, kwa hivyo mfumo huu hauna menyu ya grub ya kuongezewa kipengee.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>Kipengee katika %1 hakingekuwa na njia ya kupata kizigeu %2.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Inasanidi grub kwenye %1</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Inasanidi grub2 kwenye %1</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Inasakinisha syslinux kwenye %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Inasakinisha extlinux kwenye %1</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>Imeshindwa kusakinisha kipakiaji cha mfumo kwenye %1.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>Imeshindwa kuweka kizigeu %1 kuwa amilifu.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>Imeshindwa kuandika rekodi kuu ya kuwasha ya %1.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Inatafuta faili ya kiini katika %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Inatafuta faili ya initrd katika %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Inanakili faili ya kiini kutoka %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Inanakili faili ya initrd kutoka %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Inatoa usanidi wa kipakiaji cha mfumo</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>%1 haina chochote kinachoweza kuwashwa kutoka kwenye hifadhi hii lengwa.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>Imeshindwa kutoa %1 na kuiweka kwenye %2.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Inatoa faili, tafadhali subiri...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Jalada:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Chanzo:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mahali lengwa:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Zilizotolewa:&lt;/b&gt; faili 0 kati ya %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Chanzo:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Mahali lengwa:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Zilizotolewa:&lt;/b&gt; faili %1 kati ya %2</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>%1 si taswira ya diski, au imeharibika au ni tupu.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>%1 ina njia inayoelekea nje ya mahali lengwa: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>%1 imefungwa ndani ya majalada mengi mno.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Inatoa ISO iliyobanwa:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Imeshindwa kuandika %1.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>Imeshindwa kunakili %1 hadi %2.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Imeshindwa kuondoa %1.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>Usakinishaji umeshindikana: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Hifadhi ya USB</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 haijapachikwa</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>%1 ina jedwali la vizigeu la GUID. Ni diski za MBR pekee zinazoweza kufanywa ziwashe kompyuta.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Disketi</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*MUHIMU* Baada ya kuwasha upya, puuza ujumbe wowote wa hitilafu na uchague kurudi nyuma ukiombwa CD, kisha nenda kwenye menyu kuu, chagua &apos;Start Installation&apos;, chagua &apos;Network&apos; kama chanzo, chagua &apos;HTTP&apos; kama itifaki, andika &apos;%1&apos; ukiulizwa seva, na uandike &apos;%2&apos; ukiulizwa folda.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*MUHIMU* Kabla ya kuwasha upya, weka faili ya ISO ya kusakinisha Debian kwenye saraka kuu ya diski yako ngumu au hifadhi ya USB. Faili hizi zinapatikana kwenye %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*MUHIMU* Kabla ya kuwasha upya, weka faili ya ISO ya kusakinisha Ubuntu toleo la alternate (si la desktop) kwenye saraka kuu ya diski yako ngumu au hifadhi ya USB. Faili hizi zinapatikana kwenye %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Inapakua faili, tafadhali subiri...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Imepakuliwa:&lt;/b&gt; baiti 0</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Upakuaji wa %1 %2 kutoka %3 umeshindikana. Tafadhali jaribu kupakua faili ya ISO moja kwa moja kutoka kwenye tovuti, kisha uiweke kupitia chaguo la &apos;Taswira ya diski&apos;.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Inatafuta katika &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 zinalingana katika &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ndiyo</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ndiyo kwa &amp;Zote</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hapana</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Hapana kwa Z&amp;ote</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 haikupatikana</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 haikupatikana. Inahitajika kwa hali ya usakinishaji ya %2.
Sakinisha kifurushi cha &quot;%3&quot; au kinacholingana nacho katika usambazaji wako.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Diski Ngumu</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Inanakili faili, tafadhali subiri...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Imenakiliwa:&lt;/b&gt; baiti 0</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 imeishiwa na nafasi, ungependa kusitisha usakinishaji?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Saraka %1 imeishiwa na nafasi. Bonyeza &apos;Ndiyo&apos; ili kusitisha usakinishaji, &apos;Hapana&apos; ili kupuuza hitilafu hii na kujaribu kuendelea na usakinishaji, au &apos;Hapana kwa Zote&apos; ili kupuuza hitilafu zote za ukosefu wa nafasi.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 tayari ipo, ungependa kuandika juu yake?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Faili %1 tayari ipo. Bonyeza &apos;Ndiyo kwa Zote&apos; ili kuandika juu yake bila kuulizwa tena, &apos;Ndiyo&apos; ili kuandika juu ya faili moja baada ya nyingine, au &apos;Hapana&apos; ili kubaki na toleo lako lililopo. Ikiwa huna uhakika, bonyeza &apos;Ndiyo kwa Zote&apos;.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Chagua Toleo ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Karibu kwenye &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, almaarufu Pansticker. Matumizi:&lt;ol&gt;&lt;li&gt;Chagua usambazaji na toleo la kupakua kutoka kwenye orodha iliyo hapo juu, au bainisha mwenyewe faili za kupakia hapa chini.&lt;/li&gt;&lt;li&gt;Chagua aina ya usakinishaji, kisha ubonyeze Sawa ili kuanza kusakinisha.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Tovuti:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Maelezo:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Vidokezo vya Usakinishaji:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Chagua Usambazaji ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Faili Zote</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>Fungua Faili ya Taswira ya Diski</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Fungua Faili ya Kiini</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Faili Zote (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Fungua Faili ya Initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Fungua Faili ya Usanidi wa Kipakiaji cha Mfumo</translation>
    </message>
    <message>
        <source>It boots and runs in live mode; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Live version allows for booting in Live mode, from which the installer can optionally be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each version starts an installer that fetches the system over the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It starts from a floppy image in memory; nothing needs to be installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Live version allows for booting in Live mode, from which the installer can optionally be launched. The NetInstall version allows for installation over FTP, and can install Kubuntu and other official Ubuntu derivatives. If you would like to use a pre-downloaded alternate (not desktop) install iso, use the HdMedia option, and then place the alternate install iso file on the root directory of your hard drive or USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch Linux is a lightweight distribution optimized for speed and flexibility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default version allows for installation over the internet (FTP).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackTrack is a distribution focused on network analysis and penetration testing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackTrack is booted and run in live mode; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CentOS is a free rebuild of the sources of Red Hat Enterprise Linux, mostly used on servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Live versions run from the drive. The others start an installer that fetches the system over the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CloneZilla saves whole disks or partitions as images, restores them, and clones one disk onto another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damn Small Linux is a minimalist distribution designed for older computers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debian is a community-developed Linux distribution that supports a wide variety of architectures and offers a large repository of packages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NetInstall version allows for installation over FTP. If you would like to use a pre-downloaded install iso, use the HdMedia option, and then place the install iso file on the root directory of your hard drive or USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dreamlinux is a discontinued Brazilian desktop distribution, built on Debian and Xfce.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Dr.Web live disk looks for malware on a computer without starting the system installed on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elive combines Debian with the Enlightenment desktop, and runs well on older computers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fedora is a Red Hat sponsored community distribution which showcases the latest cutting-edge free/open-source software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Live version allows for booting in Live mode, from which the installer can optionally be launched. The NetInstall version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeBSD is a complete operating system descended from Berkeley Unix, valued for its networking and storage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeDOS is a free operating system that runs programs written for MS-DOS, such as firmware updaters and old games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the boot floppy; the &lt;a href=&quot;https://www.freedos.org/books/&quot;&gt;manual&lt;/a&gt; tells how to install the whole system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeNAS turns a computer into a file server that is managed from a web browser. It is based on FreeBSD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frugalware is a general-purpose distribution for users who are at home on the command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeeXboX is an Embedded Linux Media Center Distribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gNewSense is a distribution made of free software only, without proprietary drivers or firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gujin is a bootloader that searches the disks for kernels and operating systems, and needs no configuration file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaspersky Rescue Disk removes malware from a computer that is too infected to be cleaned from within.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubuntu is an official Ubuntu derivative featuring the KDE desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LinuxConsole is an independent French distribution for games and education that suits older computers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux Mint is based on Ubuntu and offers a traditional desktop that newcomers find their way around easily.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lubuntu is an official Ubuntu derivative featuring the LXDE desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandriva, once called Mandrake, is a discontinued French desktop distribution known for its graphical control center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NetInstall version installs over the network, or from an image taken from the &lt;a href=&quot;http://www.mandriva.com/en/download&quot;&gt;download page&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SimplyMEPIS is a discontinued KDE desktop based on Debian. AntiX is its lightweight relative for older computers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each version boots into a live system, from which the installer can be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetbootCD is a small system that downloads and starts the network installer of another distribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It runs from memory and needs a network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NimbleX is a compact KDE desktop based on Slackware, made to be carried on a CD or a USB drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTPasswd resets forgotten passwords of local Windows accounts and edits the registry of a system that is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>openSUSE is a community distribution sponsored by SUSE and administered with YaST. Factory is its development branch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ophcrack recovers forgotten Windows passwords with rainbow tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It runs in live mode. Choose the version that matches the Windows on the computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parted Magic is a toolbox for partitioning disks and rescuing data, built around GParted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puppy Linux is a small but complete desktop that runs from memory, and so is quick even on older computers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sabayon Linux is a ready-to-use desktop based on Gentoo, with precompiled packages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salix is based on Slackware and stays compatible with it.&lt;br/&gt;It comes with one application for each task, and a choice of desktops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The HdMedia versions start the installer, the Live versions a live system.&lt;br/&gt;The default root password of the live system is &lt;b&gt;live&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slax is a portable system for USB drives that is extended by adding modules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SliTaz fits a desktop into a few dozen megabytes and runs from memory. Cooking is its development branch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Boot Manager starts a computer from a partition, a floppy or a CD, even where the BIOS cannot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Grub Disk starts an installed system whose bootloader is broken or has been overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super OS is a discontinued remix of Ubuntu with further applications and multimedia codecs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ubuntu is a user-friendly Debian-based distribution. It is currently the most popular Linux desktop distribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xPUD is a small system that starts in seconds and offers little more than a web browser and a media player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xubuntu is an official Ubuntu derivative featuring the XFCE desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zenwalk is a lean Xfce desktop based on Slackware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3CX is a software telephone system for businesses. Its image installs it together with Debian.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Chomeka hifadhi ya USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Hakuna hifadhi ya USB iliyopatikana. Ikiwa tayari umechomeka hifadhi ya USB, jaribu kuiumbiza upya kuwa FAT32.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Lazima kwanza upachike hifadhi ya USB %1 kwenye sehemu ya kupachika. Mifumo mingi hufanya hivi kiotomatiki baada ya kuchomoa na kuchomeka tena hifadhi ya USB.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Chagua usambazaji</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Lazima uchague usambazaji wa kupakia.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Chagua faili ya taswira ya diski</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Lazima uchague faili ya taswira ya diski ya kupakia.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Faili ya taswira ya diski haikupatikana</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Faili ya taswira ya diski %1 iliyobainishwa haipo.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Chagua faili ya kiini na/au ya initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Lazima uchague faili ya kiini na/au ya initrd ya kupakia.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Faili ya kiini haikupatikana</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Faili ya kiini %1 iliyobainishwa haipo.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Faili ya initrd haikupatikana</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Faili ya initrd %1 iliyobainishwa haipo.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(Inaendelea)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Imekamilika)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Chanzo:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Mahali lengwa:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Imepakuliwa:&lt;/b&gt; %1 kati ya %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Imenakiliwa:&lt;/b&gt; %1 kati ya %2</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>aina yoyote</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB yenye hifadhi ya kudumu</translation>
    </message>
</context>
<context>
    <name>stickforgeui</name>
    <message>
        <source>Stickforge</source>
        <translation>Stickforge</translation>
    </message>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Chagua kutoka kwenye orodha ya usambazaji unaotumika</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Usambazaji</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Chagua toleo la usambazaji</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Bainisha faili ya taswira ya diski ya kupakia</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Taswira ya diski</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Bainisha mwenyewe kiini na initrd za kupakia</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Maalum</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Chagua aina ya taswira ya diski</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Bainisha faili ya kiini ya kupakia</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kiini:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Bainisha vigezo na machaguo ya kupitisha kwa kiini</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>Ma&amp;chaguo:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Bainisha faili ya taswira ya disketi/diski ngumu, au taswira ya CD (ISO) ya kupakia</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Chagua faili ya kiini</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Bainisha faili ya initrd ya kupakia</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Chagua faili ya taswira ya diski</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Chagua faili ya initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Chagua faili ya syslinux.cfg au isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Nafasi ya kutengwa kwa faili za mtumiaji zinazobaki baada ya kuwasha upya. Hufanya kazi tu kwa LiveUSB za Ubuntu na mifumo inayotokana nayo. Thamani ikizidi ukubwa wa hifadhi, nafasi yote inayopatikana itatumika.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Nafasi ya kutunza faili baada ya kuwasha upya (Ubuntu tu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Chagua aina ya hifadhi lengwa ya usakinishaji</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Aina:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Chagua hifadhi lengwa ya kusakinishia</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Hifadhi:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ondoka</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Kupakua Faili</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Kutoa na Kunakili Faili</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Kusakinisha Kipakiaji cha Mfumo</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Usakinishaji Umekamilika</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>Uondoaji Umeshindikana</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>Imeshindwa kurejesha %1. Anzisha %2 upya ili kujaribu tena.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Uondoaji Umekamilika</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 imeondolewa.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>Lazima iendeshwe kama root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 lazima iendeshwe kama root. Ifunge, kisha uiendeshe tena kwa kutumia:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;au:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Programu ya Kuondoa %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 tayari imesakinishwa. Ungependa kuondoa toleo lililopo?</translation>
    </message>
</context>
</TS>
