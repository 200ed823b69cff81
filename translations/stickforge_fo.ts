<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fo" sourcelanguage="en">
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
        <translation>Samstillar fíluskipanir</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Eftir endurbyrjan skalt tú velja byrjan frá USB í BIOS-byrjanarvalmyndini.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>Eftir endurbyrjan skalt tú velja Stickforge í valmyndini fyri at byrja.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Setir upp varandi goymslu</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>Tað bar ikki til at forsníða %1.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>Mappan %1 er ikki til, so henda skipanin hevur onga grub-valmynd at leggja afturat.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>Ein skráseting í %1 hevði ikki kunnað funnið diskpartin %2.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Setir upp grub á %1</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Setir upp grub2 á %1</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Leggur syslinux inn á %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Leggur extlinux inn á %1</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>Tað bar ikki til at leggja byrjanarforritið inn á %1.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>Tað bar ikki til at merkja diskpartin %1 sum virknan.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>Tað bar ikki til at skriva høvuðsbyrjanarskránna (MBR) á %1.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Leitar eftir kjarnafílu í %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Leitar eftir initrd-fílu í %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Avritar kjarnafílu úr %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Avritar initrd-fílu úr %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Pakkar út uppsetingina hjá byrjanarforritinum</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>%1 inniheldur einki, sum kann byrjast frá hesum málstaðnum.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>Tað bar ikki til at pakka %1 út í %2.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Pakkar fílur út, vinarliga bíða...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Savn:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kelda:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Málstaður:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Pakkað út:&lt;/b&gt; 0 av %1 fílum</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Kelda:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Málstaður:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Pakkað út:&lt;/b&gt; %1 av %2 fílum</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>%1 er ikki ein diskmynd, ella er fílan skadd ella tóm.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>%1 inniheldur eina slóð, sum gongur út um málstaðin: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>%1 er pakkað inn í ov nógv søvn.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Pakkar út samantrýsta ISO-fílu:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Tað bar ikki til at skriva %1.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>Tað bar ikki til at avrita %1 til %2.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Tað bar ikki til at strika %1.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>Innleggingin miseydnaðist: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-drev</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 er ikki ísett</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>%1 hevur eina GUID-diskpartatalvu. Bert MBR-diskar kunnu gerast byrjanarførir.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Diskil</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*UMRÁÐANDI* Eftir endurbyrjan skalt tú síggja burtur frá øllum feilboðum og velja at fara aftur, um biðið verður um eina fløgu. Far síðani til høvuðsvalmyndina, vel &apos;Start Installation&apos;, vel &apos;Network&apos; sum keldu og &apos;HTTP&apos; sum protokoll, skriva &apos;%1&apos;, tá ið spurt verður um ambætara, og skriva &apos;%2&apos;, tá ið spurt verður um mappuna.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*UMRÁÐANDI* Áðrenn tú endurbyrjar, skalt tú leggja eina ISO-fílu til innlegging av Debian í rótmappuna á harðdiskinum ella USB-drevinum. Hon fæst á %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*UMRÁÐANDI* Áðrenn tú endurbyrjar, skalt tú leggja eina ISO-fílu til innlegging av Ubuntu alternate (ikki desktop) í rótmappuna á harðdiskinum ella USB-drevinum. Hon fæst á %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Tekur fílur niður, vinarliga bíða...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Tikið niður:&lt;/b&gt; 0 být</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Tað miseydnaðist at taka %1 %2 niður frá %3. Royn at taka ISO-fíluna niður beinleiðis av heimasíðuni, og vel hana undir &quot;Diskmynd&quot;.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Leitar í &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 samsvar í &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja til &amp;alt</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ei til alt</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Fann ikki %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Fann ikki %1. Forritið er neyðugt fyri %2.
