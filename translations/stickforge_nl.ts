<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>Bestandssystemen synchroniseren</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Kies na het herstarten in het BIOS-opstartmenu voor opstarten vanaf USB.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>Kies na het herstarten het menu-item Stickforge om op te starten.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Permanente opslag instellen</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>%1 kon niet worden geformatteerd.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>De map %1 bestaat niet, dus dit systeem heeft geen grub-menu om iets aan toe te voegen.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>Een item in %1 zou de partitie %2 niet kunnen vinden.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>grub configureren op %1</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>grub2 configureren op %1</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>syslinux installeren op %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>extlinux installeren op %1</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>De opstartlader kon niet op %1 worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>De partitie %1 kon niet als actief worden gemarkeerd.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>Het master boot record van %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Kernelbestand zoeken in %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Initrd-bestand zoeken in %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kernelbestand kopiëren uit %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Initrd-bestand kopiëren uit %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Configuratie van de opstartlader uitpakken</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>%1 bevat niets wat vanaf dit doel kan worden opgestart.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>%1 kon niet naar %2 worden uitgepakt.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Bestanden uitpakken, even geduld...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archief:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bron:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Doel:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Uitgepakt:&lt;/b&gt; 0 van %1 bestanden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Bron:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Doel:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Uitgepakt:&lt;/b&gt; %1 van %2 bestanden</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>%1 is geen schijfkopie, of is beschadigd of leeg.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>%1 bevat een pad dat buiten het doel uitkomt: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>%1 is in te veel archieven verpakt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Gecomprimeerde ISO uitpakken:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>%1 kon niet naar %2 worden gekopieerd.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>Installatie mislukt: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-station</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 is niet aangekoppeld</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>%1 heeft een GUID-partitietabel. Alleen MBR-schijven kunnen opstartbaar worden gemaakt.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Diskette</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*BELANGRIJK* Negeer na het herstarten eventuele foutmeldingen en ga terug als om een cd wordt gevraagd. Ga daarna naar het hoofdmenu, kies &apos;Start Installation&apos;, kies &apos;Network&apos; als bron en &apos;HTTP&apos; als protocol, voer &apos;%1&apos; in als om een server wordt gevraagd en &apos;%2&apos; als om de map wordt gevraagd.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*BELANGRIJK* Plaats vóór het herstarten een ISO-installatiebestand van Debian in de hoofdmap van uw harde schijf of USB-station. Dit is verkrijgbaar via %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*BELANGRIJK* Plaats vóór het herstarten een ISO-installatiebestand van Ubuntu alternate (niet desktop) in de hoofdmap van uw harde schijf of USB-station. Dit is verkrijgbaar via %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Bestanden downloaden, even geduld...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Gedownload:&lt;/b&gt; 0 bytes</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Het downloaden van %1 %2 vanaf %3 is mislukt. Probeer het ISO-bestand rechtstreeks van de website te downloaden en geef het op via de optie &apos;Schijfkopie&apos;.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Zoeken in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 overeenkomsten in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja op &amp;alles</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nee &amp;op alles</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 niet gevonden</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 is niet gevonden. Dit is vereist voor %2.
Installeer het pakket &quot;%3&quot; of het overeenkomstige pakket van uw distributie.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Harde schijf</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Bestand kopiëren, even geduld...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Gekopieerd:&lt;/b&gt; 0 bytes</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Geen ruimte meer in %1. Installatie afbreken?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>De map %1 heeft geen vrije ruimte meer. Klik op &apos;Ja&apos; om de installatie af te breken, op &apos;Nee&apos; om deze fout te negeren en te proberen door te gaan, of op &apos;Nee op alles&apos; om alle fouten over ruimtegebrek te negeren.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 bestaat al. Overschrijven?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Het bestand %1 bestaat al. Klik op &apos;Ja op alles&apos; om het te overschrijven en deze vraag niet meer te krijgen, op &apos;Ja&apos; om bestanden één voor één te overschrijven, of op &apos;Nee&apos; om de bestaande versie te behouden. Klik bij twijfel op &apos;Ja op alles&apos;.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Kies een versie ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Welkom bij &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, de Pansticker. Gebruik:&lt;ol&gt;&lt;li&gt;Kies in de lijst hierboven een distributie en versie om te downloaden, of geef hieronder zelf de te laden bestanden op.&lt;/li&gt;&lt;li&gt;Kies een installatietype en klik op OK om de installatie te starten.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Website:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Beschrijving:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Opmerkingen bij de installatie:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Kies een distributie ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>Schijfkopiebestand openen</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Kernelbestand openen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Initrd-bestand openen</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Configuratiebestand van opstartlader openen</translation>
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
        <translation>Plaats een USB-stick</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Er zijn geen USB-sticks gevonden. Als u al een USB-station hebt aangesloten, probeer het dan opnieuw te formatteren als FAT32.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>U moet het USB-station %1 eerst aankoppelen op een koppelpunt. De meeste distributies doen dit automatisch als u het USB-station verwijdert en opnieuw aansluit.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Kies een distributie</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>U moet een distributie kiezen om te laden.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Kies een schijfkopiebestand</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>U moet een schijfkopiebestand kiezen om te laden.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Schijfkopiebestand niet gevonden</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Het opgegeven schijfkopiebestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Kies een kernel- en/of initrd-bestand</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>U moet een kernel- en/of initrd-bestand kiezen om te laden.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Kernelbestand niet gevonden</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Het opgegeven kernelbestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd-bestand niet gevonden</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Het opgegeven initrd-bestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(Bezig)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Klaar)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Bron:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Doel:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Gedownload:&lt;/b&gt; %1 van %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Gekopieerd:&lt;/b&gt; %1 van %2</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>beide installatietypen</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB met permanente opslag</translation>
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
        <translation>Kies uit een lijst met ondersteunde distributies</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distributie</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Kies de versie van de distributie</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Geef een schijfkopiebestand op om te laden</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Schijfkopie</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Geef zelf een kernel en initrd op om te laden</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Aangepast</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Kies het type schijfkopie</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Geef een kernelbestand op om te laden</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kernel:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Geef parameters en opties voor de kernel op</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opties:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Geef een schijfkopie van een diskette, harde schijf of cd (ISO) op om te laden</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Kernelbestand kiezen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Geef een initrd-bestand op om te laden</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Schijfkopiebestand kiezen</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Initrd-bestand kiezen</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Het bestand syslinux.cfg of isolinux.cfg kiezen</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Te reserveren ruimte voor gebruikersbestanden die na een herstart bewaard blijven. Werkt alleen voor LiveUSB&apos;s met Ubuntu en afgeleiden. Als de waarde groter is dan de capaciteit van het station, wordt alle beschikbare ruimte gebruikt.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Ruimte voor behoud van bestanden na herstart (alleen Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Kies het type installatiedoel</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Type:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Kies het station waarop u wilt installeren</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Stat&amp;ion:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Bestanden downloaden</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Bestanden uitpakken en kopiëren</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Opstartlader installeren</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Installatie voltooid</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>Verwijderen mislukt</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>%1 kon niet worden hersteld. Start %2 opnieuw om het nogmaals te proberen.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Verwijderen voltooid</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 is verwijderd.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>Uitvoeren als root vereist</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 moet als root worden uitgevoerd. Sluit het programma en start het opnieuw met:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;of:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 is al geïnstalleerd. De bestaande versie verwijderen?</translation>
    </message>
</context>
</TS>
