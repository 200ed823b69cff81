<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>LeftToRight</source>
        <extracomment>Not shown. &quot;RightToLeft&quot; for a language written from right to left, otherwise &quot;LeftToRight&quot;.</extracomment>
        <translation>RightToLeft</translation>
    </message>
</context>
<context>
    <name>stickforge</name>
    <message>
        <source>Syncing filesystems</source>
        <translation>מתבצע סנכרון של מערכות הקבצים</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>לאחר ההפעלה מחדש, יש לבחור באפשרות האתחול מ־USB בתפריט האתחול של ה־BIOS.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>לאחר ההפעלה מחדש, יש לבחור ברשומה Stickforge בתפריט כדי לאתחל.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>מתבצעת הגדרה של אחסון קבוע</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>לא ניתן לפרמט את %1.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>התיקייה %1 אינה קיימת, ולכן אין במערכת זו תפריט grub שאפשר להוסיף אליו.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>רשומה בקובץ %1 לא תוכל למצוא את המחיצה %2.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>מתבצעת הגדרת grub על %1</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>מתבצעת הגדרת grub2 על %1</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>מתבצעת התקנת syslinux על %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>מתבצעת התקנת extlinux על %1</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>לא ניתן להתקין את מנהל האתחול על %1.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>לא ניתן לסמן את המחיצה %1 כפעילה.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>לא ניתן לכתוב את רשומת האתחול הראשית של %1.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>מתבצע איתור של קובץ הליבה בתוך %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>מתבצע איתור של קובץ ה־initrd בתוך %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>קובץ הליבה מועתק מתוך %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>קובץ ה־initrd מועתק מתוך %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>מתבצע חילוץ של תצורת מנהל האתחול</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>הקובץ %1 אינו מכיל דבר שניתן לאתחל מיעד זה.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>לא ניתן לחלץ את %1 אל %2.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>הקבצים מחולצים, נא להמתין...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ארכיון:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;מקור:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;יעד:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;חולצו:&lt;/b&gt; 0 מתוך %1 קבצים</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;מקור:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;יעד:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;חולצו:&lt;/b&gt; %1 מתוך %2 קבצים</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>הקובץ %1 אינו תמונת דיסק, או שהוא פגום או ריק.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>הקובץ %1 מכיל נתיב שמוביל אל מחוץ ליעד: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>הקובץ %1 ארוז ביותר מדי ארכיונים זה בתוך זה.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;חילוץ קובץ ISO דחוס:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>לא ניתן לכתוב את %1.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>לא ניתן להעתיק את %1 אל %2.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>לא ניתן להסיר את %1.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>ההתקנה נכשלה: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>כונן USB</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>ההתקן %1 אינו מעוגן</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>בדיסק %1 יש טבלת מחיצות GUID. רק דיסקים מסוג MBR אפשר להפוך לניתנים לאתחול.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>תקליטון</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*חשוב* לאחר ההפעלה מחדש, יש להתעלם מהודעות שגיאה ולבחור בחזרה לאחור אם מופיעה בקשה לתקליטור. לאחר מכן יש לעבור לתפריט הראשי, לבחור באפשרות &apos;Start Installation&apos;, לבחור &apos;Network&apos; כמקור ו־&apos;HTTP&apos; כפרוטוקול, להזין &apos;%1&apos; כשמופיעה בקשה לשרת ולהזין &apos;%2&apos; כשמופיעה בקשה לתיקייה.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*חשוב* לפני ההפעלה מחדש, יש לשים קובץ ISO להתקנת Debian בתיקיית השורש של הדיסק הקשיח או של כונן ה־USB. ניתן להשיג קבצים אלה בכתובת %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*חשוב* לפני ההפעלה מחדש, יש לשים קובץ ISO להתקנת Ubuntu במהדורת alternate (לא במהדורה השולחנית) בתיקיית השורש של הדיסק הקשיח או של כונן ה־USB. ניתן להשיג קבצים אלה בכתובת %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>מתבצעת הורדת קבצים, נא להמתין...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;הורדו:&lt;/b&gt; 0 בתים</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>ההורדה של %1 %2 מהכתובת %3 נכשלה. נא לנסות להוריד את קובץ ה־ISO ישירות מהאתר ולבחור בו דרך האפשרות &apos;תמונת דיסק&apos;.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>מתבצע חיפוש בתוך &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>התאמות: %1 מתוך %2 בתיקייה &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>כן ל&amp;הכול</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>ל&amp;א להכול</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>לא נמצא %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>לא נמצא %1. הוא נדרש להתקנה במצב %2.
