<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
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
        <translation>Синхронізація файлових систем</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Після перезавантаження виберіть запуск з USB у меню завантаження BIOS.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>Після перезавантаження виберіть пункт Stickforge у меню завантаження.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Налаштування постійного сховища</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>Не вдалося відформатувати %1.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>Теки %1 не існує, тож у цій системі немає меню grub, до якого можна додати пункт.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>Пункт меню в %1 не зможе знайти розділ %2.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Налаштування grub на %1</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Налаштування grub2 на %1</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Встановлення syslinux на %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Встановлення extlinux на %1</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>Не вдалося встановити завантажувач на %1.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>Не вдалося позначити розділ %1 як активний.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>Не вдалося записати головний завантажувальний запис на %1.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Пошук файлу ядра в %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Пошук файлу initrd у %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Копіювання файлу ядра з %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Копіювання файлу initrd з %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Видобування конфігурації завантажувача</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>%1 не містить нічого, що можна завантажити з цього носія.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>Не вдалося видобути %1 до %2.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Видобування файлів, зачекайте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Архів:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Джерело:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Призначення:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Видобуто файлів:&lt;/b&gt; 0 з %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Джерело:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Призначення:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Видобуто файлів:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>Файл %1 не є образом диска, пошкоджений або порожній.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>%1 містить шлях, що веде за межі місця призначення: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>Файл %1 запаковано в завелику кількість вкладених архівів.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Видобування стисненого образу ISO:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Не вдалося записати %1.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>Не вдалося скопіювати %1 до %2.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Не вдалося видалити %1.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>Помилка встановлення: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-накопичувач</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>Пристрій %1 не змонтовано</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>%1 має таблицю розділів GUID. Завантажувальними можна зробити лише диски з MBR.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Дискета</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*ВАЖЛИВО* Після перезавантаження не зважайте на повідомлення про помилки, а в разі запиту компакт-диска поверніться назад. Потім перейдіть до головного меню, виберіть пункт &apos;Start Installation&apos;, джерело &apos;Network&apos; і протокол &apos;HTTP&apos;, введіть &apos;%1&apos; на запит сервера та &apos;%2&apos; на запит теки.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*ВАЖЛИВО* Перед перезавантаженням помістіть інсталяційний ISO-файл Debian у кореневий каталог жорсткого диска або USB-накопичувача. Його можна отримати з %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*ВАЖЛИВО* Перед перезавантаженням помістіть інсталяційний ISO-файл Ubuntu у варіанті alternate (не desktop) у кореневий каталог жорсткого диска або USB-накопичувача. Його можна отримати з %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Завантаження файлів, зачекайте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Завантажено:&lt;/b&gt; 0 байтів</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Не вдалося завантажити %1 %2 з %3. Спробуйте завантажити ISO-файл безпосередньо із сайту та вказати його, вибравши варіант «Образ диска».</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Пошук у &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Збігів у &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;: %1/%2</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Так для &amp;всіх</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ні &amp;для всіх</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 не знайдено</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 не знайдено. Ця програма потрібна для встановлення в режимі: %2.
Встановіть пакунок «%3» або його відповідник у вашому дистрибутиві.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Жорсткий диск</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Копіювання файлу, зачекайте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Скопійовано:&lt;/b&gt; 0 байтів</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>У %1 закінчилося місце. Перервати встановлення?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>У каталозі %1 закінчилося місце. Натисніть «Так», щоб перервати встановлення, «Ні», щоб пропустити цю помилку й спробувати продовжити, або «Ні для всіх», щоб пропускати всі помилки через брак місця.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 вже існує. Перезаписати?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Файл %1 вже існує. Натисніть «Так для всіх», щоб перезаписати його й більше не отримувати запитів, «Так», щоб підтверджувати перезапис кожного файлу, або «Ні», щоб залишити наявну версію. Якщо вагаєтеся, натисніть «Так для всіх».</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Виберіть версію ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Ласкаво просимо до &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, відомого також як Pansticker. Як користуватися:&lt;ol&gt;&lt;li&gt;Виберіть у списку вище дистрибутив і версію для завантаження або вкажіть файли вручну нижче.&lt;/li&gt;&lt;li&gt;Виберіть тип встановлення й натисніть «Гаразд», щоб розпочати.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Примітки щодо встановлення:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Виберіть дистрибутив ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>Відкрити файл образу диска</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Відкрити файл ядра</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Відкрити файл initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Відкрити файл конфігурації завантажувача</translation>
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
        <translation>Вставте USB-накопичувач</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB-накопичувачів не знайдено. Якщо накопичувач уже вставлено, спробуйте відформатувати його у FAT32.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Спочатку потрібно змонтувати USB-накопичувач %1. Більшість дистрибутивів робить це автоматично, якщо вийняти накопичувач і вставити його знову.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Виберіть дистрибутив</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Потрібно вибрати дистрибутив для завантаження.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Виберіть файл образу диска</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Потрібно вибрати файл образу диска для завантаження.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Файл образу диска не знайдено</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Вказаного файлу образу диска %1 не існує.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Виберіть файл ядра та/або initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Потрібно вибрати файл ядра та/або initrd для завантаження.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Файл ядра не знайдено</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Вказаного файлу ядра %1 не існує.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Файл initrd не знайдено</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Вказаного файлу initrd %1 не існує.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(Виконується)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Готово)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Джерело:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Призначення:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Завантажено:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Скопійовано:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>будь-який із двох</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB з постійним сховищем</translation>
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
        <translation>Виберіть зі списку підтримуваних дистрибутивів</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Дистрибутив</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Виберіть версію дистрибутива</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Вкажіть файл образу диска для завантаження</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Образ диска</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Вкажіть вручну ядро та initrd для завантаження</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Вручну</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Виберіть тип образу диска</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Вкажіть файл ядра для завантаження</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Ядро:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Вкажіть параметри та опції, які слід передати ядру</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Параметри:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Вкажіть файл образу дискети, жорсткого диска або компакт-диска (ISO) для завантаження</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Вибрати файл ядра</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Вкажіть файл initrd для завантаження</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Вибрати файл образу диска</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Вибрати файл initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Вибрати файл syslinux.cfg або isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Місце для файлів користувача, які зберігаються між перезавантаженнями. Працює лише для LiveUSB з Ubuntu та похідними системами. Якщо значення перевищує місткість накопичувача, буде використано все доступне місце.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Місце для збереження файлів між перезавантаженнями (лише Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Виберіть тип носія для встановлення</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Тип:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Виберіть носій для встановлення</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Носій:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Завантаження файлів</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Видобування та копіювання файлів</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Встановлення завантажувача</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Встановлення завершено</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>Помилка видалення</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>Не вдалося відновити %1. Запустіть %2 знову, щоб повторити спробу.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Видалення завершено</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 видалено.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>Потрібні права root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 потрібно запускати від імені root. Закрийте програму й запустіть її знову командою:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;або:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Видалення %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 вже встановлено. Видалити наявну версію?</translation>
    </message>
</context>
</TS>
