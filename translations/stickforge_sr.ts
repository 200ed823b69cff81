<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="en">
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
        <translation>Синхронизовање система датотека</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Након поновног покретања изаберите покретање са USB-а у BIOS менију за покретање.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>Након поновног покретања изаберите ставку Stickforge у менију.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Подешавање трајног складишта</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>Није могуће форматирати %1.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>Фасцикла %1 не постоји, па овај систем нема grub мени у који би се додала ставка.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>Ставка у %1 не би могла да пронађе партицију %2.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Подешавање програма grub на %1</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Подешавање програма grub2 на %1</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Инсталирање програма syslinux на %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Инсталирање програма extlinux на %1</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>Није могуће инсталирати покретач система на %1.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>Није могуће означити партицију %1 као активну.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>Није могуће уписати главни запис за покретање на %1.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Тражење датотеке језгра у %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Тражење initrd датотеке у %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Копирање датотеке језгра из %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Копирање initrd датотеке из %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Распакивање подешавања покретача система</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>%1 не садржи ништа што може да се покрене са овог одредишта.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>Није могуће распаковати %1 у %2.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Распакивање датотека, сачекајте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Архива:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Извор:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Одредиште:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Распаковано датотека:&lt;/b&gt; 0 од %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Извор:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Одредиште:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Распаковано датотека:&lt;/b&gt; %1 од %2</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>Датотека %1 није слика диска или је оштећена или празна.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>%1 садржи путању која води ван одредишта: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>Датотека %1 је запакована у превише угнежђених архива.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Распакивање компримоване ISO слике:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Није могуће уписати %1.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>Није могуће копирати %1 у %2.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Није могуће уклонити %1.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>Инсталација није успела: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB диск</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>Уређај %1 није монтиран</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>%1 има GUID табелу партиција. За покретање система могу да се припреме само MBR дискови.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Дискета</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*ВАЖНО* Након поновног покретања занемарите поруке о грешкама и вратите се назад ако се затражи CD. Затим идите у главни мени, изаберите &apos;Start Installation&apos;, као извор изаберите &apos;Network&apos;, као протокол &apos;HTTP&apos;, унесите &apos;%1&apos; када се затражи сервер и &apos;%2&apos; када се затражи фасцикла.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*ВАЖНО* Пре поновног покретања ставите инсталациону ISO датотеку система Debian у корени директоријум чврстог диска или USB диска. Можете да је преузмете са %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*ВАЖНО* Пре поновног покретања ставите инсталациону ISO датотеку система Ubuntu у издању alternate (не desktop) у корени директоријум чврстог диска или USB диска. Можете да је преузмете са %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Преузимање датотека, сачекајте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Преузето:&lt;/b&gt; 0 бајтова</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Преузимање %1 %2 са %3 није успело. Покушајте да преузмете ISO датотеку директно са веб-сајта и да је задате помоћу опције „Слика диска“.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Тражење у &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Поклапања у &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;: %1/%2</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да за &amp;све</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;е за све</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Није могуће пронаћи %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Није могуће пронаћи %1. Овај програм је потребан за режим инсталације: %2.
Инсталирајте пакет „%3“ или одговарајући пакет своје дистрибуције.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Чврсти диск</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Копирање датотеке, сачекајте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Копирано:&lt;/b&gt; 0 бајтова</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>У %1 нема више простора. Прекинути инсталацију?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>У директоријуму %1 нема више простора. Притисните „Да“ да прекинете инсталацију, „Не“ да занемарите ову грешку и покушате да наставите или „Не за све“ да занемарите све грешке због недостатка простора.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 већ постоји. Заменити?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Датотека %1 већ постоји. Притисните „Да за све“ да је замените без даљих питања, „Да“ да замењујете датотеке појединачно или „Не“ да задржите постојећу верзију. Ако нисте сигурни, притисните „Да за све“.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Изаберите верзију ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Добро дошли у &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, познат и као Pansticker. Употреба:&lt;ol&gt;&lt;li&gt;Са горње листе изаберите дистрибуцију и верзију за преузимање или испод ручно наведите датотеке за учитавање.&lt;/li&gt;&lt;li&gt;Изаберите врсту инсталације и притисните „У реду“ да је започнете.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Матична страница:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Напомене о инсталацији:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Изаберите дистрибуцију ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Све датотеке</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>Отвори датотеку слике диска</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Отвори датотеку језгра</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Све датотеке (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Отвори initrd датотеку</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Отвори датотеку подешавања покретача система</translation>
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
        <translation>Прикључите USB флеш диск</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Није пронађен ниједан USB флеш диск. Ако сте га већ прикључили, покушајте да га форматирате као FAT32.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Прво морате да монтирате USB диск %1. Већина дистрибуција ће то урадити аутоматски када га извадите и поново прикључите.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Изаберите дистрибуцију</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Морате да изаберете дистрибуцију за учитавање.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Изаберите датотеку слике диска</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Морате да изаберете датотеку слике диска за учитавање.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Датотека слике диска није пронађена</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Наведена датотека слике диска %1 не постоји.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Изаберите датотеку језгра и/или initrd датотеку</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Морате да изаберете датотеку језгра и/или initrd датотеку за учитавање.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Датотека језгра није пронађена</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Наведена датотека језгра %1 не постоји.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Није пронађена initrd датотека</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Наведена initrd датотека %1 не постоји.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(У току)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Готово)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Извор:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Одредиште:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Преузето:&lt;/b&gt; %1 од %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Копирано:&lt;/b&gt; %1 од %2</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>било који од два</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB са трајним складиштем</translation>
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
        <translation>Изаберите са листе подржаних дистрибуција</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Дистрибуција</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Изаберите верзију дистрибуције</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Наведите датотеку слике диска за учитавање</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Слика диска</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Ручно наведите језгро и initrd за учитавање</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Прилагођено</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Изаберите врсту слике диска</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Наведите датотеку језгра за учитавање</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Језгро:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Наведите параметре и опције који се прослеђују језгру</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Опције:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Наведите датотеку слике дискете, чврстог диска или CD-а (ISO) за учитавање</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Изабери датотеку језгра</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Наведите initrd датотеку за учитавање</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Изабери датотеку слике диска</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Изабери initrd датотеку</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Изабери датотеку syslinux.cfg или isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Простор резервисан за корисничке датотеке које остају сачуване након поновног покретања. Ради само за LiveUSB са системом Ubuntu и његовим дериватима. Ако вредност премашује капацитет диска, користиће се сав доступан простор.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Простор за чување датотека између покретања (само Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Изаберите врсту одредишта инсталације</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Врста:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Изаберите одредишни диск за инсталацију</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Дис&amp;к:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изађи</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Преузимање датотека</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Распакивање и копирање датотека</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Инсталирање покретача система</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Инсталација је завршена</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>Деинсталација није успела</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>Није могуће вратити %1. Поново покрените %2 да бисте покушали још једном.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Деинсталација је завршена</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Програм %1 је деинсталиран.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>Потребна су овлашћења корисника root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>Програм %2 морате да покренете као root. Затворите га и поново покрените наредбом:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;или:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Деинсталација програма %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Програм %1 је већ инсталиран. Уклонити постојећу верзију?</translation>
    </message>
</context>
</TS>
