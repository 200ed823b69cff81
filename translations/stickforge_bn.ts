<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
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
        <translation>ফাইল সিস্টেম সিঙ্ক করা হচ্ছে</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>রিবুট করার পর BIOS-এর বুট মেনু থেকে USB বুট বিকল্পটি নির্বাচন করুন।%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>রিবুট করার পর বুট করতে মেনু থেকে Stickforge নির্বাচন করুন।%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>স্থায়ী স্টোরেজ প্রস্তুত করা হচ্ছে</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>%1 ফরম্যাট করা যায়নি।</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>%1 নামে কোনো ফোল্ডার নেই, তাই এই সিস্টেমে এন্ট্রি যোগ করার মতো কোনো grub মেনু নেই।</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>%1-এর কোনো এন্ট্রির পক্ষে %2 পার্টিশনটি খুঁজে পাওয়া সম্ভব হবে না।</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>%1-এ grub কনফিগার করা হচ্ছে</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>%1-এ grub2 কনফিগার করা হচ্ছে</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>%1-এ syslinux ইনস্টল করা হচ্ছে</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>%1-এ extlinux ইনস্টল করা হচ্ছে</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>%1-এ বুটলোডার ইনস্টল করা যায়নি।</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>%1 পার্টিশনটি সক্রিয় হিসেবে চিহ্নিত করা যায়নি।</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>%1-এর মাস্টার বুট রেকর্ড লেখা যায়নি।</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>%1-এ কার্নেল ফাইল খোঁজা হচ্ছে</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>%1-এ initrd ফাইল খোঁজা হচ্ছে</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>%1 থেকে কার্নেল ফাইল কপি করা হচ্ছে</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>%1 থেকে initrd ফাইল কপি করা হচ্ছে</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>বুটলোডারের কনফিগারেশন এক্সট্র্যাক্ট করা হচ্ছে</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>%1-এ এমন কিছু নেই যা এই গন্তব্য থেকে বুট করা যায়।</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>%1 ফাইলটি %2-এ এক্সট্র্যাক্ট করা যায়নি।</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>ফাইল এক্সট্র্যাক্ট করা হচ্ছে, অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;আর্কাইভ:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;উৎস:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;গন্তব্য:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;এক্সট্র্যাক্ট হয়েছে:&lt;/b&gt; %1টি ফাইলের মধ্যে 0টি</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;উৎস:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;গন্তব্য:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;এক্সট্র্যাক্ট হয়েছে:&lt;/b&gt; %2টি ফাইলের মধ্যে %1টি</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>%1 ডিস্ক ইমেজ নয়, অথবা এটি ক্ষতিগ্রস্ত বা খালি।</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>%1-এ এমন একটি পাথ আছে যা গন্তব্যের বাইরে চলে যায়: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>%1 অত্যধিক স্তরের আর্কাইভে মোড়ানো।</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;সংকুচিত ISO এক্সট্র্যাক্ট করা হচ্ছে:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 লেখা যায়নি।</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>%1 ফাইলটি %2-এ কপি করা যায়নি।</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 সরানো যায়নি।</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>ইনস্টলেশন ব্যর্থ হয়েছে: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB ড্রাইভ</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 মাউন্ট করা নেই</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>%1-এ GUID পার্টিশন টেবিল আছে। শুধু MBR ডিস্ককেই বুটযোগ্য করা যায়।</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>ফ্লপি</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*গুরুত্বপূর্ণ* রিবুট করার পর যেকোনো ত্রুটির বার্তা উপেক্ষা করুন এবং CD চাওয়া হলে ফিরে যাওয়ার বিকল্পটি বেছে নিন। এরপর প্রধান মেনুতে গিয়ে &apos;Start Installation&apos; নির্বাচন করুন, উৎস হিসেবে &apos;Network&apos; ও প্রোটোকল হিসেবে &apos;HTTP&apos; বেছে নিন, সার্ভার চাওয়া হলে &apos;%1&apos; এবং ফোল্ডার চাওয়া হলে &apos;%2&apos; লিখুন।</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*গুরুত্বপূর্ণ* রিবুট করার আগে আপনার হার্ড ড্রাইভ বা USB ড্রাইভের রুট ডিরেক্টরিতে Debian-এর একটি ইনস্টলেশন ISO ফাইল রাখুন। এগুলো পাওয়া যাবে এখানে: %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*গুরুত্বপূর্ণ* রিবুট করার আগে আপনার হার্ড ড্রাইভ বা USB ড্রাইভের রুট ডিরেক্টরিতে Ubuntu-র একটি alternate (ডেস্কটপ নয়) ইনস্টলেশন ISO ফাইল রাখুন। এগুলো পাওয়া যাবে এখানে: %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>ফাইল ডাউনলোড করা হচ্ছে, অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;ডাউনলোড হয়েছে:&lt;/b&gt; 0 বাইট</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>%3 থেকে %1 %2 ডাউনলোড করা যায়নি। অনুগ্রহ করে সরাসরি ওয়েবসাইট থেকে ISO ফাইলটি ডাউনলোড করে &apos;ডিস্ক ইমেজ&apos; বিকল্পের মাধ্যমে দিয়ে দেখুন।</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;-এ খোঁজা হচ্ছে</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;-এ %1/%2টি মিল</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>হ্যাঁ(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>সবগুলোতে হ্যাঁ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>না(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>সবগুলোতে না(&amp;O)</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 পাওয়া যায়নি। %2 ইনস্টল মোডের জন্য এটি প্রয়োজন।
&quot;%3&quot; প্যাকেজ বা আপনার ডিস্ট্রিবিউশনের সমতুল্য প্যাকেজ ইনস্টল করুন।</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>হার্ড ডিস্ক</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>ফাইল কপি করা হচ্ছে, অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;কপি হয়েছে:&lt;/b&gt; 0 বাইট</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1-এ জায়গা নেই, ইনস্টলেশন বাতিল করবেন?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>%1 ডিরেক্টরিতে আর জায়গা নেই। ইনস্টলেশন বাতিল করতে &apos;হ্যাঁ&apos;, এই ত্রুটি উপেক্ষা করে ইনস্টলেশন চালিয়ে যাওয়ার চেষ্টা করতে &apos;না&apos; এবং জায়গার অভাবজনিত সব ত্রুটি উপেক্ষা করতে &apos;সবগুলোতে না&apos; চাপুন।</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 আগে থেকেই আছে, প্রতিস্থাপন করবেন?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>%1 ফাইলটি আগে থেকেই আছে। এটি প্রতিস্থাপন করতে এবং এই প্রশ্ন আর না দেখতে &apos;সবগুলোতে হ্যাঁ&apos;, একটি একটি করে ফাইল প্রতিস্থাপন করতে &apos;হ্যাঁ&apos; এবং বর্তমান সংস্করণটি রাখতে &apos;না&apos; চাপুন। নিশ্চিত না হলে &apos;সবগুলোতে হ্যাঁ&apos; চাপুন।</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== সংস্করণ নির্বাচন করুন ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt; ওরফে Pansticker-এ স্বাগতম। ব্যবহারের নিয়ম:&lt;ol&gt;&lt;li&gt;ওপরের তালিকা থেকে ডাউনলোডের জন্য একটি ডিস্ট্রিবিউশন ও সংস্করণ নির্বাচন করুন, অথবা লোড করার ফাইলগুলো নিচে নিজে উল্লেখ করুন।&lt;/li&gt;&lt;li&gt;ইনস্টলেশনের ধরন নির্বাচন করুন এবং ইনস্টল শুরু করতে &apos;ঠিক আছে&apos; চাপুন।&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;হোমপেজ:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;বিবরণ:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ইনস্টলেশন নোট:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== ডিস্ট্রিবিউশন নির্বাচন করুন ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>সব ফাইল</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>ডিস্ক ইমেজ ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>কার্নেল ফাইল খুলুন</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>সব ফাইল (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>initrd ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>বুটলোডারের কনফিগারেশন ফাইল খুলুন</translation>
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
        <translation>একটি USB ফ্ল্যাশ ড্রাইভ লাগান</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>কোনো USB ফ্ল্যাশ ড্রাইভ পাওয়া যায়নি। ইতিমধ্যে USB ড্রাইভ লাগিয়ে থাকলে সেটি FAT32 হিসেবে আবার ফরম্যাট করে দেখুন।</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>প্রথমে USB ড্রাইভ %1 কোনো মাউন্ট পয়েন্টে মাউন্ট করতে হবে। USB ড্রাইভটি খুলে আবার লাগালে বেশিরভাগ ডিস্ট্রিবিউশন এটি স্বয়ংক্রিয়ভাবে করে।</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>একটি ডিস্ট্রিবিউশন নির্বাচন করুন</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>লোড করার জন্য একটি ডিস্ট্রিবিউশন নির্বাচন করতে হবে।</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>একটি ডিস্ক ইমেজ ফাইল নির্বাচন করুন</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>লোড করার জন্য একটি ডিস্ক ইমেজ ফাইল নির্বাচন করতে হবে।</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>ডিস্ক ইমেজ ফাইল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>উল্লিখিত ডিস্ক ইমেজ ফাইল %1 নেই।</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>কার্নেল এবং/অথবা initrd ফাইল নির্বাচন করুন</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>লোড করার জন্য একটি কার্নেল এবং/অথবা initrd ফাইল নির্বাচন করতে হবে।</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>কার্নেল ফাইল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>উল্লিখিত কার্নেল ফাইল %1 নেই।</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>initrd ফাইল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>উল্লিখিত initrd ফাইল %1 নেই।</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(চলছে)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(সম্পন্ন)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;উৎস:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;গন্তব্য:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;ডাউনলোড হয়েছে:&lt;/b&gt; %2-এর মধ্যে %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;কপি হয়েছে:&lt;/b&gt; %2-এর মধ্যে %1</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>উভয়</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB স্থায়ী স্টোরেজ</translation>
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
        <translation>সমর্থিত ডিস্ট্রিবিউশনের তালিকা থেকে নির্বাচন করুন</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>ডিস্ট্রিবিউশন(&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>ডিস্ট্রিবিউশনের সংস্করণ নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>লোড করার জন্য ডিস্ক ইমেজ ফাইল উল্লেখ করুন</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>ডিস্ক ইমেজ(&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>লোড করার জন্য কার্নেল ও initrd নিজে উল্লেখ করুন</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>নিজস্ব(&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>ডিস্ক ইমেজের ধরন নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>লোড করার জন্য কার্নেল ফাইল উল্লেখ করুন</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>কার্নেল(&amp;K):</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>কার্নেলে পাঠানোর প্যারামিটার ও বিকল্প উল্লেখ করুন</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>বিকল্প(&amp;O):</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>লোড করার জন্য ফ্লপি/হার্ড ডিস্ক ইমেজ বা CD ইমেজ (ISO) ফাইল উল্লেখ করুন</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>কার্নেল ফাইল নির্বাচন করুন</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>লোড করার জন্য initrd ফাইল উল্লেখ করুন</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Initrd(&amp;R):</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>ডিস্ক ইমেজ ফাইল নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>initrd ফাইল নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>syslinux.cfg বা isolinux.cfg ফাইল নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>ব্যবহারকারীর যেসব ফাইল রিবুটের পরও থেকে যায়, সেগুলোর জন্য বরাদ্দ জায়গা। শুধু Ubuntu ও এর ওপর ভিত্তি করে তৈরি ডিস্ট্রিবিউশনের LiveUSB-তে কাজ করে। মান ড্রাইভের ধারণক্ষমতার বেশি হলে যতটা জায়গা পাওয়া যায় তার সবটুকু ব্যবহার করা হবে।</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>রিবুটের পরও ফাইল রাখার জায়গা (শুধু Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>ইনস্টলেশনের গন্তব্যের ধরন নির্বাচন করুন</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>ধরন(&amp;T):</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>যে ড্রাইভে ইনস্টল করবেন সেটি নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>ড্রাইভ(&amp;V):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>প্রস্থান</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>১. ফাইল ডাউনলোড</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>২. ফাইল এক্সট্র্যাক্ট ও কপি</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>৩. বুটলোডার ইনস্টল</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>৪. ইনস্টলেশন সম্পন্ন</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>আনইনস্টল ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>%1 পুনরুদ্ধার করা যায়নি। আবার চেষ্টা করতে %2 পুনরায় চালু করুন।</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>আনইনস্টল সম্পন্ন</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 আনইনস্টল করা হয়েছে।</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>root হিসেবে চালাতে হবে</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 অবশ্যই root হিসেবে চালাতে হবে। এটি বন্ধ করে নিচের যেকোনো একটি কমান্ড দিয়ে আবার চালান:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;অথবা:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 আনইনস্টলার</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 বর্তমানে ইনস্টল করা আছে। বর্তমান সংস্করণটি সরাবেন?</translation>
    </message>
</context>
</TS>
