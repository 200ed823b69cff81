<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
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
        <translation>Синхронизиране на файловите системи</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>След рестартирането изберете зареждане от USB в менюто за начално зареждане на BIOS.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>След рестартирането изберете Stickforge от менюто за начално зареждане.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Настройване на постоянното хранилище</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>Неуспешно форматиране на %1.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>Няма папка %1, затова в тази система няма меню на grub, към което да се добави запис.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>Запис в %1 не би могъл да намери дяла %2.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Настройване на grub на %1</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Настройване на grub2 на %1</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Инсталиране на syslinux на %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Инсталиране на extlinux на %1</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>Програмата за начално зареждане не можа да бъде инсталирана на %1.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>Дялът %1 не можа да бъде отбелязан като активен.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>Главният запис за начално зареждане на %1 не можа да бъде записан.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Търсене на файла на ядрото в %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Търсене на файла initrd в %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Копиране на файла на ядрото от %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Копиране на файла initrd от %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Извличане на настройките на програмата за начално зареждане</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>%1 не съдържа нищо, което може да се зареди от това устройство.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>Неуспешно извличане на %1 в %2.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Извличане на файлове, моля, изчакайте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Архив:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Източник:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Местоназначение:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Извлечени:&lt;/b&gt; 0 от %1 файла</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Източник:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Местоназначение:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Извлечени:&lt;/b&gt; %1 от %2 файла</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>Файлът %1 не е дисков образ или е повреден или празен.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>%1 съдържа път, който води извън местоназначението: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>Файлът %1 е вложен в твърде много архиви.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Извличане на компресиран ISO образ:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Неуспешно записване на %1.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>Неуспешно копиране на %1 в %2.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Неуспешно премахване на %1.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>Инсталирането е неуспешно: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB устройство</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>Устройството %1 не е монтирано</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>%1 има GUID таблица на дяловете. Само дискове с MBR могат да бъдат направени стартиращи.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Дискета</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*ВАЖНО* След рестартирането пренебрегнете съобщенията за грешки и се върнете назад, ако бъде поискан компактдиск. След това отидете в главното меню, изберете &apos;Start Installation&apos;, посочете &apos;Network&apos; като източник и &apos;HTTP&apos; като протокол, въведете &apos;%1&apos; при запитване за сървър и &apos;%2&apos; при запитване за папка.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*ВАЖНО* Преди рестартирането поставете инсталационен ISO файл на Debian в основната директория на твърдия диск или USB устройството. Можете да го изтеглите от %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*ВАЖНО* Преди рестартирането поставете инсталационен ISO файл на Ubuntu във вариант alternate (не desktop) в основната директория на твърдия диск или USB устройството. Можете да го изтеглите от %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Изтегляне на файлове, моля, изчакайте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Изтеглени:&lt;/b&gt; 0 байта</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Изтеглянето на %1 %2 от %3 е неуспешно. Опитайте да изтеглите ISO файла направо от сайта и да го посочите чрез опцията „Дисков образ“.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Търсене в &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 съвпадения в &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да за &amp;всички</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;е за всички</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Не е намерено: %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Програмата %1 не е намерена. Тя е необходима за инсталиране в режим: %2.
Инсталирайте пакета „%3“ или съответния пакет за вашата дистрибуция.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Твърд диск</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Копиране на файл, моля, изчакайте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Копирани:&lt;/b&gt; 0 байта</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>В %1 няма свободно място. Да се прекрати ли инсталирането?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>В директорията %1 няма свободно място. Натиснете „Да“, за да прекратите инсталирането, „Не“, за да пренебрегнете тази грешка и да опитате да продължите, или „Не за всички“, за да пренебрегнете всички грешки за липса на място.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 съществува. Да се презапише ли?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Файлът %1 вече съществува. Натиснете „Да за всички“, за да го презапишете без повече запитвания, „Да“, за да потвърждавате презаписването на всеки файл поотделно, или „Не“, за да запазите съществуващата версия. Ако се колебаете, натиснете „Да за всички“.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Изберете версия ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Добре дошли в &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, наричан още Pansticker. Начин на употреба:&lt;ol&gt;&lt;li&gt;Изберете дистрибуция и версия за изтегляне от списъка по-горе или посочете ръчно файловете за зареждане по-долу.&lt;/li&gt;&lt;li&gt;Изберете вид инсталация и натиснете „Добре“, за да започнете.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Уебсайт:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Описание:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Бележки за инсталирането:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Изберете дистрибуция ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Всички файлове</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>Отваряне на файл с дисков образ</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Отваряне на файл на ядро</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Отваряне на файл initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Отваряне на файл с настройки на програмата за начално зареждане</translation>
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
        <translation>Поставете USB флаш памет</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Не е намерена USB флаш памет. Ако вече сте поставили USB устройство, опитайте да го форматирате като FAT32.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Първо трябва да монтирате USB устройството %1. Повечето дистрибуции правят това автоматично, след като го извадите и поставите отново.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Изберете дистрибуция</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Трябва да изберете дистрибуция за зареждане.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Изберете файл с дисков образ</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Трябва да изберете файл с дисков образ за зареждане.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Файлът с дисков образ не е намерен</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Посоченият файл с дисков образ %1 не съществува.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Изберете файл на ядро и/или initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Трябва да изберете файл на ядро и/или initrd за зареждане.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Файлът на ядрото не е намерен</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Посоченият файл на ядрото %1 не съществува.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Файлът initrd не е намерен</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Посоченият файл initrd %1 не съществува.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(Изпълнява се)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Готово)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Източник:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Местоназначение:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Изтеглени:&lt;/b&gt; %1 от %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Копирани:&lt;/b&gt; %1 от %2</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>който и да е от двата</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB с постоянно хранилище</translation>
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
        <translation>Изберете от списъка с поддържани дистрибуции</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Дистрибуция</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Изберете версията на дистрибуцията</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Посочете файл с дисков образ за зареждане</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Дисков &amp;образ</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Посочете ръчно ядро и initrd за зареждане</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Ръчно</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Изберете вида на дисковия образ</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Посочете файл на ядро за зареждане</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Ядро:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Посочете параметри и опции, които да се подадат на ядрото</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Параметри:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Посочете файл с образ на дискета, твърд диск или компактдиск (ISO) за зареждане</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Избор на файл на ядро</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Посочете файл initrd за зареждане</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Избор на файл с дисков образ</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Избор на файл initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Избор на файл syslinux.cfg или isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Място за потребителски файлове, които се запазват след рестартиране. Работи само за LiveUSB с Ubuntu и производните ѝ. Ако стойността надвишава капацитета на устройството, ще се използва цялото налично място.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Място за запазване на файлове след рестартиране (само Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Изберете вида на устройството за инсталиране</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Изберете устройството, на което да се инсталира</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Устройство:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Изтегляне на файловете</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Извличане и копиране на файловете</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Инсталиране на програмата за начално зареждане</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Инсталирането завърши</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>Деинсталирането е неуспешно</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>Неуспешно възстановяване на %1. Стартирайте %2 отново, за да опитате пак.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Деинсталирането завърши</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Програмата %1 е деинсталирана.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>Необходими са права на root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 трябва да се стартира като root. Затворете програмата и я стартирайте отново чрез:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;или:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Деинсталиране на %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Програмата %1 вече е инсталирана. Да се премахне ли съществуващата версия?</translation>
    </message>
</context>
</TS>