Legg inn pakkan &quot;%3&quot; ella tann samsvarandi pakkan í tíni distributión.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Harðdiskur</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Avritar fílu, vinarliga bíða...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Avritað:&lt;/b&gt; 0 být</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Einki pláss er eftir í %1. Skal innleggingin steðgast?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Einki pláss er eftir í mappuni %1. Trýst á &apos;Ja&apos; fyri at steðga innleggingini, &apos;Nei&apos; fyri at síggja burtur frá hesum feilinum og royna at halda fram, ella &apos;Nei til alt&apos; fyri at síggja burtur frá øllum feilum um plásstrot.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 er longu til. Skriva omaná?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Fílan %1 er longu til. Trýst á &apos;Ja til alt&apos; fyri at skriva omaná hana uttan at verða spurd/ur aftur, &apos;Ja&apos; fyri at skriva omaná eina fílu í senn, ella &apos;Nei&apos; fyri at varðveita verandi útgávu. Ert tú í iva, so trýst á &apos;Ja til alt&apos;.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Vel útgávu ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Vælkomin til &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, eisini nevnt Pansticker. Soleiðis gert tú:&lt;ol&gt;&lt;li&gt;Vel eina distributión og útgávu at taka niður av listanum omanfyri, ella tilskila niðanfyri, hvørjar fílur skulu lesast inn.&lt;/li&gt;&lt;li&gt;Vel slag av innlegging, og trýst á Í lagi fyri at byrja innleggingina.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Heimasíða:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Lýsing:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Viðmerkingar til innlegging:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Vel distributión ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Allar fílur</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>Lat upp diskmyndafílu</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Lat upp kjarnafílu</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Allar fílur (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Lat upp initrd-fílu</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Lat upp uppsetingarfílu hjá byrjanarforritinum</translation>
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
        <translation>Set ein USB-lykil í</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Eingin USB-lykil varð funnin. Hevur tú longu sett eitt USB-drev í, so royn at forsníða tað av nýggjum sum FAT32.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Tú mást fyrst knýta USB-drevið %1 at einum ísetingarstaði. Flestu distributiónir gera hetta sjálvvirkandi, tá ið tú tekur USB-drevið úr og setir tað í aftur.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Vel eina distributión</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Tú mást velja eina distributión at lesa inn.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Vel eina diskmyndafílu</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Tú mást velja eina diskmyndafílu at lesa inn.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Diskmyndafílan varð ikki funnin</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Tilskilaða diskmyndafílan %1 er ikki til.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Vel eina kjarna- og/ella initrd-fílu</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Tú mást velja eina kjarna- og/ella initrd-fílu at lesa inn.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Kjarnafílan varð ikki funnin</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Tilskilaða kjarnafílan %1 er ikki til.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd-fílan varð ikki funnin</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Tilskilaða initrd-fílan %1 er ikki til.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(Í gongd)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Liðugt)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Kelda:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Málstaður:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Tikið niður:&lt;/b&gt; %1 av %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Avritað:&lt;/b&gt; %1 av %2</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>báðar innleggingarhættirnar</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB við varandi goymslu</translation>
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
        <translation>Vel av einum lista við stuðlaðum distributiónum</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distributión</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Vel útgávu av distributiónini</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Tilskila eina diskmyndafílu at lesa inn</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Disk&amp;mynd</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Tilskila við hond kjarna og initrd at lesa inn</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Tillagað</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Vel slag av diskmynd</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Tilskila eina kjarnafílu at lesa inn</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kjarni:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Tilskila parametrar og kostir at lata kjarnanum</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>K&amp;ostir:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Tilskila eina diskil-, harðdisk- ella fløgumynd (ISO) at lesa inn</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Vel kjarnafílu</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Tilskila eina initrd-fílu at lesa inn</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Vel diskmyndafílu</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Vel initrd-fílu</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Vel fíluna syslinux.cfg ella isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Pláss at seta av til brúkarafílur, sum verða varðveittar eftir endurbyrjan. Virkar bert fyri LiveUSB við Ubuntu og skipanum, ið byggja á Ubuntu. Er virðið størri enn plássið á drevinum, verður alt tøkt pláss brúkt.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Pláss at varðveita fílur eftir endurbyrjan (bert Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Vel slag av málstaði fyri innleggingina</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Slag:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Vel drevið at leggja inn á</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Dre&amp;v:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Angra</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Gevst</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Tekur fílur niður</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Pakkar út og avritar fílur</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Leggur byrjanarforrit inn</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Innleggingin er liðug</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>Burturtøkan miseydnaðist</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>Tað bar ikki til at endurstovna %1. Byrja %2 av nýggjum fyri at royna aftur.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Burturtøkan er liðug</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 er tikið burtur.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>Má koyrast sum root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 má koyrast sum root. Lat forritið aftur, og koyr tað av nýggjum við antin:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;ella:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Tak %1 burtur</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 er longu lagt inn. Skal verandi útgáva takast burtur?</translation>
    </message>
</context>
</TS>
