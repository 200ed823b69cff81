<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>ファイルシステムを同期しています</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>再起動後、BIOS のブートメニューで USB からの起動を選択してください。%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>再起動後、メニューから Stickforge の項目を選択して起動してください。%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>永続領域を設定しています</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>%1 をフォーマットできませんでした。</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>フォルダー %1 がないため、このシステムには項目を追加できる grub メニューがありません。</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>%1 に項目を追加しても、パーティション %2 を見つける手段がありません。</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>%1 の grub を設定しています</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>%1 の grub2 を設定しています</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>%1 に syslinux をインストールしています</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>%1 に extlinux をインストールしています</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>%1 にブートローダーをインストールできませんでした。</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>パーティション %1 をアクティブに設定できませんでした。</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>%1 のマスターブートレコードを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>%1 内のカーネルファイルを探しています</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>%1 内の initrd ファイルを探しています</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>%1 からカーネルファイルをコピーしています</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>%1 から initrd ファイルをコピーしています</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>ブートローダーの設定を展開しています</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>%1 には、このインストール先から起動できるものが含まれていません。</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>%1 を %2 に展開できませんでした。</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>ファイルを展開しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;アーカイブ:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;転送元:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;転送先:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;展開済み:&lt;/b&gt; 0 / %1 ファイル</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;転送元:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;転送先:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;展開済み:&lt;/b&gt; %1 / %2 ファイル</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>%1 はディスクイメージではないか、破損しているか、または空です。</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>%1 には、インストール先の外を指すパスが含まれています: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>%1 はアーカイブの入れ子が深すぎます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;圧縮された ISO を展開中:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>%1 を %2 にコピーできませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>インストールに失敗しました: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB ドライブ</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 はマウントされていません</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>%1 は GUID パーティションテーブルを使用しています。起動可能にできるのは MBR ディスクだけです。</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>フロッピー</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*重要* 再起動後、エラーメッセージはすべて無視し、CD を求められたら「戻る」を選択してください。次にメインメニューで &apos;Start Installation&apos; を選択し、インストール元に &apos;Network&apos;、プロトコルに &apos;HTTP&apos; を選び、サーバーを尋ねられたら &apos;%1&apos;、フォルダーを尋ねられたら &apos;%2&apos; と入力してください。</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*重要* 再起動する前に、Debian のインストール用 ISO ファイルをハードディスクまたは USB ドライブのルートディレクトリに置いてください。ファイルは %1 から入手できます</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*重要* 再起動する前に、Ubuntu の alternate 版 (デスクトップ版ではありません) のインストール用 ISO ファイルをハードディスクまたは USB ドライブのルートディレクトリに置いてください。ファイルは %1 から入手できます</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>ファイルをダウンロードしています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;ダウンロード済み:&lt;/b&gt; 0 バイト</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>%3 から %1 %2 をダウンロードできませんでした。ウェブサイトから ISO ファイルを直接ダウンロードし、「ディスクイメージ」で指定してみてください。</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; を検索しています</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt; で %1/%2 件が一致</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>すべてはい(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>すべていいえ(&amp;O)</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 が見つかりません</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 が見つかりません。これは、%2インストールモードで必要です。
&quot;%3&quot; パッケージ、またはお使いのディストリビューションの同等のパッケージをインストールしてください。</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>ハードディスク</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>ファイルをコピーしています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;コピー済み:&lt;/b&gt; 0 バイト</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 の空き容量が足りません。インストールを中止しますか?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>ディレクトリ %1 の空き容量が足りません。インストールを中止するには「はい」、このエラーを無視して続行を試みるには「いいえ」、容量不足のエラーをすべて無視するには「すべていいえ」を押してください。</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 は既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>ファイル %1 は既に存在します。上書きして今後は確認しない場合は「すべてはい」、ファイルごとに確認して上書きする場合は「はい」、既存のファイルを残す場合は「いいえ」を押してください。よくわからない場合は「すべてはい」を押してください。</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== バージョンを選択 ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt; (愛称 Pansticker) へようこそ。使い方:&lt;ol&gt;&lt;li&gt;ダウンロードするディストリビューションとバージョンを上の一覧から選択するか、読み込むファイルを下で直接指定します。&lt;/li&gt;&lt;li&gt;インストールの種類を選択し、OK を押してインストールを開始します。&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;ホームページ:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;説明:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;インストール時の注意:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== ディストリビューションを選択 ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>ディスクイメージファイルを開く</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>カーネルファイルを開く</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>initrd ファイルを開く</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>ブートローダーの設定ファイルを開く</translation>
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
        <translation>USB メモリを挿入してください</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB メモリが見つかりませんでした。既に挿入している場合は、FAT32 でフォーマットし直してみてください。</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>先に USB ドライブ %1 をマウントポイントにマウントする必要があります。ほとんどのディストリビューションでは、USB ドライブを抜いて挿し直すと自動的にマウントされます。</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>ディストリビューションを選択してください</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>読み込むディストリビューションを選択する必要があります。</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>ディスクイメージファイルを選択してください</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>読み込むディスクイメージファイルを選択する必要があります。</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>ディスクイメージファイルが見つかりません</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>指定されたディスクイメージファイル %1 は存在しません。</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>カーネルや initrd のファイルを選択してください</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>読み込むカーネルファイルと initrd ファイルの一方または両方を選択する必要があります。</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>カーネルファイルが見つかりません</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>指定されたカーネルファイル %1 は存在しません。</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>initrd ファイルが見つかりません</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>指定された initrd ファイル %1 は存在しません。</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(実行中)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(完了)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;転送元:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;転送先:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;ダウンロード済み:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;コピー済み:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>両方の</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB 永続化</translation>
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
        <translation>対応ディストリビューションの一覧から選択します</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>ディストリビューション(&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>ディストリビューションのバージョンを選択します</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>読み込むディスクイメージファイルを指定します</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>ディスクイメージ(&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>読み込むカーネルと initrd を手動で指定します</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>カスタム(&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>ディスクイメージの種類を選択します</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>読み込むカーネルファイルを指定します</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>カーネル(&amp;K):</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>カーネルに渡すパラメーターとオプションを指定します</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>オプション(&amp;O):</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>読み込むフロッピー/ハードディスクイメージ、または CD イメージ (ISO) ファイルを指定します</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>カーネルファイルを選択します</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>読み込む initrd ファイルを指定します</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Initrd(&amp;R):</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>ディスクイメージファイルを選択します</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>initrd ファイルを選択します</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>syslinux.cfg または isolinux.cfg ファイルを選択します</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>再起動後も保持されるユーザーファイル用に確保する容量です。Ubuntu とその派生版の LiveUSB でのみ有効です。ドライブの容量を超える値を指定すると、利用できる最大の容量が使われます。</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>再起動後もファイルを保持する容量 (Ubuntu のみ):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>インストール先の種類を選択します</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>種類(&amp;T):</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>インストール先のドライブを選択します</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>ドライブ(&amp;V):</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. ファイルのダウンロード</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. ファイルの展開とコピー</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. ブートローダーのインストール</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. インストール完了</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>アンインストール失敗</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>%1 を復元できませんでした。再試行するには %2 をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>アンインストール完了</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 をアンインストールしました。</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>root 権限が必要です</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 は root として実行する必要があります。いったん終了し、次のいずれかで実行し直してください:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;または:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 アンインストーラー</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 は既にインストールされています。既存のバージョンを削除しますか?</translation>
    </message>
</context>
</TS>
