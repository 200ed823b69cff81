<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo" sourcelanguage="en">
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
        <translation>Sinkronigado de dosiersistemoj</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Post restartigo, elektu startigon per USB en la startiga menuo de BIOS.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>Post restartigo, elektu la menueron Stickforge por startigi.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Agordado de daŭra konservejo</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>Ne eblis strukturi %1.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>La dosierujo %1 ne ekzistas, do ĉi tiu sistemo ne havas menuon de grub, al kiu aldoni eron.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>Menuero en %1 neniel povus trovi la subdiskon %2.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Agordado de grub sur %1</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Agordado de grub2 sur %1</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Instalado de syslinux sur %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Instalado de extlinux sur %1</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>Ne eblis instali la startŝargilon sur %1.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>Ne eblis marki la subdiskon %1 kiel aktivan.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>Ne eblis skribi la ĉefan startigan rikordon de %1.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Serĉado de la kerna dosiero en %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Serĉado de la initrd-dosiero en %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kopiado de la kerna dosiero el %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Kopiado de la initrd-dosiero el %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Elpakado de la agordoj de la startŝargilo</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>%1 enhavas nenion startigeblan de ĉi tiu celo.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>Ne eblis elpaki %1 al %2.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Dosieroj estas elpakataj, bonvolu atendi...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arkivo:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fonto:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Celo:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Elpakitaj:&lt;/b&gt; 0 el %1 dosieroj</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Fonto:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Celo:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Elpakitaj:&lt;/b&gt; %1 el %2 dosieroj</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>%1 ne estas diskbildo, aŭ estas difektita aŭ malplena.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>%1 enhavas vojon, kiu kondukas ekster la celon: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>%1 estas pakita en tro multaj arkivoj.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Elpakado de densigita ISO:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Ne eblis skribi %1.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>Ne eblis kopii %1 al %2.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Ne eblis forigi %1.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>Instalado malsukcesis: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-disko</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 ne estas surmetita</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>%1 havas GUID-subdisktabelon. Nur MBR-diskojn eblas fari startigeblaj.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Disketo</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*GRAVE* Post restartigo, ignoru ĉiujn erarmesaĝojn kaj reiru, se oni petas KD-on; poste iru al la ĉefa menuo, elektu &apos;Start Installation&apos;, elektu &apos;Network&apos; kiel fonton kaj &apos;HTTP&apos; kiel protokolon, enigu &apos;%1&apos; kiam oni petas servilon, kaj enigu &apos;%2&apos; kiam oni petas la dosierujon.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*GRAVE* Antaŭ restartigo, metu instalan ISO-dosieron de Debian en la radikan dosierujon de via fiksita disko aŭ USB-disko. Ĝi haveblas ĉe %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*GRAVE* Antaŭ restartigo, metu alternativan (ne labortablan) instalan ISO-dosieron de Ubuntu en la radikan dosierujon de via fiksita disko aŭ USB-disko. Ĝi haveblas ĉe %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Dosieroj estas elŝutataj, bonvolu atendi...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Elŝutitaj:&lt;/b&gt; 0 bajtoj</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Elŝuto de %1 %2 el %3 malsukcesis. Provu elŝuti la ISO-dosieron rekte el la retejo kaj indiku ĝin per la opcio “Diskbildo”.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Serĉado en &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 kongruoj en &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jes</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Jes &amp;al ĉiuj</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e al ĉiuj</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 ne troviĝis</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 ne troviĝis. Ĝi necesas por la instalado (reĝimo: %2).
