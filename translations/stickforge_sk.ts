<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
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
        <translation>Synchronizujú sa súborové systémy</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Po reštarte vyberte v zavádzacej ponuke BIOS-u spustenie z USB.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>Po reštarte vyberte v zavádzacej ponuke položku Stickforge.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Nastavuje sa trvalé úložisko</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>%1 sa nepodarilo naformátovať.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>Priečinok %1 neexistuje, takže tento systém nemá ponuku grub, do ktorej by sa dala pridať položka.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>Položka v %1 by nedokázala nájsť oddiel %2.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Nastavuje sa grub na %1</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Nastavuje sa grub2 na %1</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Inštaluje sa syslinux na %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Inštaluje sa extlinux na %1</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>Zavádzač sa nepodarilo nainštalovať na %1.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>Oddiel %1 sa nepodarilo označiť ako aktívny.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>Hlavný zavádzací záznam na %1 sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Hľadá sa súbor jadra v %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Hľadá sa súbor initrd v %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kopíruje sa súbor jadra z %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Kopíruje sa súbor initrd z %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Rozbaľuje sa konfigurácia zavádzača</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>%1 neobsahuje nič, čo by sa dalo z tohto cieľa spustiť.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>%1 sa nepodarilo rozbaliť do %2.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Rozbaľujú sa súbory, čakajte, prosím...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archív:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zdroj:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Cieľ:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Rozbalené súbory:&lt;/b&gt; 0 z %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Zdroj:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Cieľ:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Rozbalené súbory:&lt;/b&gt; %1 z %2</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>Súbor %1 nie je obraz disku alebo je poškodený či prázdny.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>%1 obsahuje cestu, ktorá vedie mimo cieľa: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>Súbor %1 je zabalený v príliš veľkom počte vnorených archívov.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Rozbaľuje sa komprimovaný obraz ISO:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>%1 sa nepodarilo skopírovať do %2.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 sa nepodarilo odstrániť.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>Inštalácia zlyhala: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>Zariadenie %1 nie je pripojené</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>%1 má tabuľku oddielov GUID. Ako spúšťacie možno nastaviť iba disky s MBR.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Disketa</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*DÔLEŽITÉ* Po reštarte ignorujte prípadné chybové hlásenia a pri výzve na vloženie CD sa vráťte späť. Potom prejdite do hlavnej ponuky, vyberte &apos;Start Installation&apos;, ako zdroj zvoľte &apos;Network&apos;, ako protokol &apos;HTTP&apos;, pri otázke na server zadajte &apos;%1&apos; a pri otázke na priečinok &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*DÔLEŽITÉ* Pred reštartom umiestnite inštalačný súbor ISO systému Debian do koreňového adresára pevného disku alebo USB disku. Získate ho na %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*DÔLEŽITÉ* Pred reštartom umiestnite inštalačný súbor ISO systému Ubuntu vo variante alternate (nie desktop) do koreňového adresára pevného disku alebo USB disku. Získate ho na %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Sťahujú sa súbory, čakajte, prosím...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Stiahnuté:&lt;/b&gt; 0 bajtov</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Sťahovanie %1 %2 z %3 zlyhalo. Skúste súbor ISO stiahnuť priamo z webovej stránky a zadať ho pomocou voľby „Obraz disku“.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Hľadá sa v &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Zhody v &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;: %1/%2</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Áno pre &amp;všetky</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ie pre všetky</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Nepodarilo sa nájsť %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Nepodarilo sa nájsť %1. Tento program je potrebný pre režim inštalácie: %2.
