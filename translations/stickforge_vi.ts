<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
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
        <translation>Đang đồng bộ các hệ thống tệp</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Sau khi khởi động lại, hãy chọn khởi động từ USB trong trình đơn khởi động của BIOS.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>Sau khi khởi động lại, hãy chọn mục Stickforge trong trình đơn để khởi động.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Đang thiết lập vùng lưu trữ lâu dài</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>Không thể định dạng %1.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>Không có thư mục %1, nên hệ thống này không có trình đơn grub để thêm mục vào.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>Mục khởi động trong %1 sẽ không có cách nào tìm được phân vùng %2.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Đang cấu hình grub trên %1</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Đang cấu hình grub2 trên %1</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Đang cài đặt syslinux vào %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Đang cài đặt extlinux vào %1</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>Không thể cài đặt trình nạp khởi động vào %1.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>Không thể đặt %1 làm phân vùng hoạt động.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>Không thể ghi bản ghi khởi động chính của %1.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Đang tìm tệp hạt nhân trong %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Đang tìm tệp initrd trong %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Đang sao chép tệp hạt nhân từ %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Đang sao chép tệp initrd từ %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Đang trích xuất cấu hình trình nạp khởi động</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>%1 không chứa gì có thể khởi động được từ ổ đích này.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>Không thể giải nén %1 vào %2.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Đang giải nén các tệp, vui lòng đợi...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Tệp nén:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nguồn:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Đích:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Đã giải nén:&lt;/b&gt; 0 trên %1 tệp</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Nguồn:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Đích:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Đã giải nén:&lt;/b&gt; %1 trên %2 tệp</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>%1 không phải là ảnh đĩa, hoặc bị hỏng hay rỗng.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>%1 chứa một đường dẫn trỏ ra ngoài vị trí đích: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>%1 bị lồng trong quá nhiều lớp tệp nén.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Đang giải nén tệp ISO được nén:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Không thể ghi %1.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>Không thể sao chép %1 vào %2.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Không thể xóa %1.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>Cài đặt thất bại: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Ổ USB</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 chưa được gắn kết</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>%1 dùng bảng phân vùng GUID. Chỉ có thể tạo đĩa khởi động từ đĩa MBR.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Đĩa mềm</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*QUAN TRỌNG* Sau khi khởi động lại, hãy bỏ qua mọi thông báo lỗi và chọn quay lại nếu được yêu cầu đĩa CD, sau đó vào trình đơn chính, chọn &apos;Start Installation&apos;, chọn nguồn là &apos;Network&apos;, chọn giao thức là &apos;HTTP&apos;, nhập &apos;%1&apos; khi được hỏi máy chủ và nhập &apos;%2&apos; khi được hỏi thư mục.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*QUAN TRỌNG* Trước khi khởi động lại, hãy đặt tệp ISO cài đặt Debian vào thư mục gốc của ổ cứng hoặc ổ USB. Có thể tải tệp này từ %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*QUAN TRỌNG* Trước khi khởi động lại, hãy đặt tệp ISO cài đặt Ubuntu bản alternate (không phải bản desktop) vào thư mục gốc của ổ cứng hoặc ổ USB. Có thể tải tệp này từ %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Đang tải các tệp xuống, vui lòng đợi...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Đã tải xuống:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Không tải được %1 %2 từ %3. Hãy thử tải tệp ISO trực tiếp từ trang web rồi chỉ định tệp đó bằng tùy chọn &apos;Ảnh đĩa&apos;.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Đang tìm trong &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Khớp %1/%2 mẫu trong &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Có</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Có cho &amp;tất cả</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Không</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Không ch&amp;o tất cả</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Không tìm thấy %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Không tìm thấy %1. Chương trình này cần cho chế độ cài đặt %2.
