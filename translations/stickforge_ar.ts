<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
        <translation>جارٍ مزامنة أنظمة الملفات</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>بعد إعادة التشغيل، اختر الإقلاع من USB في قائمة إقلاع BIOS.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>بعد إعادة التشغيل، اختر Stickforge من القائمة للإقلاع.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>جارٍ إعداد التخزين الدائم</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>تعذّرت تهيئة %1.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>المجلد %1 غير موجود، لذا ليس في هذا النظام قائمة grub يمكن الإضافة إليها.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>لن يتمكن أي مُدخل في %1 من العثور على القسم %2.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>جارٍ ضبط grub على %1</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>جارٍ ضبط grub2 على %1</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>جارٍ تثبيت syslinux على %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>جارٍ تثبيت extlinux على %1</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>تعذّر تثبيت محمّل الإقلاع على %1.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>تعذّر تعيين القسم %1 قسمًا نشطًا.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>تعذّرت كتابة سجل الإقلاع الرئيسي على %1.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>جارٍ البحث عن ملف النواة في %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>جارٍ البحث عن ملف initrd في %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>جارٍ نسخ ملف النواة من %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>جارٍ نسخ ملف initrd من %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>جارٍ استخراج إعدادات محمّل الإقلاع</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>لا يحتوي %1 على ما يمكن إقلاعه من هذه الوجهة.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>تعذّر استخراج %1 إلى %2.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>جارٍ استخراج الملفات، يُرجى الانتظار...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;الأرشيف:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;المصدر:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;الوجهة:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;الملفات المستخرجة:&lt;/b&gt; 0 من %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;المصدر:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;الوجهة:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;الملفات المستخرجة:&lt;/b&gt; %1 من %2</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>الملف %1 ليس صورة قرص، أو أنه تالف أو فارغ.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>يحتوي %1 على مسار يؤدي إلى خارج الوجهة: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>الملف %1 مغلّف بعدد كبير جدًا من الأرشيفات المتداخلة.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;جارٍ استخراج ملف ISO المضغوط:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>تعذّرت كتابة %1.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>تعذّر نسخ %1 إلى %2.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>تعذّرت إزالة %1.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>فشل التثبيت: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>محرك أقراص USB</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>الجهاز %1 غير مضموم</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>يحتوي %1 على جدول أقسام GUID. أقراص MBR وحدها يمكن جعلها قابلة للإقلاع.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>قرص مرن</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*هام* بعد إعادة التشغيل، تجاهل أي رسائل خطأ واختر الرجوع إذا طُلب منك قرص مدمج، ثم انتقل إلى القائمة الرئيسية وحدد الخيار &apos;Start Installation&apos;، واختر &apos;Network&apos; مصدرًا و&apos;HTTP&apos; بروتوكولًا، وأدخل &apos;%1&apos; عند السؤال عن الخادم، ثم أدخل &apos;%2&apos; عند السؤال عن المجلد.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*هام* قبل إعادة التشغيل، ضع ملف ISO لتثبيت Debian في المجلد الجذر للقرص الصلب أو محرك أقراص USB. يمكن الحصول على هذه الملفات من %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*هام* قبل إعادة التشغيل، ضع ملف ISO لتثبيت Ubuntu بنسخته البديلة (alternate، وليس نسخة سطح المكتب) في المجلد الجذر للقرص الصلب أو محرك أقراص USB. يمكن الحصول على هذه الملفات من %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>جارٍ تنزيل الملفات، يُرجى الانتظار...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;تم تنزيل:&lt;/b&gt; 0 بايت</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>فشل تنزيل %1 %2 من %3. يُرجى محاولة تنزيل ملف ISO من الموقع مباشرةً ثم تحديده عبر خيار «صورة قرص».</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>جارٍ البحث في &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>التطابقات: %1 من %2 في &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>نعم (&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>نعم للكل (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>لا (&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>لا للكل (&amp;O)</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>لم يُعثر على %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>لم يُعثر على %1. وهو مطلوب لوضع التثبيت (%2).
ثبّت الحزمة &quot;%3&quot; أو ما يعادلها في توزيعتك.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>قرص صلب</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>جارٍ نسخ الملف، يُرجى الانتظار...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;تم نسخ:&lt;/b&gt; 0 بايت</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>نفدت المساحة في %1، هل تريد إيقاف التثبيت؟</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>نفدت المساحة في المجلد %1. اضغط «نعم» لإيقاف التثبيت، أو «لا» لتجاهل هذا الخطأ ومحاولة متابعة التثبيت، أو «لا للكل» لتجاهل كل أخطاء نفاد المساحة.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>الملف %1 موجود، هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>الملف %1 موجود بالفعل. اضغط «نعم للكل» لاستبداله دون سؤالك مجددًا، أو «نعم» لاستبدال الملفات واحدًا تلو الآخر، أو «لا» للاحتفاظ بنسختك الحالية. إن لم تكن متأكدًا فاضغط «نعم للكل».</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== اختر الإصدار ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>مرحبًا بك في &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;، الملقّب بـ Pansticker. طريقة الاستخدام:&lt;ol&gt;&lt;li&gt;اختر من القائمة أعلاه توزيعة وإصدارًا لتنزيلهما، أو حدد أدناه يدويًا الملفات المراد تحميلها.&lt;/li&gt;&lt;li&gt;اختر نوع التثبيت، ثم اضغط «موافق» لبدء التثبيت.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;الصفحة الرئيسية:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;الوصف:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ملاحظات التثبيت:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== اختر التوزيعة ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>فتح ملف صورة قرص</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>فتح ملف النواة</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>فتح ملف initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>فتح ملف إعدادات محمّل الإقلاع</translation>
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
        <translation>أدخل ذاكرة فلاش USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>لم يُعثر على أي ذاكرة فلاش USB. إذا كنت قد أدخلت محرك أقراص USB بالفعل، فجرّب إعادة تهيئته بنظام FAT32.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>يجب أولًا ضم محرك أقراص USB المسمى %1 إلى نقطة ضم. تفعل معظم التوزيعات ذلك تلقائيًا بعد نزع المحرك وإعادة إدخاله.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>اختر توزيعة</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>يجب اختيار توزيعة لتحميلها.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>اختر ملف صورة قرص</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>يجب اختيار ملف صورة قرص لتحميله.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>لم يُعثر على ملف صورة القرص</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>ملف صورة القرص المحدد %1 غير موجود.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>اختر ملف نواة و/أو ملف initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>يجب اختيار ملف نواة و/أو ملف initrd للتحميل.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>لم يُعثر على ملف النواة</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>ملف النواة المحدد %1 غير موجود.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>لم يُعثر على ملف initrd</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>ملف initrd المحدد %1 غير موجود.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(قيد التنفيذ)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(تم)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;المصدر:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;الوجهة:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;تم تنزيل:&lt;/b&gt; %1 من %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;تم نسخ:&lt;/b&gt; %1 من %2</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>أيًّا كان</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>تخزين LiveUSB الدائم</translation>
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
        <translation>اختر من قائمة التوزيعات المدعومة</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>توزيعة (&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>اختر إصدار التوزيعة</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>حدد ملف صورة قرص لتحميله</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>صورة قرص (&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>حدد يدويًا نواة وملف initrd لتحميلهما</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>مخصص (&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>اختر نوع صورة القرص</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>حدد ملف نواة لتحميله</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>النواة (&amp;K):</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>حدد المعاملات والخيارات التي تُمرَّر إلى النواة</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>الخيارات (&amp;O):</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>حدد ملف صورة قرص مرن/صلب أو صورة قرص مدمج (ISO) لتحميله</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>اختر ملف النواة</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>حدد ملف initrd لتحميله</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>ملف initrd‏ (&amp;R):</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>اختر ملف صورة القرص</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>اختر ملف initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>اختر ملف syslinux.cfg أو isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>المساحة المحجوزة لملفات المستخدم التي تبقى بعد إعادة التشغيل. يعمل هذا فقط مع أقراص LiveUSB لتوزيعة Ubuntu ومشتقاتها. إذا تجاوزت القيمة سعة المحرك فستُستخدم أقصى مساحة متاحة.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>مساحة حفظ الملفات بعد إعادة التشغيل (Ubuntu فقط):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>م.ب</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>اختر نوع وجهة التثبيت</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>النوع (&amp;T):</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>اختر محرك الأقراص المراد التثبيت عليه</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>المحرك (&amp;V):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. تنزيل الملفات</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. استخراج الملفات ونسخها</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. تثبيت محمّل الإقلاع</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. اكتمل التثبيت</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>فشلت إزالة التثبيت</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>تعذّرت استعادة %1. شغّل %2 مجددًا لإعادة المحاولة.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>اكتملت إزالة التثبيت</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>تمت إزالة تثبيت %1.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>يجب التشغيل بصلاحيات الجذر</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>يجب تشغيل %2 بصلاحيات الجذر (root). أغلقه ثم أعد تشغيله باستخدام:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;أو:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>أداة إزالة %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>البرنامج %1 مثبّت حاليًا. هل تريد إزالة الإصدار الموجود؟</translation>
    </message>
</context>
</TS>