Instalu la pakon “%3” aŭ ĝian ekvivalenton en via distribuaĵo.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Fiksita disko</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Dosiero estas kopiata, bonvolu atendi...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Kopiitaj:&lt;/b&gt; 0 bajtoj</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Mankas spaco en %1. Ĉu ĉesigi la instaladon?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Mankas spaco en la dosierujo %1. Premu “Jes” por ĉesigi la instaladon, “Ne” por ignori ĉi tiun eraron kaj provi daŭrigi, aŭ “Ne al ĉiuj” por ignori ĉiujn erarojn pri manko de spaco.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 jam ekzistas. Ĉu anstataŭigi?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>La dosiero %1 jam ekzistas. Premu “Jes al ĉiuj” por anstataŭigi ĝin sen pluaj demandoj, “Jes” por anstataŭigi dosierojn unuope, aŭ “Ne” por konservi la ekzistantan version. Se vi dubas, premu “Jes al ĉiuj”.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Elektu version ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Bonvenon al &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, la Pansticker. Uzado:&lt;ol&gt;&lt;li&gt;Elektu elŝutotan distribuaĵon kaj version el la supra listo, aŭ mane indiku sube la ŝargotajn dosierojn.&lt;/li&gt;&lt;li&gt;Elektu tipon de instalado kaj premu Bone por komenci instali.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Hejmpaĝo:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Priskribo:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Notoj pri instalado:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Elektu distribuaĵon ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Ĉiuj dosieroj</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>Malfermi diskbildan dosieron</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Malfermi kernan dosieron</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Ĉiuj dosieroj (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Malfermi initrd-dosieron</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Malfermi agordodosieron de startŝargilo</translation>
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
        <translation>Enmetu USB-memorilon</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Neniu USB-memorilo troviĝis. Se vi jam enmetis iun, provu restrukturi ĝin kiel FAT32.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Vi devas unue surmeti la USB-diskon %1 al surmetingo. Plej multaj distribuaĵoj faras tion aŭtomate, kiam vi elprenas kaj reenmetas la USB-diskon.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Elektu distribuaĵon</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Vi devas elekti ŝargotan distribuaĵon.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Elektu diskbildan dosieron</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Vi devas elekti ŝargotan diskbildan dosieron.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Diskbilda dosiero ne troviĝis</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>La indikita diskbilda dosiero %1 ne ekzistas.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Elektu kernan dosieron kaj/aŭ initrd-dosieron</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Vi devas elekti ŝargotan kernan dosieron kaj/aŭ initrd-dosieron.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Kerna dosiero ne troviĝis</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>La indikita kerna dosiero %1 ne ekzistas.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd-dosiero ne troviĝis</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>La indikita initrd-dosiero %1 ne ekzistas.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(Farata)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Finita)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Fonto:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Celo:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Elŝutitaj:&lt;/b&gt; %1 el %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Kopiitaj:&lt;/b&gt; %1 el %2</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>ambaŭ</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB kun daŭra konservejo</translation>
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
        <translation>Elektu el listo de subtenataj distribuaĵoj</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribuaĵo</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Elektu la version de la distribuaĵo</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Indiku ŝargotan diskbildan dosieron</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Disk&amp;bildo</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Mane indiku ŝargotajn kernon kaj initrd</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Propra</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Elektu la tipon de diskbildo</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Indiku ŝargotan kernan dosieron</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kerno:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Indiku parametrojn kaj opciojn transdonotajn al la kerno</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opcioj:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Indiku ŝargotan bildon de disketo, fiksita disko aŭ KD (ISO)</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Elekti kernan dosieron</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Indiku ŝargotan initrd-dosieron</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Elekti diskbildan dosieron</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Elekti initrd-dosieron</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Elekti la dosieron syslinux.cfg aŭ isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Spaco rezervota por dosieroj de la uzanto, kiuj konserviĝas inter restartigoj. Funkcias nur por LiveUSB de Ubuntu kaj ĝiaj derivaĵoj. Se la valoro superas la kapaciton de la disko, la tuta disponebla spaco estos uzata.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Spaco por konservi dosierojn inter restartigoj (nur Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Elektu la tipon de la instala celo</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Elektu la diskon, sur kiun instali</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Di&amp;sko:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Bone</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Eliri</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Elŝutado de dosieroj</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Elpakado kaj kopiado de dosieroj</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Instalado de la startŝargilo</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Instalado finiĝis</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>Malinstalado malsukcesis</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>Ne eblis restaŭri %1. Lanĉu %2 denove por reprovi.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Malinstalado finiĝis</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 estas malinstalita.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>Necesas ruli kiel root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>Necesas ruli %2 kiel root. Fermu ĝin kaj rulu ĝin denove per:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;aŭ per:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Malinstalilo de %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 jam estas instalita. Ĉu forigi la ekzistantan version?</translation>
    </message>
</context>
</TS>
