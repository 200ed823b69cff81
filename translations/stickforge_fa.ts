<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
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
        <translation>در حال همگام‌سازی سیستم‌های فایل</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>پس از راه‌اندازی مجدد، در منوی بوت BIOS گزینهٔ بوت از USB را انتخاب کنید.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>پس از راه‌اندازی مجدد، برای بوت گزینهٔ Stickforge را از منو انتخاب کنید.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>در حال آماده‌سازی فضای ماندگار</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>قالب‌بندی %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>پوشهٔ %1 وجود ندارد، بنابراین این سیستم منوی grub ندارد که بتوان به آن گزینه‌ای افزود.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>مدخلی که در %1 باشد راهی برای یافتن پارتیشن %2 نخواهد داشت.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>در حال پیکربندی grub روی %1</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>در حال پیکربندی grub2 روی %1</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>در حال نصب syslinux روی %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>در حال نصب extlinux روی %1</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>نصب بوت‌لودر روی %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>علامت‌گذاری پارتیشن %1 به‌عنوان فعال ممکن نشد.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>نوشتن رکورد راه‌انداز اصلی %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>در حال یافتن فایل هسته در %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>در حال یافتن فایل initrd در %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>در حال کپی فایل هسته از %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>در حال کپی فایل initrd از %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>در حال استخراج پیکربندی بوت‌لودر</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>در %1 چیزی نیست که بتوان از این مقصد بوت کرد.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>استخراج %1 در %2 ممکن نشد.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>در حال استخراج فایل‌ها، لطفاً صبر کنید...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;بایگانی:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;مبدأ:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;مقصد:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;استخراج‌شده:&lt;/b&gt; 0 از %1 فایل</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;مبدأ:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;مقصد:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;استخراج‌شده:&lt;/b&gt; %1 از %2 فایل</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>فایل %1 ایمیج دیسک نیست، یا خراب یا خالی است.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>در %1 مسیری هست که به بیرون از مقصد می‌رود: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>فایل %1 درون تعداد بیش از حدی بایگانی تودرتو قرار دارد.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;در حال استخراج ISO فشرده:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>نوشتن %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>کپی %1 به %2 ممکن نشد.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>حذف %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>نصب ناموفق بود: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>درایو USB</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>دستگاه %1 سوار نشده است</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>دیسک %1 جدول پارتیشن GUID دارد. فقط دیسک‌های MBR را می‌توان قابل بوت کرد.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>فلاپی</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*مهم* پس از راه‌اندازی مجدد، پیام‌های خطا را نادیده بگیرید و اگر CD خواسته شد بازگشت را انتخاب کنید. سپس به منوی اصلی بروید، گزینهٔ &apos;Start Installation&apos; را بزنید، &apos;Network&apos; را به‌عنوان منبع و &apos;HTTP&apos; را به‌عنوان پروتکل انتخاب کنید، هنگام درخواست سرور &apos;%1&apos; و هنگام درخواست پوشه &apos;%2&apos; را وارد کنید.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*مهم* پیش از راه‌اندازی مجدد، یک فایل ISO نصب Debian را در پوشهٔ ریشهٔ دیسک سخت یا درایو USB خود قرار دهید. این فایل‌ها را می‌توانید از این نشانی بگیرید: %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*مهم* پیش از راه‌اندازی مجدد، یک فایل ISO نصب Ubuntu از نوع alternate (نه دسکتاپ) را در پوشهٔ ریشهٔ دیسک سخت یا درایو USB خود قرار دهید. این فایل‌ها را می‌توانید از این نشانی بگیرید: %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>در حال دانلود فایل‌ها، لطفاً صبر کنید...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;دانلودشده:&lt;/b&gt; 0 بایت</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>دانلود %1 %2 از %3 ناموفق بود. لطفاً فایل ISO را مستقیماً از وب‌سایت دانلود کنید و آن را از طریق گزینهٔ «ایمیج دیسک» به برنامه بدهید.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>در حال جستجو در &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>تطابق %1 از %2 در &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>بله (&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>بله برای همه (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>خیر (&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>خیر برای همه (&amp;O)</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 پیدا نشد</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>برنامهٔ %1 پیدا نشد. این برنامه برای حالت نصب (%2) لازم است.
بستهٔ &quot;%3&quot; یا معادل آن در توزیع خود را نصب کنید.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>دیسک سخت</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>در حال کپی فایل، لطفاً صبر کنید...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;کپی‌شده:&lt;/b&gt; 0 بایت</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>فضای %1 پر شده است، نصب متوقف شود؟</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>فضای پوشهٔ %1 پر شده است. برای توقف نصب «بله»، برای نادیده گرفتن این خطا و تلاش برای ادامهٔ نصب «خیر» و برای نادیده گرفتن همهٔ خطاهای کمبود فضا «خیر برای همه» را بزنید.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>فایل %1 وجود دارد، بازنویسی شود؟</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>فایل %1 از قبل وجود دارد. برای بازنویسی آن بدون پرسش دوباره «بله برای همه»، برای بازنویسی موردبه‌مورد فایل‌ها «بله» و برای نگه داشتن نسخهٔ موجود «خیر» را بزنید. اگر مطمئن نیستید، «بله برای همه» را بزنید.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== انتخاب نسخه ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>به &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;، ملقب به Pansticker، خوش آمدید. روش استفاده:&lt;ol&gt;&lt;li&gt;از فهرست بالا توزیع و نسخه‌ای را برای دانلود انتخاب کنید، یا در پایین فایل‌ها را به‌صورت دستی برای بارگذاری مشخص کنید.&lt;/li&gt;&lt;li&gt;نوع نصب را انتخاب کنید و برای شروع نصب «تأیید» را بزنید.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;صفحهٔ اصلی:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;توضیحات:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;نکات نصب:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== انتخاب توزیع ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>همهٔ فایل‌ها</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>باز کردن فایل ایمیج دیسک</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>باز کردن فایل هسته</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>باز کردن فایل initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>باز کردن فایل پیکربندی بوت‌لودر</translation>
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
        <translation>یک فلش USB وصل کنید</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>هیچ فلش USB پیدا نشد. اگر درایو USB را وصل کرده‌اید، آن را دوباره با FAT32 قالب‌بندی کنید.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>ابتدا باید درایو USB با نام %1 را در یک نقطهٔ اتصال سوار کنید. بیشتر توزیع‌ها پس از جدا کردن و وصل کردن دوبارهٔ درایو USB این کار را خودکار انجام می‌دهند.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>یک توزیع انتخاب کنید</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>باید توزیعی را برای بارگذاری انتخاب کنید.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>یک فایل ایمیج دیسک انتخاب کنید</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>باید یک فایل ایمیج دیسک برای بارگذاری انتخاب کنید.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>فایل ایمیج دیسک پیدا نشد</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>فایل ایمیج دیسک مشخص‌شده (%1) وجود ندارد.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>فایل هسته و/یا initrd را انتخاب کنید</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>باید یک فایل هسته و/یا initrd برای بارگذاری انتخاب کنید.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>فایل هسته پیدا نشد</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>فایل هستهٔ مشخص‌شده (%1) وجود ندارد.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>فایل initrd پیدا نشد</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>فایل initrd مشخص‌شده (%1) وجود ندارد.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(در حال انجام)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(انجام شد)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;مبدأ:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;مقصد:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;دانلودشده:&lt;/b&gt; %1 از %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;کپی‌شده:&lt;/b&gt; %1 از %2</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>هر کدام که باشد</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>فضای ماندگار LiveUSB</translation>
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
        <translation>از فهرست توزیع‌های پشتیبانی‌شده انتخاب کنید</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>توزیع (&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>نسخهٔ توزیع را انتخاب کنید</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>یک فایل ایمیج دیسک برای بارگذاری مشخص کنید</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>ایمیج دیسک (&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>هسته و initrd را به‌صورت دستی برای بارگذاری مشخص کنید</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>سفارشی (&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>نوع ایمیج دیسک را انتخاب کنید</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>یک فایل هسته برای بارگذاری مشخص کنید</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>هسته (&amp;K):</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>پارامترها و گزینه‌های ارسالی به هسته را مشخص کنید</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>گزینه‌ها (&amp;O):</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>یک فایل ایمیج فلاپی/دیسک سخت یا ایمیج سی‌دی (ISO) برای بارگذاری مشخص کنید</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>انتخاب فایل هسته</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>یک فایل initrd برای بارگذاری مشخص کنید</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>فایل initrd (&amp;R):</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>انتخاب فایل ایمیج دیسک</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>انتخاب فایل initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>انتخاب فایل syslinux.cfg یا isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>فضای رزروشده برای فایل‌های کاربر که پس از راه‌اندازی مجدد حفظ می‌شوند. فقط برای LiveUSB توزیع Ubuntu و مشتقات آن کار می‌کند. اگر مقدار از ظرفیت درایو بیشتر باشد، بیشترین فضای موجود استفاده می‌شود.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>فضای حفظ فایل‌ها پس از راه‌اندازی مجدد (فقط Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>مگابایت</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>نوع مقصد نصب را انتخاب کنید</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>نوع (&amp;T):</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>درایو مقصد را برای نصب انتخاب کنید</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>درایو (&amp;V):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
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
        <translation>۱. دانلود فایل‌ها</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>۲. استخراج و کپی فایل‌ها</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>۳. نصب بوت‌لودر</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>۴. نصب کامل شد</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>حذف نصب ناموفق بود</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>بازگردانی %1 ممکن نشد. برای تلاش مجدد، %2 را دوباره اجرا کنید.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>حذف نصب کامل شد</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>برنامهٔ %1 حذف شد.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>باید با کاربر ریشه اجرا شود</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>برنامهٔ %2 باید با کاربر ریشه (root) اجرا شود. آن را ببندید و با یکی از این دستورها دوباره اجرا کنید:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;یا:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>حذف‌کنندهٔ %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>برنامهٔ %1 هم‌اکنون نصب است. نسخهٔ موجود حذف شود؟</translation>
    </message>
</context>
</TS>