Hãy cài gói &quot;%3&quot; hoặc gói tương đương của bản phân phối bạn dùng.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Ổ cứng</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Đang sao chép tệp, vui lòng đợi...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Đã sao chép:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 đã hết dung lượng, hủy cài đặt?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Thư mục %1 đã hết dung lượng. Nhấn &apos;Có&apos; để hủy cài đặt, &apos;Không&apos; để bỏ qua lỗi này và thử cài đặt tiếp, hoặc &apos;Không cho tất cả&apos; để bỏ qua mọi lỗi hết dung lượng.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 đã tồn tại, ghi đè?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Tệp %1 đã tồn tại. Nhấn &apos;Có cho tất cả&apos; để ghi đè và không hỏi lại, &apos;Có&apos; để ghi đè từng tệp một, hoặc &apos;Không&apos; để giữ bản hiện có. Nếu không chắc, hãy nhấn &apos;Có cho tất cả&apos;.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Chọn phiên bản ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Chào mừng bạn đến với &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, còn gọi là Pansticker. Cách dùng:&lt;ol&gt;&lt;li&gt;Chọn bản phân phối và phiên bản cần tải xuống trong danh sách ở trên, hoặc tự chỉ định các tệp cần nạp ở dưới.&lt;/li&gt;&lt;li&gt;Chọn kiểu cài đặt rồi nhấn Đồng ý để bắt đầu cài đặt.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Trang chủ:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Mô tả:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Ghi chú cài đặt:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Chọn bản phân phối ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tất cả các tệp</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>Mở tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Mở tệp hạt nhân</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tất cả các tệp (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Mở tệp initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Mở tệp cấu hình trình nạp khởi động</translation>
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
        <translation>Hãy cắm ổ USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Không tìm thấy ổ USB nào. Nếu bạn đã cắm ổ USB, hãy thử định dạng lại ổ thành FAT32.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Trước tiên bạn phải gắn ổ USB %1 vào một điểm gắn kết. Hầu hết các bản phân phối sẽ tự làm việc này sau khi bạn rút ổ USB ra rồi cắm lại.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Chọn một bản phân phối</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Bạn phải chọn một bản phân phối để nạp.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Chọn một tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Bạn phải chọn một tệp ảnh đĩa để nạp.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Không tìm thấy tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Tệp ảnh đĩa đã chỉ định %1 không tồn tại.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Chọn tệp hạt nhân và/hoặc initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Bạn phải chọn tệp hạt nhân và/hoặc initrd để nạp.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Không tìm thấy tệp hạt nhân</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Tệp hạt nhân đã chỉ định %1 không tồn tại.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Không tìm thấy tệp initrd</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Tệp initrd đã chỉ định %1 không tồn tại.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(Đang thực hiện)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Xong)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Nguồn:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Đích:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Đã tải xuống:&lt;/b&gt; %1 trên %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Đã sao chép:&lt;/b&gt; %1 trên %2</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>bất kỳ</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB có lưu trữ lâu dài</translation>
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
        <translation>Chọn trong danh sách các bản phân phối được hỗ trợ</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Bản phân phối</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Chọn phiên bản của bản phân phối</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Chỉ định tệp ảnh đĩa cần nạp</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Ả&amp;nh đĩa</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Tự chỉ định hạt nhân và initrd cần nạp</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Tùy &amp;chỉnh</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Chọn kiểu ảnh đĩa</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Chỉ định tệp hạt nhân cần nạp</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Hạt nhân:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Chỉ định các tham số và tùy chọn truyền cho hạt nhân</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Tùy chọn:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Chỉ định tệp ảnh đĩa mềm/ổ cứng hoặc ảnh CD (ISO) cần nạp</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Chọn tệp hạt nhân</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Chỉ định tệp initrd cần nạp</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Chọn tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Chọn tệp initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Chọn tệp syslinux.cfg hoặc isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Dung lượng dành cho các tệp của người dùng được giữ lại qua các lần khởi động. Chỉ dùng được với LiveUSB của Ubuntu và các bản phái sinh. Nếu giá trị vượt quá dung lượng ổ đĩa, toàn bộ dung lượng còn trống sẽ được dùng.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Dung lượng giữ tệp qua các lần khởi động (chỉ Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Chọn kiểu đích cài đặt</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Kiểu:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Chọn ổ đĩa đích để cài đặt</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Ổ đĩ&amp;a:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Tải các tệp xuống</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Giải nén và sao chép các tệp</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Cài đặt trình nạp khởi động</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Cài đặt hoàn tất</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>Gỡ cài đặt thất bại</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>Không thể khôi phục %1. Hãy chạy lại %2 để thử lại.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Gỡ cài đặt hoàn tất</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Đã gỡ cài đặt %1.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>Phải chạy với quyền root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 phải được chạy với quyền root. Hãy đóng chương trình rồi chạy lại bằng lệnh:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;hoặc:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Trình gỡ cài đặt %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 hiện đã được cài đặt. Gỡ bỏ phiên bản hiện có?</translation>
    </message>
</context>
</TS>