יש להתקין את החבילה &quot;%3&quot; או את המקבילה לה בהפצה שלך.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>דיסק קשיח</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>הקובץ מועתק, נא להמתין...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;הועתקו:&lt;/b&gt; 0 בתים</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>אזל המקום ב־%1, לבטל את ההתקנה?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>אזל המקום בתיקייה %1. יש ללחוץ על &apos;כן&apos; כדי לבטל את ההתקנה, על &apos;לא&apos; כדי להתעלם משגיאה זו ולנסות להמשיך בהתקנה, או על &apos;לא להכול&apos; כדי להתעלם מכל השגיאות על חוסר מקום.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>הקובץ %1 קיים, להחליף אותו?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>הקובץ %1 כבר קיים. יש ללחוץ על &apos;כן להכול&apos; כדי להחליף אותו בלי להישאל שוב, על &apos;כן&apos; כדי להחליף קבצים אחד אחד, או על &apos;לא&apos; כדי לשמור על הגרסה הקיימת. במקרה של ספק, יש ללחוץ על &apos;כן להכול&apos;.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== בחירת גרסה ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>ברוכים הבאים אל &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, ה־Pansticker. אופן השימוש:&lt;ol&gt;&lt;li&gt;יש לבחור הפצה וגרסה להורדה מהרשימה שלמעלה, או לציין למטה ידנית את הקבצים לטעינה.&lt;/li&gt;&lt;li&gt;יש לבחור סוג התקנה וללחוץ על &apos;אישור&apos; כדי להתחיל בהתקנה.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;דף הבית:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;תיאור:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;הערות התקנה:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== בחירת הפצה ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>כל הקבצים</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>פתיחת קובץ תמונת דיסק</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>פתיחת קובץ ליבה</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>פתיחת קובץ initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>פתיחת קובץ תצורה של מנהל האתחול</translation>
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
        <translation>נא לחבר כונן הבזק USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>לא נמצאו כונני הבזק USB. אם כבר חיברת כונן USB, כדאי לנסות לפרמט אותו מחדש כ־FAT32.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>תחילה יש לעגן את כונן ה־USB בשם %1 בנקודת עיגון. רוב ההפצות עושות זאת אוטומטית לאחר ניתוק הכונן וחיבורו מחדש.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>נא לבחור הפצה</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>יש לבחור הפצה לטעינה.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>נא לבחור קובץ תמונת דיסק</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>יש לבחור קובץ תמונת דיסק לטעינה.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>קובץ תמונת הדיסק לא נמצא</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>קובץ תמונת הדיסק שצוין, %1, אינו קיים.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>נא לבחור קובץ ליבה ו/או initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>יש לבחור קובץ ליבה ו/או initrd לטעינה.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>קובץ הליבה לא נמצא</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>קובץ הליבה שצוין, %1, אינו קיים.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>קובץ ה־initrd לא נמצא</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>קובץ ה־initrd שצוין, %1, אינו קיים.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(בביצוע)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(הושלם)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;מקור:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;יעד:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;הורדו:&lt;/b&gt; %1 מתוך %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;הועתקו:&lt;/b&gt; %1 מתוך %2</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>כלשהו</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>אחסון קבוע של LiveUSB</translation>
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
        <translation>בחירה מרשימת ההפצות הנתמכות</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;הפצה</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>בחירת גרסת ההפצה</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>ציון קובץ תמונת דיסק לטעינה</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;תמונת דיסק</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>ציון ידני של ליבה ו־initrd לטעינה</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;מותאם אישית</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>בחירת סוג תמונת הדיסק</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>ציון קובץ ליבה לטעינה</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;ליבה:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>ציון פרמטרים ואפשרויות שיועברו לליבה</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;אפשרויות:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>ציון קובץ תמונת תקליטון/דיסק קשיח או תמונת תקליטור (ISO) לטעינה</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>בחירת קובץ ליבה</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>ציון קובץ initrd לטעינה</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;קובץ initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>בחירת קובץ תמונת דיסק</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>בחירת קובץ initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>בחירת קובץ syslinux.cfg או isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>מקום שיוקצה לקובצי משתמש שנשמרים בין הפעלות. פועל רק עם LiveUSB של Ubuntu ונגזרותיה. אם הערך חורג מקיבולת הכונן, ייעשה שימוש בכל המקום הפנוי.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>מקום לשמירת קבצים בין הפעלות (Ubuntu בלבד):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>מ״ב</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>בחירת סוג יעד ההתקנה</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;סוג:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>בחירת כונן היעד להתקנה</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;כונן:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. הורדת קבצים</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. חילוץ קבצים והעתקתם</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. התקנת מנהל האתחול</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. ההתקנה הושלמה</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>ההסרה נכשלה</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>לא ניתן לשחזר את %1. יש להפעיל את %2 מחדש כדי לנסות שוב.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>ההסרה הושלמה</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>התוכנה %1 הוסרה.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>יש להפעיל כמשתמש root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>יש להפעיל את %2 כמשתמש root. נא לסגור את התוכנה ולהפעיל אותה שוב באמצעות:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;או:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>כלי ההסרה של %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>התוכנה %1 מותקנת כעת. להסיר את הגרסה הקיימת?</translation>
    </message>
</context>
</TS>
