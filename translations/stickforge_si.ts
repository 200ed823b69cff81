<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="si" sourcelanguage="en">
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
        <translation>ගොනු පද්ධති සමමුහූර්ත කරමින්</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>නැවත ආරම්භ කළ පසු, BIOS ඇරඹුම් මෙනුවෙන් USB ඇරඹුම් විකල්පය තෝරන්න.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>නැවත ආරම්භ කළ පසු, ඇරඹීමට මෙනුවෙන් Stickforge තෝරන්න.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>ස්ථිර ආචයනය සකසමින්</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>%1 ෆෝමැට් කිරීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>%1 නමින් බහාලුමක් නැති බැවින්, ඇතුළත් කිරීමක් එක් කිරීමට මෙම පද්ධතියේ grub මෙනුවක් නැත.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>%1 හි ඇතුළත් කිරීමකට %2 පංගුව සොයා ගැනීමට ක්‍රමයක් නොතිබෙනු ඇත.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>%1 මත grub වින්‍යාස කරමින්</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>%1 මත grub2 වින්‍යාස කරමින්</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>%1 වෙත syslinux ස්ථාපනය කරමින්</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>%1 වෙත extlinux ස්ථාපනය කරමින්</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>%1 මත බූට් ලෝඩරය ස්ථාපනය කිරීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>%1 පංගුව සක්‍රිය ලෙස සලකුණු කිරීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>%1 හි ප්‍රධාන ඇරඹුම් වාර්තාව ලිවීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>%1 තුළ කර්නල් ගොනුව සොයමින්</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>%1 තුළ initrd ගොනුව සොයමින්</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>%1 වෙතින් කර්නල් ගොනුව පිටපත් කරමින්</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>%1 වෙතින් initrd ගොනුව පිටපත් කරමින්</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>බූට් ලෝඩර වින්‍යාසය උපුටා ගනිමින්</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>මෙම ඉලක්කයෙන් ඇරඹිය හැකි කිසිවක් %1 තුළ නැත.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>%1 ගොනුව %2 වෙත උපුටා ගැනීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>ගොනු උපුටා ගනිමින්, කරුණාකර රැඳී සිටින්න...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;සංරක්ෂිතය:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;මූලාශ්‍රය:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;ගමනාන්තය:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;උපුටා ගත්:&lt;/b&gt; ගොනු %1 න් 0</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;මූලාශ්‍රය:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;ගමනාන්තය:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;උපුටා ගත්:&lt;/b&gt; ගොනු %2 න් %1</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>%1 තැටි අනුරුවක් නොවේ, නැතහොත් එය හානි වූ හෝ හිස් එකකි.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>ඉලක්කයෙන් පිටතට යොමු වන මාර්ගයක් %1 තුළ ඇත: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>%1 පමණට වඩා සංරක්ෂිත ගණනක් තුළ අසුරා ඇත.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;සම්පීඩිත ISO ගොනුව උපුටා ගනිමින්:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 ලිවීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>%1 ගොනුව %2 වෙත පිටපත් කිරීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 ඉවත් කිරීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>ස්ථාපනය අසාර්ථක විය: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB ධාවකය</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 මවුන්ට් කර නැත</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>%1 හි ඇත්තේ GUID පංගු වගුවකි. ඇරඹිය හැකි ලෙස සැකසිය හැක්කේ MBR තැටි පමණි.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>නම්‍ය තැටිය</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*වැදගත්* නැවත ආරම්භ කළ පසු, දෝෂ පණිවිඩ නොසලකා හරින්න, CD තැටියක් ඉල්ලුවහොත් ආපසු යාම තෝරන්න. ඉන්පසු ප්‍රධාන මෙනුවට ගොස් &apos;Start Installation&apos; විකල්පය තෝරන්න, මූලාශ්‍රය ලෙස &apos;Network&apos; ද ප්‍රොටෝකෝලය ලෙස &apos;HTTP&apos; ද තෝරන්න, සේවාදායකය විමසූ විට &apos;%1&apos; ද බහාලුම විමසූ විට &apos;%2&apos; ද ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*වැදගත්* නැවත ආරම්භ කිරීමට පෙර, ඔබේ දෘඪ තැටියේ හෝ USB ධාවකයේ මූල නාමාවලියේ Debian ස්ථාපන ISO ගොනුවක් තබන්න. ඒවා මෙතැනින් ලබා ගත හැක: %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*වැදගත්* නැවත ආරම්භ කිරීමට පෙර, ඔබේ දෘඪ තැටියේ හෝ USB ධාවකයේ මූල නාමාවලියේ Ubuntu alternate (ඩෙස්ක්ටොප් නොවන) ස්ථාපන ISO ගොනුවක් තබන්න. ඒවා මෙතැනින් ලබා ගත හැක: %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>ගොනු බාගනිමින්, කරුණාකර රැඳී සිටින්න...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;බාගත්:&lt;/b&gt; බයිට් 0</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>%3 වෙතින් %1 %2 බාගැනීම අසාර්ථක විය. කරුණාකර ISO ගොනුව වෙබ් අඩවියෙන් කෙලින්ම බාගෙන &apos;තැටි අනුරුව&apos; විකල්පය හරහා ලබා දීමට උත්සාහ කරන්න.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; තුළ සොයමින්</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt; තුළ ගැළපීම් %1/%2</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ඔව්(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>සියල්ලට ඔව්(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>නැහැ(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>සියල්ලට නැහැ(&amp;O)</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 හමු නොවීය</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 හමු නොවීය. %2 ස්ථාපන ප්‍රකාරය සඳහා මෙය අවශ්‍ය වේ.
&quot;%3&quot; පැකේජය හෝ ඔබේ බෙදාහැරීමේ ඊට සමාන පැකේජය ස්ථාපනය කරන්න.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>දෘඪ තැටිය</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>ගොනුව පිටපත් කරමින්, කරුණාකර රැඳී සිටින්න...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;පිටපත් කළ:&lt;/b&gt; බයිට් 0</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 හි ඉඩ අවසන්, ස්ථාපනය නවත්වන්නද?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>%1 නාමාවලියේ ඉඩ අවසන් වී ඇත. ස්ථාපනය නැවැත්වීමට &apos;ඔව්&apos; ද, මෙම දෝෂය නොසලකා ස්ථාපනය දිගටම කිරීමට උත්සාහ කිරීමට &apos;නැහැ&apos; ද, ඉඩ මදි වීමේ සියලු දෝෂ නොසලකා හැරීමට &apos;සියල්ලට නැහැ&apos; ද ඔබන්න.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 දැනටමත් පවතී, උඩින් ලියන්නද?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>%1 ගොනුව දැනටමත් පවතී. නැවත නොවිමසා උඩින් ලිවීමට &apos;සියල්ලට ඔව්&apos; ද, ගොනු එකින් එක උඩින් ලිවීමට &apos;ඔව්&apos; ද, පවතින අනුවාදය තබා ගැනීමට &apos;නැහැ&apos; ද ඔබන්න. සැකයක් ඇත්නම් &apos;සියල්ලට ඔව්&apos; ඔබන්න.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== අනුවාදය තෝරන්න ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt; හෙවත් Pansticker වෙත සාදරයෙන් පිළිගනිමු. භාවිතය:&lt;ol&gt;&lt;li&gt;ඉහත ලැයිස්තුවෙන් බාගැනීමට බෙදාහැරීමක් සහ අනුවාදයක් තෝරන්න, නැතහොත් පූරණය කළ යුතු ගොනු පහතින් ඔබම සඳහන් කරන්න.&lt;/li&gt;&lt;li&gt;ස්ථාපන වර්ගයක් තෝරා, ස්ථාපනය ඇරඹීමට &apos;හරි&apos; ඔබන්න.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;මුල් පිටුව:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;විස්තරය:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ස්ථාපන සටහන්:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== බෙදාහැරීම තෝරන්න ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>සියලු ගොනු</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>තැටි අනුරූ ගොනුව විවෘත කරන්න</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>කර්නල් ගොනුව විවෘත කරන්න</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>සියලු ගොනු (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>initrd ගොනුව විවෘත කරන්න</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>බූට් ලෝඩර වින්‍යාස ගොනුව විවෘත කරන්න</translation>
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
        <translation>USB ෆ්ලෑෂ් ධාවකයක් සම්බන්ධ කරන්න</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB ෆ්ලෑෂ් ධාවක කිසිවක් හමු නොවීය. ඔබ දැනටමත් USB ධාවකයක් සම්බන්ධ කර ඇත්නම්, එය FAT32 ලෙස නැවත ෆෝමැට් කර බලන්න.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>ඔබ පළමුව %1 USB ධාවකය මවුන්ට් ස්ථානයකට මවුන්ට් කළ යුතුය. USB ධාවකය ගලවා නැවත සම්බන්ධ කළ විට බොහෝ බෙදාහැරීම් මෙය ස්වයංක්‍රීයව සිදු කරයි.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>බෙදාහැරීමක් තෝරන්න</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>පූරණය කිරීමට බෙදාහැරීමක් තේරිය යුතුය.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>තැටි අනුරූ ගොනුවක් තෝරන්න</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>පූරණය කිරීමට තැටි අනුරූ ගොනුවක් තේරිය යුතුය.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>තැටි අනුරූ ගොනුව හමු නොවීය</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>සඳහන් කළ %1 තැටි අනුරූ ගොනුව නොපවතී.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>කර්නල් සහ/හෝ initrd ගොනුවක් තෝරන්න</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>පූරණය කිරීමට කර්නල් සහ/හෝ initrd ගොනුවක් තේරිය යුතුය.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>කර්නල් ගොනුව හමු නොවීය</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>සඳහන් කළ %1 කර්නල් ගොනුව නොපවතී.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>initrd ගොනුව හමු නොවීය</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>සඳහන් කළ %1 initrd ගොනුව නොපවතී.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(සිදු වෙමින්)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(අවසන්)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;මූලාශ්‍රය:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ගමනාන්තය:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;බාගත්:&lt;/b&gt; %2 න් %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;පිටපත් කළ:&lt;/b&gt; %2 න් %1</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>ඕනෑම</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB ස්ථිර ආචයන</translation>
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
        <translation>සහාය දක්වන බෙදාහැරීම් ලැයිස්තුවෙන් තෝරන්න</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>බෙදාහැරීම(&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>බෙදාහැරීමේ අනුවාදය තෝරන්න</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>පූරණය කිරීමට තැටි අනුරූ ගොනුවක් සඳහන් කරන්න</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>තැටි අනුරුව(&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>පූරණය කිරීමට කර්නලයක් සහ initrd ගොනුවක් ඔබම සඳහන් කරන්න</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>අභිරුචි(&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>තැටි අනුරුවේ වර්ගය තෝරන්න</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>පූරණය කිරීමට කර්නල් ගොනුවක් සඳහන් කරන්න</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>කර්නලය(&amp;K):</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>කර්නලයට යැවිය යුතු පරාමිති සහ විකල්ප සඳහන් කරන්න</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>විකල්ප(&amp;O):</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>පූරණය කිරීමට නම්‍ය/දෘඪ තැටි අනුරූ හෝ CD අනුරූ (ISO) ගොනුවක් සඳහන් කරන්න</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>කර්නල් ගොනුව තෝරන්න</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>පූරණය කිරීමට initrd ගොනුවක් සඳහන් කරන්න</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Initrd(&amp;R):</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>තැටි අනුරූ ගොනුව තෝරන්න</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>initrd ගොනුව තෝරන්න</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>syslinux.cfg හෝ isolinux.cfg ගොනුව තෝරන්න</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>නැවත ආරම්භ කළ පසුවත් රැඳී පවතින පරිශීලක ගොනු සඳහා වෙන් කරන ඉඩ. Ubuntu සහ එය මත පදනම් වූ බෙදාහැරීම්වල LiveUSB සඳහා පමණක් ක්‍රියා කරයි. අගය ධාවකයේ ධාරිතාව ඉක්මවන්නේ නම්, පවතින උපරිම ඉඩ භාවිත කෙරේ.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>නැවත ඇරඹූ පසුත් ගොනු රඳවා ගැනීමට ඉඩ (Ubuntu පමණි):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>ස්ථාපන ඉලක්කයේ වර්ගය තෝරන්න</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>වර්ගය(&amp;T):</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>ස්ථාපනය කළ යුතු ඉලක්ක ධාවකය තෝරන්න</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>ධාවකය(&amp;V):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>හරි</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>පිටවන්න</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. ගොනු බාගැනීම</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. ගොනු උපුටා ගැනීම සහ පිටපත් කිරීම</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. බූට් ලෝඩරය ස්ථාපනය කිරීම</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. ස්ථාපනය සම්පූර්ණයි</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>අස්ථාපනය අසාර්ථක විය</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>%1 ප්‍රතිසාධනය කිරීමට නොහැකි විය. යළි උත්සාහ කිරීමට %2 නැවත අරඹන්න.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>අස්ථාපනය සම්පූර්ණයි</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 අස්ථාපනය කර ඇත.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>root ලෙස ධාවනය කළ යුතුය</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 root ලෙස ධාවනය කළ යුතුය. එය වසා, මේවායින් එකක් භාවිතයෙන් නැවත ධාවනය කරන්න:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;හෝ:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 අස්ථාපකය</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 දැනට ස්ථාපනය කර ඇත. පවතින අනුවාදය ඉවත් කරන්නද?</translation>
    </message>
</context>
</TS>
