<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml" sourcelanguage="en">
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
        <translation>ഫയൽ സിസ്റ്റങ്ങൾ സമന്വയിപ്പിക്കുന്നു</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>റീബൂട്ട് ചെയ്ത ശേഷം BIOS ബൂട്ട് മെനുവിൽ USB ബൂട്ട് ഓപ്ഷൻ തിരഞ്ഞെടുക്കുക.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Stickforge menu entry to boot.%1</source>
        <translation>റീബൂട്ട് ചെയ്ത ശേഷം, ബൂട്ട് ചെയ്യാൻ മെനുവിൽ നിന്ന് Stickforge തിരഞ്ഞെടുക്കുക.%1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>സ്ഥിര സംഭരണം സജ്ജമാക്കുന്നു</translation>
    </message>
    <message>
        <source>%1 could not be formatted.</source>
        <translation>%1 ഫോർമാറ്റ് ചെയ്യാനായില്ല.</translation>
    </message>
    <message>
        <source>There is no folder %1, so this system has no grub menu to add to.</source>
        <translation>%1 എന്ന ഫോൾഡർ ഇല്ല, അതിനാൽ എൻട്രി ചേർക്കാൻ ഈ സിസ്റ്റത്തിൽ grub മെനു ഇല്ല.</translation>
    </message>
    <message>
        <source>An entry in %1 would have no way to find the partition %2.</source>
        <translation>%1-ലെ ഒരു എൻട്രിക്ക് %2 എന്ന പാർട്ടീഷൻ കണ്ടെത്താൻ മാർഗമുണ്ടാകില്ല.</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>%1-ൽ grub ക്രമീകരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>%1-ൽ grub2 ക്രമീകരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>%1-ൽ syslinux ഇൻസ്റ്റാൾ ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>%1-ൽ extlinux ഇൻസ്റ്റാൾ ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>The bootloader could not be installed on %1.</source>
        <translation>%1-ൽ ബൂട്ട് ലോഡർ ഇൻസ്റ്റാൾ ചെയ്യാനായില്ല.</translation>
    </message>
    <message>
        <source>The partition %1 could not be marked active.</source>
        <translation>%1 എന്ന പാർട്ടീഷൻ സജീവമെന്ന് അടയാളപ്പെടുത്താനായില്ല.</translation>
    </message>
    <message>
        <source>The master boot record of %1 could not be written.</source>
        <translation>%1-ന്റെ മാസ്റ്റർ ബൂട്ട് റെക്കോർഡ് എഴുതാനായില്ല.</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>%1-ൽ കേർണൽ ഫയൽ തിരയുന്നു</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>%1-ൽ initrd ഫയൽ തിരയുന്നു</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>%1-ൽ നിന്ന് കേർണൽ ഫയൽ പകർത്തുന്നു</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>%1-ൽ നിന്ന് initrd ഫയൽ പകർത്തുന്നു</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>ബൂട്ട് ലോഡർ ക്രമീകരണം പുറത്തെടുക്കുന്നു</translation>
    </message>
    <message>
        <source>%1 holds nothing that can be booted from this target.</source>
        <translation>ഈ ലക്ഷ്യസ്ഥാനത്തുനിന്ന് ബൂട്ട് ചെയ്യാവുന്ന ഒന്നും %1-ൽ ഇല്ല.</translation>
    </message>
    <message>
        <source>%1 could not be extracted to %2.</source>
        <translation>%1 എന്നത് %2-ലേക്ക് പുറത്തെടുക്കാനായില്ല.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>ഫയലുകൾ പുറത്തെടുക്കുന്നു, ദയവായി കാത്തിരിക്കുക...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ആർക്കൈവ്:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;ഉറവിടം:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;ലക്ഷ്യസ്ഥാനം:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;പുറത്തെടുത്തത്:&lt;/b&gt; %1 ഫയലുകളിൽ 0</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;ഉറവിടം:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;ലക്ഷ്യസ്ഥാനം:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;പുറത്തെടുത്തത്:&lt;/b&gt; %2 ഫയലുകളിൽ %1</translation>
    </message>
    <message>
        <source>%1 is not a disk image, or is damaged or empty.</source>
        <translation>%1 ഒരു ഡിസ്ക് ഇമേജല്ല, അല്ലെങ്കിൽ അത് കേടായതോ ശൂന്യമോ ആണ്.</translation>
    </message>
    <message>
        <source>%1 holds a path that leads out of the target: %2</source>
        <translation>ലക്ഷ്യസ്ഥാനത്തിന് പുറത്തേക്ക് നയിക്കുന്ന ഒരു പാത %1-ൽ ഉണ്ട്: %2</translation>
    </message>
    <message>
        <source>%1 is wrapped in too many archives.</source>
        <translation>%1 വളരെയധികം ആർക്കൈവുകൾക്കുള്ളിൽ പൊതിഞ്ഞിരിക്കുന്നു.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;കംപ്രസ് ചെയ്ത ISO പുറത്തെടുക്കുന്നു:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 എഴുതാനായില്ല.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>%1 എന്നത് %2-ലേക്ക് പകർത്താനായില്ല.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 നീക്കം ചെയ്യാനായില്ല.</translation>
    </message>
    <message>
        <source>Installation failed: %1</source>
        <translation>ഇൻസ്റ്റലേഷൻ പരാജയപ്പെട്ടു: %1</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB ഡ്രൈവ്</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 മൗണ്ട് ചെയ്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>%1 has a GUID partition table. Only MBR disks can be made bootable.</source>
        <translation>%1-ൽ GUID പാർട്ടീഷൻ ടേബിളാണുള്ളത്. MBR ഡിസ്കുകൾ മാത്രമേ ബൂട്ട് ചെയ്യാവുന്നതാക്കാൻ കഴിയൂ.</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>ഫ്ലോപ്പി</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation>