Nainštalujte balík „%3“ alebo jeho obdobu zo svojej distribúcie.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Pevný disk</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Kopíruje sa súbor, čakajte, prosím...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Skopírované:&lt;/b&gt; 0 bajtov</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>V %1 nie je voľné miesto. Prerušiť inštaláciu?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>V adresári %1 nie je voľné miesto. Stlačte „Áno“, ak chcete inštaláciu prerušiť, „Nie“, ak chcete túto chybu ignorovať a skúsiť pokračovať, alebo „Nie pre všetky“, ak chcete ignorovať všetky chyby nedostatku miesta.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 už existuje. Prepísať?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Súbor %1 už existuje. Stlačte „Áno pre všetky“, ak ho chcete prepísať bez ďalších otázok, „Áno“, ak chcete súbory prepisovať jednotlivo, alebo „Nie“, ak chcete ponechať existujúcu verziu. Ak si nie ste istí, stlačte „Áno pre všetky“.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Vyberte verziu ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Vitajte v programe &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, prezývanom Pansticker. Použitie:&lt;ol&gt;&lt;li&gt;V zozname vyššie vyberte distribúciu a verziu na stiahnutie alebo nižšie ručne zadajte súbory na načítanie.&lt;/li&gt;&lt;li&gt;Vyberte typ inštalácie a spustite ju tlačidlom OK.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Domovská stránka:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Popis:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Poznámky k inštalácii:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Vyberte distribúciu ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Všetky súbory</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>Otvoriť súbor s obrazom disku</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Otvoriť súbor jadra</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Otvoriť súbor initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Otvoriť konfiguračný súbor zavádzača</translation>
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
        <translation>Vložte USB kľúč</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Nenašiel sa žiadny USB kľúč. Ak ste ho už vložili, skúste ho preformátovať na FAT32.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>USB disk %1 musíte najprv pripojiť k bodu pripojenia. Väčšina distribúcií to urobí automaticky, keď disk vyberiete a znova vložíte.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Vyberte distribúciu</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Musíte vybrať distribúciu na načítanie.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Vyberte súbor s obrazom disku</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Musíte vybrať súbor s obrazom disku na načítanie.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Súbor s obrazom disku sa nenašiel</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Zadaný súbor s obrazom disku %1 neexistuje.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Vyberte súbor jadra a/alebo initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Musíte vybrať súbor jadra a/alebo initrd na načítanie.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Súbor jadra sa nenašiel</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Zadaný súbor jadra %1 neexistuje.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Súbor initrd sa nenašiel</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Zadaný súbor initrd %1 neexistuje.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(Prebieha)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Hotovo)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Zdroj:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Cieľ:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Stiahnuté:&lt;/b&gt; %1 z %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Skopírované:&lt;/b&gt; %1 z %2</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>ktorýkoľvek z dvoch</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB s trvalým úložiskom</translation>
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
        <translation>Vyberte zo zoznamu podporovaných distribúcií</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribúcia</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Vyberte verziu distribúcie</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Zadajte súbor s obrazom disku na načítanie</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Obraz disku</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Ručne zadajte jadro a initrd na načítanie</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Vlastné</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Vyberte typ obrazu disku</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Zadajte súbor jadra na načítanie</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Jadro:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Zadajte parametre a voľby, ktoré sa odovzdajú jadru</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Parametre:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Zadajte súbor s obrazom diskety, pevného disku alebo CD (ISO) na načítanie</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Vybrať súbor jadra</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Zadajte súbor initrd na načítanie</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Vybrať súbor s obrazom disku</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Vybrať súbor initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Vybrať súbor syslinux.cfg alebo isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Miesto vyhradené pre súbory používateľa, ktoré sa zachovajú aj po reštarte. Funguje iba pre LiveUSB s Ubuntu a odvodenými distribúciami. Ak hodnota prekročí kapacitu disku, použije sa všetko dostupné miesto.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Miesto pre súbory zachované po reštarte (iba Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Vyberte typ cieľa inštalácie</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Vyberte cieľový disk na inštaláciu</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Dis&amp;k:</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Sťahovanie súborov</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Rozbaľovanie a kopírovanie súborov</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Inštalácia zavádzača</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Inštalácia dokončená</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>Odinštalovanie zlyhalo</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>%1 sa nepodarilo obnoviť. Ak to chcete skúsiť ešte raz, spustite %2 znova.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Odinštalovanie dokončené</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Program %1 bol odinštalovaný.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>Treba spustiť ako root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>Program %2 musí byť spustený ako root. Zatvorte ho a spustite znova príkazom:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;alebo:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Odinštalovanie programu %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Program %1 je už nainštalovaný. Odstrániť existujúcu verziu?</translation>
    </message>
</context>
</TS>
