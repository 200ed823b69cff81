<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Synchronisation des systèmes de fichiers</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Après le redémarrage, choisissez le démarrage sur USB dans le menu de démarrage du BIOS.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>Après le redémarrage, choisissez l&apos;entrée Stickforge du menu pour démarrer.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Mise en place de la persistance</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>Impossible de formater %1.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>Le dossier %1 n&apos;existe pas&#xa0;: ce système n&apos;a donc pas de menu grub auquel ajouter une entrée.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>Une entrée dans %1 n&apos;aurait aucun moyen de trouver la partition %2.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Configuration de grub sur %1</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Configuration de grub2 sur %1</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Installation de syslinux sur %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Installation d&apos;extlinux sur %1</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>Impossible d&apos;installer le chargeur d&apos;amorçage sur %1.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>Impossible de marquer la partition %1 comme active.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>Impossible d&apos;écrire le secteur d&apos;amorçage principal de %1.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Recherche du fichier du noyau dans %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Recherche du fichier initrd dans %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Copie du fichier du noyau depuis %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Copie du fichier initrd depuis %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Extraction de la configuration du chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>%1 ne contient rien qui puisse démarrer depuis cette cible.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>Impossible d&apos;extraire %1 vers %2.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Extraction des fichiers, veuillez patienter...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archive&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Source&#xa0;:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Destination&#xa0;:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Fichiers extraits&#xa0;:&lt;/b&gt; 0 sur %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Source&#xa0;:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Destination&#xa0;:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Fichiers extraits&#xa0;:&lt;/b&gt; %1 sur %2</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>%1 n&apos;est pas une image disque, ou est endommagé ou vide.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>%1 contient un chemin qui mène hors de la cible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>%1 est imbriqué dans un trop grand nombre d&apos;archives.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Extraction de l&apos;ISO compressée&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>Impossible de copier %1 vers %2.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Impossible de supprimer %1.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>Échec de l&apos;installation&#xa0;: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Lecteur USB</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 n&apos;est pas monté</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>%1 a une table de partitions GUID. Seuls les disques MBR peuvent être rendus amorçables.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Disquette</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*IMPORTANT* Après le redémarrage, ignorez les messages d&apos;erreur et revenez en arrière si un CD vous est demandé, puis allez au menu principal, sélectionnez l&apos;option &apos;Start Installation&apos;, choisissez &apos;Network&apos; comme source et &apos;HTTP&apos; comme protocole, saisissez &apos;%1&apos; quand un serveur vous est demandé et &apos;%2&apos; quand le dossier vous est demandé.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*IMPORTANT* Avant de redémarrer, placez un fichier ISO d&apos;installation de Debian à la racine de votre disque dur ou de votre lecteur USB. Vous pouvez l&apos;obtenir sur %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*IMPORTANT* Avant de redémarrer, placez un fichier ISO d&apos;installation alternative d&apos;Ubuntu (pas la version de bureau) à la racine de votre disque dur ou de votre lecteur USB. Vous pouvez l&apos;obtenir sur %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Téléchargement des fichiers, veuillez patienter...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Téléchargé&#xa0;:&lt;/b&gt; 0 octet</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Le téléchargement de %1 %2 depuis %3 a échoué. Essayez de télécharger le fichier ISO directement sur le site web, puis indiquez-le avec l&apos;option «&#xa0;Image disque&#xa0;».</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Recherche dans &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 correspondances dans &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui pour &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non &amp;pour tout</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 introuvable</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 est introuvable. Il est nécessaire à l&apos;installation (mode&#xa0;: %2).
Installez le paquet «&#xa0;%3&#xa0;» ou son équivalent dans votre distribution.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Disque dur</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Copie du fichier, veuillez patienter...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Copié&#xa0;:&lt;/b&gt; 0 octet</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Plus d&apos;espace dans %1, abandonner l&apos;installation&#xa0;?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Il n&apos;y a plus d&apos;espace dans le répertoire %1. Cliquez sur «&#xa0;Oui&#xa0;» pour abandonner l&apos;installation, sur «&#xa0;Non&#xa0;» pour ignorer cette erreur et tenter de continuer, ou sur «&#xa0;Non pour tout&#xa0;» pour ignorer toutes les erreurs de manque d&apos;espace.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 existe déjà, l&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Le fichier %1 existe déjà. Cliquez sur «&#xa0;Oui pour tout&#xa0;» pour l&apos;écraser sans que la question soit reposée, sur «&#xa0;Oui&#xa0;» pour écraser les fichiers au cas par cas, ou sur «&#xa0;Non&#xa0;» pour conserver la version existante. En cas de doute, cliquez sur «&#xa0;Oui pour tout&#xa0;».</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Choisir la version ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Bienvenue dans &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, le Pansticker. Utilisation&#xa0;:&lt;ol&gt;&lt;li&gt;Choisissez dans la liste ci-dessus la distribution et la version à télécharger, ou indiquez vous-même ci-dessous les fichiers à charger.&lt;/li&gt;&lt;li&gt;Choisissez un type d&apos;installation, puis cliquez sur OK pour lancer l&apos;installation.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Notes d&apos;installation&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Choisir la distribution ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>Ouvrir un fichier d&apos;image disque</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Ouvrir un fichier de noyau</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Ouvrir un fichier initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Ouvrir un fichier de configuration du chargeur d&apos;amorçage</translation>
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
        <translation>Insérez une clé USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Aucune clé USB n&apos;a été trouvée. Si vous en avez déjà inséré une, essayez de la reformater en FAT32.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Vous devez d&apos;abord monter le lecteur USB %1 sur un point de montage. La plupart des distributions le font automatiquement lorsque vous le retirez puis le réinsérez.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Choisissez une distribution</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Vous devez choisir une distribution à charger.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Choisissez un fichier d&apos;image disque</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Vous devez choisir un fichier d&apos;image disque à charger.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Fichier d&apos;image disque introuvable</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Le fichier d&apos;image disque indiqué, %1, n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Choisissez un fichier de noyau et/ou initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Vous devez choisir un fichier de noyau et/ou initrd à charger.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Fichier du noyau introuvable</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Le fichier de noyau indiqué, %1, n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Fichier initrd introuvable</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Le fichier initrd indiqué, %1, n&apos;existe pas.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(En cours)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Terminé)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Source&#xa0;:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Destination&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Téléchargé&#xa0;:&lt;/b&gt; %1 sur %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Copié&#xa0;:&lt;/b&gt; %1 sur %2</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>l&apos;un ou l&apos;autre</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB persistant</translation>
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
        <translation>Choisir dans la liste des distributions prises en charge</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribution</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Choisir la version de la distribution</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Indiquer un fichier d&apos;image disque à charger</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Image disque</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Indiquer manuellement un noyau et un initrd à charger</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personnalisé</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Choisir le type d&apos;image disque</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Indiquer un fichier de noyau à charger</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Noyau&#xa0;:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Indiquer les paramètres et options à passer au noyau</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Options&#xa0;:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Indiquer une image de disquette, de disque dur ou de CD (ISO) à charger</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Choisir le fichier du noyau</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Indiquer un fichier initrd à charger</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd&#xa0;:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Choisir le fichier d&apos;image disque</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Choisir le fichier initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Choisir le fichier syslinux.cfg ou isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Espace à réserver aux fichiers de l&apos;utilisateur conservés d&apos;un démarrage à l&apos;autre. Ne fonctionne qu&apos;avec les LiveUSB d&apos;Ubuntu et de ses dérivées. Si la valeur dépasse la capacité du lecteur, tout l&apos;espace disponible sera utilisé.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Espace pour les fichiers persistants (Ubuntu uniquement)&#xa0;:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Choisir le type de cible de l&apos;installation</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Type&#xa0;:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Choisir le lecteur sur lequel installer</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Lecteur&#xa0;:</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Téléchargement des fichiers</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Extraction et copie des fichiers</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Installation du chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Installation terminée</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>Échec de la désinstallation</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>Impossible de restaurer %1. Relancez %2 pour réessayer.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Désinstallation terminée</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 a été désinstallé.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>Exécution en tant que root requise</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 doit être exécuté en tant que root. Fermez-le, puis relancez-le avec&#xa0;:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;ou&#xa0;:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Désinstallation de %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 est actuellement installé. Supprimer la version existante&#xa0;?</translation>
    </message>
</context>
</TS>