*പ്രധാനം* റീബൂട്ട് ചെയ്ത ശേഷം പിശക് സന്ദേശങ്ങൾ അവഗണിക്കുക, CD ആവശ്യപ്പെട്ടാൽ പിന്നോട്ട് പോകാനുള്ള ഓപ്ഷൻ തിരഞ്ഞെടുക്കുക. തുടർന്ന് പ്രധാന മെനുവിൽ പോയി &apos;Start Installation&apos; തിരഞ്ഞെടുക്കുക, ഉറവിടമായി &apos;Network&apos;, പ്രോട്ടോക്കോളായി &apos;HTTP&apos; എന്നിവ തിരഞ്ഞെടുക്കുക, സെർവർ ചോദിക്കുമ്പോൾ &apos;%1&apos; എന്നും ഫോൾഡർ ചോദിക്കുമ്പോൾ &apos;%2&apos; എന്നും നൽകുക.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*പ്രധാനം* റീബൂട്ട് ചെയ്യുന്നതിന് മുമ്പ്, ഹാർഡ് ഡ്രൈവിന്റെയോ USB ഡ്രൈവിന്റെയോ റൂട്ട് ഡയറക്ടറിയിൽ ഒരു Debian ഇൻസ്റ്റലേഷൻ ISO ഫയൽ വയ്ക്കുക. ഇവ ഇവിടെ ലഭിക്കും: %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation>
*പ്രധാനം* റീബൂട്ട് ചെയ്യുന്നതിന് മുമ്പ്, ഹാർഡ് ഡ്രൈവിന്റെയോ USB ഡ്രൈവിന്റെയോ റൂട്ട് ഡയറക്ടറിയിൽ ഒരു Ubuntu alternate (ഡെസ്ക്ടോപ്പ് അല്ല) ഇൻസ്റ്റലേഷൻ ISO ഫയൽ വയ്ക്കുക. ഇവ ഇവിടെ ലഭിക്കും: %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>ഫയലുകൾ ഡൗൺലോഡ് ചെയ്യുന്നു, ദയവായി കാത്തിരിക്കുക...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;ഡൗൺലോഡ് ചെയ്തത്:&lt;/b&gt; 0 ബൈറ്റ്</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>%3-ൽ നിന്ന് %1 %2 ഡൗൺലോഡ് ചെയ്യാനായില്ല. വെബ്സൈറ്റിൽ നിന്ന് ISO ഫയൽ നേരിട്ട് ഡൗൺലോഡ് ചെയ്ത് &apos;ഡിസ്ക് ഇമേജ്&apos; ഓപ്ഷൻ വഴി നൽകി നോക്കുക.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;-ൽ തിരയുന്നു</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;-ൽ %1/%2 പൊരുത്തങ്ങൾ</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>അതെ(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>എല്ലാത്തിനും അതെ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>വേണ്ട(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>ഒന്നിനും വേണ്ട(&amp;O)</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 കണ്ടെത്തിയില്ല. %2 ഇൻസ്റ്റലേഷൻ രീതിക്ക് ഇത് ആവശ്യമാണ്.
&quot;%3&quot; പാക്കേജോ നിങ്ങളുടെ വിതരണത്തിലെ തത്തുല്യമായതോ ഇൻസ്റ്റാൾ ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>ഹാർഡ് ഡിസ്ക്</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>ഫയൽ പകർത്തുന്നു, ദയവായി കാത്തിരിക്കുക...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;പകർത്തിയത്:&lt;/b&gt; 0 ബൈറ്റ്</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1-ൽ സ്ഥലമില്ല, ഇൻസ്റ്റലേഷൻ നിർത്തണോ?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>%1 എന്ന ഡയറക്ടറിയിൽ സ്ഥലമില്ല. ഇൻസ്റ്റലേഷൻ നിർത്താൻ &apos;അതെ&apos; എന്നതും, ഈ പിശക് അവഗണിച്ച് ഇൻസ്റ്റലേഷൻ തുടരാൻ ശ്രമിക്കുന്നതിന് &apos;വേണ്ട&apos; എന്നതും, സ്ഥലമില്ലെന്ന എല്ലാ പിശകുകളും അവഗണിക്കാൻ &apos;ഒന്നിനും വേണ്ട&apos; എന്നതും അമർത്തുക.</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 നിലവിലുണ്ട്, മാറ്റിയെഴുതണോ?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>%1 എന്ന ഫയൽ നിലവിലുണ്ട്. ഇനി ചോദിക്കാതെ മാറ്റിയെഴുതാൻ &apos;എല്ലാത്തിനും അതെ&apos; എന്നതും, ഫയലുകൾ ഓരോന്നായി മാറ്റിയെഴുതാൻ &apos;അതെ&apos; എന്നതും, നിലവിലുള്ള പതിപ്പ് നിലനിർത്താൻ &apos;വേണ്ട&apos; എന്നതും അമർത്തുക. സംശയമുണ്ടെങ്കിൽ &apos;എല്ലാത്തിനും അതെ&apos; അമർത്തുക.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== പതിപ്പ് തിരഞ്ഞെടുക്കുക ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;, the Pansticker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Pansticker എന്നറിയപ്പെടുന്ന &lt;a href=&quot;https://stickforge.example/&quot;&gt;Stickforge&lt;/a&gt;-ലേക്ക് സ്വാഗതം. ഉപയോഗരീതി:&lt;ol&gt;&lt;li&gt;മുകളിലെ പട്ടികയിൽ നിന്ന് ഡൗൺലോഡ് ചെയ്യേണ്ട വിതരണവും പതിപ്പും തിരഞ്ഞെടുക്കുക, അല്ലെങ്കിൽ ലോഡ് ചെയ്യേണ്ട ഫയലുകൾ താഴെ നേരിട്ട് നൽകുക.&lt;/li&gt;&lt;li&gt;ഇൻസ്റ്റലേഷൻ തരം തിരഞ്ഞെടുത്ത ശേഷം, ഇൻസ്റ്റലേഷൻ തുടങ്ങാൻ &apos;ശരി&apos; അമർത്തുക.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;ഹോംപേജ്:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;വിവരണം:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ഇൻസ്റ്റലേഷൻ കുറിപ്പുകൾ:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== വിതരണം തിരഞ്ഞെടുക്കുക ==</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>എല്ലാ ഫയലുകളും</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>ഡിസ്ക് ഇമേജ് ഫയൽ തുറക്കുക</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>കേർണൽ ഫയൽ തുറക്കുക</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>എല്ലാ ഫയലുകളും (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>initrd ഫയൽ തുറക്കുക</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>ബൂട്ട് ലോഡർ ക്രമീകരണ ഫയൽ തുറക്കുക</translation>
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
        <translation>ഒരു USB ഫ്ലാഷ് ഡ്രൈവ് ഘടിപ്പിക്കുക</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB ഫ്ലാഷ് ഡ്രൈവുകളൊന്നും കണ്ടെത്തിയില്ല. USB ഡ്രൈവ് ഇതിനകം ഘടിപ്പിച്ചിട്ടുണ്ടെങ്കിൽ, അത് FAT32 ആയി വീണ്ടും ഫോർമാറ്റ് ചെയ്തു നോക്കുക.</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>ആദ്യം %1 എന്ന USB ഡ്രൈവ് ഒരു മൗണ്ട് പോയിന്റിൽ മൗണ്ട് ചെയ്യണം. USB ഡ്രൈവ് ഊരി വീണ്ടും ഘടിപ്പിച്ചാൽ മിക്ക വിതരണങ്ങളും ഇത് സ്വയം ചെയ്യും.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>ഒരു വിതരണം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>ലോഡ് ചെയ്യാൻ ഒരു വിതരണം തിരഞ്ഞെടുക്കണം.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>ഒരു ഡിസ്ക് ഇമേജ് ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>ലോഡ് ചെയ്യാൻ ഒരു ഡിസ്ക് ഇമേജ് ഫയൽ തിരഞ്ഞെടുക്കണം.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>ഡിസ്ക് ഇമേജ് ഫയൽ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>നൽകിയ ഡിസ്ക് ഇമേജ് ഫയൽ %1 നിലവിലില്ല.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>കേർണൽ ഫയലോ initrd ഫയലോ രണ്ടുമോ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>ലോഡ് ചെയ്യാൻ കേർണൽ ഫയലോ initrd ഫയലോ രണ്ടുമോ തിരഞ്ഞെടുക്കണം.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>കേർണൽ ഫയൽ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>നൽകിയ കേർണൽ ഫയൽ %1 നിലവിലില്ല.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>initrd ഫയൽ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>നൽകിയ initrd ഫയൽ %1 നിലവിലില്ല.</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(നടക്കുന്നു)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(പൂർത്തിയായി)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;ഉറവിടം:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ലക്ഷ്യസ്ഥാനം:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;ഡൗൺലോഡ് ചെയ്തത്:&lt;/b&gt; %2-ൽ %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;പകർത്തിയത്:&lt;/b&gt; %2-ൽ %1</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Completes &quot;This is required for %2 install mode&quot;, when both modes need the program.</extracomment>
        <translation>ഏതൊരു</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB സ്ഥിര സംഭരണം</translation>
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
        <translation>പിന്തുണയുള്ള വിതരണങ്ങളുടെ പട്ടികയിൽ നിന്ന് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>വിതരണം(&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>വിതരണത്തിന്റെ പതിപ്പ് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>ലോഡ് ചെയ്യേണ്ട ഡിസ്ക് ഇമേജ് ഫയൽ നൽകുക</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>ഡിസ്ക് ഇമേജ്(&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>ലോഡ് ചെയ്യേണ്ട കേർണലും initrd-യും നേരിട്ട് നൽകുക</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>ഇഷ്ടാനുസൃതം(&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>ഡിസ്ക് ഇമേജിന്റെ തരം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>ലോഡ് ചെയ്യേണ്ട കേർണൽ ഫയൽ നൽകുക</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>കേർണൽ(&amp;K):</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>കേർണലിന് കൈമാറേണ്ട പരാമീറ്ററുകളും ഓപ്ഷനുകളും നൽകുക</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>ഓപ്ഷനുകൾ(&amp;O):</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>ലോഡ് ചെയ്യേണ്ട ഫ്ലോപ്പി/ഹാർഡ് ഡിസ്ക് ഇമേജ് അല്ലെങ്കിൽ CD ഇമേജ് (ISO) ഫയൽ നൽകുക</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>കേർണൽ ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>ലോഡ് ചെയ്യേണ്ട initrd ഫയൽ നൽകുക</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Initrd(&amp;R):</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>ഡിസ്ക് ഇമേജ് ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>initrd ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>syslinux.cfg അല്ലെങ്കിൽ isolinux.cfg ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>റീബൂട്ടിന് ശേഷവും നിലനിൽക്കുന്ന ഉപയോക്തൃ ഫയലുകൾക്കായി നീക്കിവയ്ക്കേണ്ട സ്ഥലം. Ubuntu-വിന്റെയും അതിനെ അടിസ്ഥാനമാക്കിയ വിതരണങ്ങളുടെയും LiveUSB-കളിൽ മാത്രമേ പ്രവർത്തിക്കൂ. മൂല്യം ഡ്രൈവിന്റെ ശേഷിയിലും കൂടുതലാണെങ്കിൽ ലഭ്യമായ പരമാവധി സ്ഥലം ഉപയോഗിക്കും.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>റീബൂട്ടിലും ഫയലുകൾ നിലനിർത്താനുള്ള സ്ഥലം (Ubuntu മാത്രം):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>ഇൻസ്റ്റലേഷൻ ലക്ഷ്യസ്ഥാനത്തിന്റെ തരം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>തരം(&amp;T):</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>ഏത് ഡ്രൈവിൽ ഇൻസ്റ്റാൾ ചെയ്യണമെന്ന് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>ഡ്രൈവ്(&amp;V):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>പുറത്തുകടക്കുക</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. ഫയലുകൾ ഡൗൺലോഡ് ചെയ്യൽ</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. ഫയലുകൾ പുറത്തെടുക്കലും പകർത്തലും</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. ബൂട്ട് ലോഡർ ഇൻസ്റ്റാൾ ചെയ്യൽ</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. ഇൻസ്റ്റലേഷൻ പൂർത്തിയായി</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Uninstallation Failed</source>
        <translation>അൺഇൻസ്റ്റലേഷൻ പരാജയപ്പെട്ടു</translation>
    </message>
    <message>
        <source>%1 could not be restored. Start %2 again to retry.</source>
        <translation>%1 പുനഃസ്ഥാപിക്കാനായില്ല. വീണ്ടും ശ്രമിക്കാൻ %2 ഒന്നുകൂടി തുറക്കുക.</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>അൺഇൻസ്റ്റലേഷൻ പൂർത്തിയായി</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 അൺഇൻസ്റ്റാൾ ചെയ്തു.</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>root ആയി പ്രവർത്തിപ്പിക്കണം</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 root ആയി പ്രവർത്തിപ്പിക്കണം. ഇത് അടച്ച ശേഷം ഇവയിലൊന്ന് ഉപയോഗിച്ച് വീണ്ടും പ്രവർത്തിപ്പിക്കുക:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;അല്ലെങ്കിൽ:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 അൺഇൻസ്റ്റാളർ</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 നിലവിൽ ഇൻസ്റ്റാൾ ചെയ്തിട്ടുണ്ട്. നിലവിലുള്ള പതിപ്പ് നീക്കം ചെയ്യണോ?</translation>
    </message>
</context>
</TS>
