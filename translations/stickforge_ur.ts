<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="en">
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
        <translation>فائل سسٹم ہم آہنگ کیے جا رہے ہیں</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>ری بوٹ کے بعد BIOS کے بوٹ مینیو میں USB سے بوٹ کا اختیار منتخب کریں۔%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>ری بوٹ کے بعد بوٹ کرنے کے لیے مینیو سے Stickforge منتخب کریں۔%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>مستقل اسٹوریج تیار کی جا رہی ہے</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>%1 کو فارمیٹ نہیں کیا جا سکا۔</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>فولڈر %1 موجود نہیں، اس لیے اس سسٹم میں کوئی grub مینیو نہیں جس میں اضافہ کیا جا سکے۔</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>فائل %1 کا کوئی اندراج پارٹیشن %2 کو تلاش نہیں کر سکے گا۔</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>%1 پر grub ترتیب دیا جا رہا ہے</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>%1 پر grub2 ترتیب دیا جا رہا ہے</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>%1 پر syslinux انسٹال ہو رہا ہے</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>%1 پر extlinux انسٹال ہو رہا ہے</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>بوٹ لوڈر %1 پر انسٹال نہیں کیا جا سکا۔</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>پارٹیشن %1 کو بطور فعال نشان زد نہیں کیا جا سکا۔</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>ڈسک %1 کا ماسٹر بوٹ ریکارڈ نہیں لکھا جا سکا۔</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>کرنل فائل %1 میں تلاش کی جا رہی ہے</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>%1 میں initrd فائل تلاش کی جا رہی ہے</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>کرنل فائل %1 سے کاپی ہو رہی ہے</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>%1 سے initrd فائل کاپی ہو رہی ہے</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>بوٹ لوڈر کی ترتیبات نکالی جا رہی ہیں</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>فائل %1 میں ایسا کچھ نہیں جو اس ہدف سے بوٹ ہو سکے۔</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>فائل %1 کو %2 میں نہیں نکالا جا سکا۔</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>فائلیں نکالی جا رہی ہیں، براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;آرکائیو:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;ماخذ:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;منزل:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;نکالی گئیں:&lt;/b&gt; %1 میں سے 0 فائلیں</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;ماخذ:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;منزل:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;نکالی گئیں:&lt;/b&gt; %2 میں سے %1 فائلیں</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>فائل %1 ڈسک امیج نہیں ہے، یا خراب یا خالی ہے۔</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>فائل %1 میں ایک ایسا راستہ ہے جو ہدف سے باہر جاتا ہے: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>فائل %1 آرکائیوز کی بہت زیادہ تہوں میں بند ہے۔</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;کمپریس شدہ ISO نکالی جا رہی ہے:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 کو لکھا نہیں جا سکا۔</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>فائل %1 کو %2 میں کاپی نہیں کیا جا سکا۔</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 کو ہٹایا نہیں جا سکا۔</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>انسٹالیشن ناکام ہو گئی: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB ڈرائیو</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>ڈیوائس %1 ماؤنٹ نہیں ہے</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>ڈسک %1 پر GUID پارٹیشن ٹیبل ہے۔ صرف MBR ڈسکوں کو بوٹ کے قابل بنایا جا سکتا ہے۔</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>فلاپی</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*اہم* ری بوٹ کے بعد خرابی کے پیغامات نظر انداز کریں اور اگر CD مانگی جائے تو واپس جانا منتخب کریں، پھر مرکزی مینیو میں جا کر &apos;Start Installation&apos; منتخب کریں، ماخذ کے طور پر &apos;Network&apos; اور پروٹوکول کے طور پر &apos;HTTP&apos; چنیں، سرور پوچھے جانے پر &apos;%1&apos; اور فولڈر پوچھے جانے پر &apos;%2&apos; درج کریں۔</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*اہم* ری بوٹ سے پہلے Debian کی انسٹالیشن ISO فائل اپنی ہارڈ ڈسک یا USB ڈرائیو کی روٹ ڈائریکٹری میں رکھیں۔ یہ فائلیں %1 سے حاصل کی جا سکتی ہیں</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*اہم* ری بوٹ سے پہلے Ubuntu کی alternate (ڈیسک ٹاپ نہیں) انسٹالیشن ISO فائل اپنی ہارڈ ڈسک یا USB ڈرائیو کی روٹ ڈائریکٹری میں رکھیں۔ یہ فائلیں %1 سے حاصل کی جا سکتی ہیں</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>فائلیں ڈاؤن لوڈ ہو رہی ہیں، براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;ڈاؤن لوڈ شدہ:&lt;/b&gt; 0 بائٹ</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>پتے %3 سے %1 %2 کا ڈاؤن لوڈ ناکام ہو گیا۔ براہ کرم ISO فائل براہ راست ویب سائٹ سے ڈاؤن لوڈ کر کے &apos;ڈسک امیج&apos; کے اختیار سے فراہم کریں۔</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>تلاش جاری ہے: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>فولڈر &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt; میں %2 میں سے %1 مماثلتیں</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ہاں (&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>سب کے لیے ہاں (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>نہیں (&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>سب کے لیے نہیں (&amp;O)</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 نہیں ملا</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>پروگرام %1 نہیں ملا۔ یہ %2 انسٹال موڈ کے لیے ضروری ہے۔
پیکیج &quot;%3&quot; یا اپنی ڈسٹری بیوشن میں اس کا متبادل انسٹال کریں۔</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>ہارڈ ڈسک</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>فائل کاپی ہو رہی ہے، براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;کاپی شدہ:&lt;/b&gt; 0 بائٹ</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 میں جگہ ختم ہو گئی ہے، انسٹالیشن روک دیں؟</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>ڈائریکٹری %1 میں جگہ ختم ہو گئی ہے۔ انسٹالیشن روکنے کے لیے &apos;ہاں&apos;، اس خرابی کو نظر انداز کر کے انسٹالیشن جاری رکھنے کی کوشش کے لیے &apos;نہیں&apos;، اور جگہ کی کمی کی تمام خرابیاں نظر انداز کرنے کے لیے &apos;سب کے لیے نہیں&apos; دبائیں۔</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>فائل %1 موجود ہے، اسے بدل دیں؟</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>فائل %1 پہلے سے موجود ہے۔ اسے بدلنے اور دوبارہ نہ پوچھے جانے کے لیے &apos;سب کے لیے ہاں&apos;، فائلیں ایک ایک کر کے بدلنے کے لیے &apos;ہاں&apos;، اور اپنا موجودہ ورژن رکھنے کے لیے &apos;نہیں&apos; دبائیں۔ شک ہو تو &apos;سب کے لیے ہاں&apos; دبائیں۔</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== ورژن منتخب کریں ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>خوش آمدید! یہ ہے &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;، عرف Pansticker۔ طریقۂ استعمال:&lt;ol&gt;&lt;li&gt;اوپر دی گئی فہرست سے ڈاؤن لوڈ کے لیے ڈسٹری بیوشن اور ورژن منتخب کریں، یا لوڈ کرنے کے لیے فائلیں نیچے خود متعین کریں۔&lt;/li&gt;&lt;li&gt;انسٹالیشن کی قسم منتخب کریں اور انسٹالیشن شروع کرنے کے لیے &apos;ٹھیک ہے&apos; دبائیں۔&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;ہوم پیج:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;تفصیل:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;انسٹالیشن نوٹس:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== ڈسٹری بیوشن منتخب کریں ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>تمام فائلیں</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>ڈسک امیج فائل کھولیں</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>کرنل فائل کھولیں</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>initrd فائل کھولیں</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>بوٹ لوڈر کی ترتیبات کی فائل کھولیں</translation>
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
        <translation>USB فلیش ڈرائیو لگائیں</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>کوئی USB فلیش ڈرائیو نہیں ملی۔ اگر آپ USB ڈرائیو لگا چکے ہیں تو اسے FAT32 میں دوبارہ فارمیٹ کر کے دیکھیں۔</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>پہلے USB ڈرائیو %1 کو کسی ماؤنٹ پوائنٹ پر ماؤنٹ کرنا ضروری ہے۔ زیادہ تر ڈسٹری بیوشنز USB ڈرائیو نکال کر دوبارہ لگانے پر یہ کام خود بخود کر دیتی ہیں۔</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>ڈسٹری بیوشن منتخب کریں</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>لوڈ کرنے کے لیے ڈسٹری بیوشن منتخب کرنا ضروری ہے۔</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>ڈسک امیج فائل منتخب کریں</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>لوڈ کرنے کے لیے ڈسک امیج فائل منتخب کرنا ضروری ہے۔</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>ڈسک امیج فائل نہیں ملی</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>بتائی گئی ڈسک امیج فائل %1 موجود نہیں ہے۔</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>کرنل اور/یا initrd فائل منتخب کریں</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>لوڈ کرنے کے لیے کرنل اور/یا initrd فائل منتخب کرنا ضروری ہے۔</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>کرنل فائل نہیں ملی</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>بتائی گئی کرنل فائل %1 موجود نہیں ہے۔</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>initrd فائل نہیں ملی</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>بتائی گئی initrd فائل %1 موجود نہیں ہے۔</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(جاری)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(مکمل)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;ماخذ:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;منزل:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;ڈاؤن لوڈ شدہ:&lt;/b&gt; %2 میں سے %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;کاپی شدہ:&lt;/b&gt; %2 میں سے %1</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>کسی بھی</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB مستقل اسٹوریج</translation>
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
        <translation>معاونت یافتہ ڈسٹری بیوشنز کی فہرست سے منتخب کریں</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>ڈسٹری بیوشن (&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>ڈسٹری بیوشن کا ورژن منتخب کریں</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>لوڈ کرنے کے لیے ڈسک امیج فائل متعین کریں</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>ڈسک امیج (&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>لوڈ کرنے کے لیے کرنل اور initrd خود متعین کریں</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>حسب ضرورت (&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>ڈسک امیج کی قسم منتخب کریں</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>لوڈ کرنے کے لیے کرنل فائل متعین کریں</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>کرنل (&amp;K):</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>کرنل کو دیے جانے والے پیرامیٹر اور اختیارات متعین کریں</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>اختیارات (&amp;O):</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>لوڈ کرنے کے لیے فلاپی/ہارڈ ڈسک امیج یا CD امیج (ISO) فائل متعین کریں</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>کرنل فائل منتخب کریں</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>لوڈ کرنے کے لیے initrd فائل متعین کریں</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>initrd فائل (&amp;R):</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>ڈسک امیج فائل منتخب کریں</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>initrd فائل منتخب کریں</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>فائل syslinux.cfg یا isolinux.cfg منتخب کریں</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>صارف کی ان فائلوں کے لیے مختص جگہ جو ری بوٹ کے بعد بھی محفوظ رہتی ہیں۔ صرف Ubuntu اور اس پر مبنی ڈسٹری بیوشنز کی LiveUSB کے لیے کام کرتی ہے۔ اگر مقدار ڈرائیو کی گنجائش سے زیادہ ہو تو زیادہ سے زیادہ دستیاب جگہ استعمال ہو گی۔</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>ری بوٹ کے بعد فائلیں محفوظ رکھنے کی جگہ (صرف Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>ایم بی</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>انسٹالیشن کے ہدف کی قسم منتخب کریں</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>قسم (&amp;T):</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>وہ ڈرائیو منتخب کریں جس پر انسٹال کرنا ہے</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>ڈرائیو (&amp;V):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. فائلیں ڈاؤن لوڈ کرنا</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. فائلیں نکالنا اور کاپی کرنا</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. بوٹ لوڈر انسٹال کرنا</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. انسٹالیشن مکمل</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>اَن انسٹالیشن ناکام</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>فائل %1 کو بحال نہیں کیا جا سکا۔ دوبارہ کوشش کے لیے %2 پھر سے چلائیں۔</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>اَن انسٹالیشن مکمل</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>پروگرام %1 اَن انسٹال کر دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>بطور root چلانا ضروری ہے</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>پروگرام %2 کو بطور root چلانا ضروری ہے۔ اسے بند کریں اور ان میں سے کسی کمانڈ سے دوبارہ چلائیں:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;یا:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 اَن انسٹالر</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>پروگرام %1 اس وقت انسٹال ہے۔ موجودہ ورژن ہٹا دیں؟</translation>
    </message>
</context>
</TS>
