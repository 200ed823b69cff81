/*
 * Installs into, boots and removes from a host system that already has its own grub2 on a hard
 * disk. Each test builds a hostsystem, which partitions a loop disk, mounts it and writes boot
 * files, then runs the program inside that root and compares snapshots taken before and after.
 * Booting hands the same disk image to an emulated PC while the file systems stay mounted, so they
 * are made read-only meanwhile. The mount point, the /dev/sda nodes and the settings file are
 * fixed paths, so two host systems cannot exist at once.
 */
#include "tests/support/support.h"

namespace {

const QString settings = "/etc/xdg/Stickforge.conf";
const QString success = "exitstatus:success\n";
const QString failure = "exitstatus:installfailed\n";
// The lone Latin-1 byte, the carriage return and the missing final newline would all change if the
// file were decoded and written back as clean UTF-8 text. Snapshots compare hashes, so the
// uninstaller must restore these exact bytes.
const QByteArray hostconfig = "# caf\xe9\r\nserial\nterminal_input serial\nterminal_output serial\n  set timeout=5\n"
                              "menuentry 'Host' {\n echo HOST SYSTEM\n sleep 60\n}";

// Where /boot comes from. The second partition is mounted as /dev/sda2, except in
// separatebootbyuuid, where it is mounted under its loop device name, and in subvolume its folder
// /@boot is what gets mounted.
enum class layout { oneroot, separateboot, separatebootbyuuid, subvolume };

// Yields the start of a shell command, ending in a space, so that callers can append arguments.
// The tool runs with the libraries from its own tree rather than those of the test machine.
QString grubtool(const QString &name)
{
    return QString(R"(LD_LIBRARY_PATH="%1tree/lib/x86_64-linux-gnu" "%1tree/usr/bin/%2" )").arg(mediafolder, name);
}

// A copy that the host can reach. The checkout is not there: its path, such as /root, would add folders to the host.
QString copyforhost(const QString &path)
{
    const QString copy = newfolder() + QFileInfo(path).fileName();
    shell(R"(cp "$1" "$2")", {path, copy});
    return copy;
}

// A system on a disk of its own, which a real grub2 starts.
class hostsystem
{
public:
    explicit hostsystem(layout kind) : disk(makediskimage(",80M\n,40M"))
    {
        const bool separate = kind != layout::oneroot;
        const QString subvolume = kind == layout::subvolume ? "/@boot" : "";
        // Examples: oneroot gives (hd0,1)/boot/grub, separateboot gives (hd0,2)/grub and subvolume
        // gives (hd0,2)/@boot/grub.
        const QString prefix = separate ? "(hd0,2)" + subvolume + "/grub" : "(hd0,1)/boot/grub";
        // cp -a duplicates the device nodes, so /dev/sda1 and /dev/sda2 refer to the loop
        // partitions. The settings file goes first, lest a record from an earlier test survive.
        // Copying just 440 bytes of boot.img leaves the partition table behind them intact, and
        // core.img goes from sector 1 into the gap before the first partition, with the prefix
        // built in.
        shell(R"(rm -f /dev/sda? "$3"; for n in 1 2; do mkfs.ext4 -m 0 "$1p$n"; cp -a "$1p$n" /dev/sda$n; done
                 cd "$2tree/usr/lib/grub/i386-pc"; dd if=boot.img of="$1" bs=440 count=1 conv=notrunc
              )" + grubtool("grub-mkimage")
                  + R"(-d . -O i386-pc -p "$4" biosdisk part_msdos ext2 normal linux linux16 \
                 search serial terminal echo sleep -o /tmp/core.img
                 dd if=/tmp/core.img of="$1" bs=512 seek=1 conv=notrunc,fsync)",
              {disk.node, mediafolder, settings, prefix});
        shell(R"(mkdir -p "$1"; mount /dev/sda1 "$1"; mkdir "$1boot")", {root});
        // The partition is mounted in a temporary folder first because the bind mount needs an
        // existing folder as its source. With an empty subvolume that source is the top of the
        // file system. The bind mount stays valid after the temporary one is gone.
        if (separate)
            shell(R"(mount "$2" "$3"; mkdir -p "$3$4"; mount --bind "$3$4" "$1boot"; umount "$3")",
                  {root, kind == layout::separatebootbyuuid ? disk.partition(2) : "/dev/sda2", newfolder(), subvolume});

        writefile(config, hostconfig);
        // An unusual mode, so that the tests can tell whether the rewritten file and its backup
        // keep it.
        shell(R"(chmod 400 "$1")", {config});
        writefile(root + "boot/vmlinuz", "the host's kernel");
        // The layout without this file is the one in which the refusal test adds an empty menu.lst
        // itself.
        if (kind != layout::separatebootbyuuid)
            writefile(root + "boot/grub/menu.lst", "hiddenmenu\ntimeout 3\n\xff");
        // A run that does nothing, so that whatever inhost itself leaves in the root is there
        // before a test takes its first snapshot.
        runprogram({}, inside("true"));
    }

    // Recursive, because /boot may be a mount inside the root. The body runs before the members
    // are destroyed, so the disk is still attached here.
    ~hostsystem() { shell(R"(umount -R "$1")", {root}); }

    [[nodiscard]] QStringList inside(const QString &command) const { return {rigfolder + "inhost", root, command}; }

    [[nodiscard]] QString install(const QStringList &options) const
    {
        return runprogram(options + QStringList{"installtype=HDD", "autoinstall=y"}, inside(hostprogram));
    }

    // An empty title cancels.
    [[nodiscard]] bool uninstall(const QString &closingtitle = "Uninstallation Complete") const
    {
        // Started without options, the program has to offer the uninstaller by itself. The
        // conditions run in order and stop at the first window that fails to appear; true also
        // requires that nothing was printed.
        backgroundprocess process(rigfolder + "inhost", inside(hostprogram).mid(1));
        return xdisplay::press("^Stickforge Uninstaller$", closingtitle.isEmpty() ? "Escape" : "Return")
               && (closingtitle.isEmpty() || xdisplay::press(closingtitle, "Return"))
               && finishprogram(process).isEmpty();
    }

    // Every name, with its permissions and content.
    [[nodiscard]] QStringList snapshot() const
    {
        // Links and folders show up with name and mode, while regular files add a line with their
        // hash. Sorting makes the result independent of the order in which find meets them. Times
        // are not compared.
        return shell(R"(cd "$1"; find . -printf '%p %m\n' -type f -exec sha256sum {} + | sort)", {root}).split('\n');
    }

    // Starts the entry with this number; the host's own is 0.
    [[nodiscard]] QString boot(int entry, const QString &until) const
    {
        // Read-only mounts put the file systems on the image into a settled state for the emulated
        // PC. The mountpoint test skips /boot where it is a plain folder.
        shell(
            R"(for folder in "$1boot" "$1"; do ! mountpoint -q "$folder" || mount -o remount,ro "$folder"; done; sync)",
            {root});
        // One v moves the selection down one line, so entry 3 is chosen by vvv and a return, sent
        // once the countdown shows.
        QString printed = bootpc(disk.image, {until, "automatically in", QByteArray(entry, 'v') + '\r', false});
        shell(R"(for folder in "$1boot" "$1"; do ! mountpoint -q "$folder" || mount -o remount,rw "$folder"; done)",
              {root});
        return printed;
    }

    // Members are initialised in this order: config is built from root, so it has to follow it.
    // Paths are appended to root directly, hence its final slash.
    const loopdisk disk;
    const QString root = "/mnt/host/";
    const QString config = root + "boot/grub/grub.cfg";
    const QString hostprogram = copyforhost(program);
};

bool isrecorded()
{
    // A key without a value does not count: the record must hold an absolute path.
    return contentof(settings).contains("Location=/");
}

} // namespace

// Needed for QTest to carry the enum in its data table, and it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(layout)

class harddisktest : public QObject
{
    Q_OBJECT

    const xdisplay display;
    const QStringList kernelonly{"method=custom", "kernelfile=" + copyforhost(mediafolder + "tree/boot/ipxe.lkrn")};

private slots:
    void installsbootsanduninstalls_data()
    {
        QTest::addColumn<layout>("kind");
        QTest::newRow("one root") << layout::oneroot;
        QTest::newRow("separate /boot") << layout::separateboot;
        QTest::newRow("separate /boot, found by UUID") << layout::separatebootbyuuid;
        QTest::newRow("/boot is part of a file system") << layout::subvolume;
    }

    void installsbootsanduninstalls()
    {
        QFETCH(layout, kind);
        filetree tree = payloadsystem();
        // Adds names that clash with the host's files, such as boot/vmlinuz, and names and options
        // full of characters that mean something to grub's script language. The oddly named kernel
        // is a copy of the payload, so its entry can really be booted.
        tree.insert({{"boot/vmlinuz", "the image's"},
                     {"boot/grub/grub.cfg", "halt"},
                     {"boot/skffilel.txt", "boot/vmlinuz"},
                     {"etc/ld.so.preload", "/absent"},
                     {"root/.profile", ""},
                     {"boot/vmlinuz-99", ""},
                     {"boot/amd-ucode.img", ""},
                     {"boot/GRUB/custom.cfg", "halt"},
                     {QChar(0xfeff) + QString("boot/vmlinuz"), ""},
                     {"boot/odd;{$k", tree["live/vmlinuz"]},
                     {"isolinux.cfg", "label plain\nkernel /live/vmlinuz\nappend console=ttyS0 quiet plain\n"
                                      "label --x \"; halt; $y } \\\nkernel /boot/odd;{$k\ninitrd /live/initrd.gz\n"
                                      "append console=ttyS0 quiet a;halt $b ${c} }{ x|y&z<> os=\"one two\" v=\"1\"\n"
                                      "label it's\nkernel /boot/vmlinuz\nappend odd\" quote' \\"}});
        const hostsystem host(kind);
        const QStringList before = host.snapshot();

        QCOMPARE(host.install({"isofile=" + makeiso(tree)}), success);

        QVERIFY(shellsucceeds(grubtool("grub-script-check") + R"("$1")", {host.config}));
        // Both the rewritten configuration and its backup must keep the mode 400 that the host
        // gave the original.
        QCOMPARE(shell(R"(stat -c %a "$1" "$1.bak")", {host.config}), "400\n400");
        QCOMPARE(contentof(host.root + "boot/vmlinuz"), "the host's kernel");
        // A reference to /boot/vmlinuz would start the host's kernel instead of the image's, so
        // the label asking for it must not appear under that path.
        QVERIFY(!contentof(host.config).contains("/boot/vmlinuz") && !QFile::exists("/etc/ld.so.preload"));
        for (const char *name : {"root", "boot/vmlinuz-99", "boot/amd-ucode.img", "boot/GRUB"})
            QVERIFY2(!QFile::exists(host.root + name), name);
        VERIFY_CONTAINS(host.boot(0, "HOST SYSTEM"), "HOST SYSTEM");
        VERIFY_CONTAINS(host.boot(1, "END OF PAYLOAD"), "skfkern console=ttyS0 quiet plain END OF PAYLOAD");
        // Shows that grub passes the options on without acting on them: $b and ${c} stay
        // unexpanded and the semicolon does not end the command. os="one two" arrives as "os=one
        // two", and v="1" as v=1.
        VERIFY_CONTAINS(host.boot(3, "END OF PAYLOAD"),
                        R"(quiet a;halt $b ${c} }{ x|y&z<> "os=one two" v=1 END OF PAYLOAD)");

        // Cancelling must leave the installation untouched; the uninstallation after it must bring
        // back the state from before the installation.
        const QStringList installed = host.snapshot();
        QVERIFY(host.uninstall({}));
        QCOMPARE(host.snapshot(), installed);
        QVERIFY(host.uninstall());
        QCOMPARE(host.snapshot(), before);
        QVERIFY(!isrecorded());
    }

    void bootsafloppyimage()
    {
        const hostsystem host(layout::oneroot);
        QCOMPARE(
            host.install({"imgfile=" + copyforhost(mediafolder + "tree/usr/lib/grub-rescue/grub-rescue-floppy.img")}),
            success);
        // From the floppy's own menu. Its greeting will not do, since the host's grub prints the same.
        VERIFY_CONTAINS(host.boot(1, "GNU/Hurd"), "GNU/Hurd");
    }

    void persistencereacheseveryentryandoutlivestheuninstall()
    {
        const hostsystem host(layout::oneroot);
        const QString iso = makeiso({{"live/vmlinuz", fakekernel()},
                                     {"isolinux.cfg", "label a\nkernel /live/vmlinuz\nappend first\n"
                                                      "label b\nkernel /live/vmlinuz\nappend second"}});
        QCOMPARE(host.install({"isofile=" + iso, "persistentspace=1"}), success);
        VERIFY_CONTAINS(contentof(host.config), "/boot/skfkern first persistent\n");
        VERIFY_CONTAINS(contentof(host.config), "/live/vmlinuz second persistent\n");

        const QStringList persistence = host.snapshot().filter("boot/casper-rw");
        // Without the check for an empty list, two empty lists would compare equal below and prove
        // nothing.
        QVERIFY(!persistence.isEmpty() && host.uninstall());
        QCOMPARE(host.snapshot().filter("boot/casper-rw"), persistence);
    }

    void linkedconfigurationstaysalink()
    {
        const hostsystem host(layout::oneroot);
        // The link is relative to boot/grub, so ../real.cfg leads to boot/real.cfg. Replacing the
        // link by a new file would break the host's arrangement, so the edit has to go through it.
        shell(R"(mv "$1" "$2boot/real.cfg"; ln -s ../real.cfg "$1")", {host.config, host.root});
        const QStringList before = host.snapshot();
        QCOMPARE(host.install(kernelonly), success);
        QVERIFY(QFileInfo(host.config).isSymLink());
        VERIFY_CONTAINS(contentof(host.root + "boot/real.cfg"), "Stickforge");
        QVERIFY(host.uninstall());
        QCOMPARE(host.snapshot(), before);
    }

    void recordstaysinplacewhatevertheenvironment()
    {
        const hostsystem host(layout::oneroot);
        qputenv("XDG_CONFIG_DIRS", newfolder().toUtf8());
        // The variable belongs to the whole test process, and a failing comparison returns early,
        // so the guard keeps it from reaching later tests.
        const auto unset = qScopeGuard([] { qunsetenv("XDG_CONFIG_DIRS"); });
        QCOMPARE(host.install(kernelonly), success);
        QVERIFY(isrecorded());

        qputenv("XDG_CONFIG_DIRS", newfolder().toUtf8() + ":/etc/xdg");
        QVERIFY(host.uninstall());
        QVERIFY(!isrecorded());
    }

    void changedconfigurationskeeptheirnewercontent()
    {
        const hostsystem host(layout::oneroot);
        const QString legacy = host.root + "boot/grub/menu.lst";
        QCOMPARE(host.install(kernelonly), success);
        writefile(host.config, "regenerated");
        writefile(legacy, contentof(legacy) + "title Newer\n");
        QVERIFY(host.uninstall());
        QCOMPARE(contentof(host.config), "regenerated");
        // The lines added by the installation are gone and the newer title stays. The commented
        // hiddenmenu and the timeout of 15 also remain, since the file is edited here rather than
        // replaced by its old content.
        QCOMPARE(contentof(legacy), "#hiddenmenu\ntimeout\t\t15\n\xff\n\n\ntitle Newer\n");
        QCOMPARE(filesbelow(host.root + "boot"), QStringList({"grub/grub.cfg", "grub/menu.lst", "vmlinuz"}));
    }

    void fullbootleavestheconfiguration_data()
    {
        QTest::addColumn<int>("kilobytes");
        QTest::newRow("no room for the backup") << 50;
        QTest::newRow("no room for the new file") << 150;
    }

    void fullbootleavestheconfiguration()
    {
        QFETCH(int, kilobytes);
        const hostsystem host(layout::separateboot);
        writefile(host.config, hostconfig + QByteArray(100000, '\n'));
        // The tmpfs takes /dev/sda2 as its source name, so the mount table looks as before. In
        // pages of 4 kB, vmlinuz and menu.lst take 4 each, grub.cfg 100 and the new kernel 4; the
        // rest is free. 50 kB cannot hold the backup of 100, while 150 can but leaves just 50 for
        // the new file. The first umount is lazy because the shell stands in that folder.
        shell(R"(cd "$1boot"; mount -t tmpfs -o size=1m tmpfs "$2"; cp -a . "$2"; umount -l .; mkdir -p "$1boot"
                 mount -t tmpfs -o "size=$((4 + 4 + 100 + 4 + $3))k" /dev/sda2 "$1boot"; cp -a "$2". "$1boot")",
              {host.root, newfolder(), QString::number(kilobytes)});
        const QStringList before = host.snapshot();

        QCOMPARE(host.install({"method=custom", "kernelfile=" + makefoldertree({{"k", "k"}}) + 'k'}), failure);
        QVERIFY(isrecorded());
        // The filter would also catch a grub.cfg.bak, so this demands both an unchanged original
        // and no leftover backup.
        QCOMPARE(host.snapshot().filter("grub.cfg"), before.filter("grub.cfg"));
        QVERIFY(host.uninstall());
        QCOMPARE(host.snapshot(), before);
    }

    void failedinstallationisremovedwithoutaforeignbackup()
    {
        const hostsystem host(layout::oneroot);
        writefile(host.config + ".bak", "somebody else's");
        const QStringList before = host.snapshot();
        // Nothing is expected to listen on port 1, so the download fails. The existing .bak must
        // then be neither deleted nor taken for the program's own backup and restored.
        QCOMPARE(host.install(kernelonly + QStringList("initrdfile=http://127.0.0.1:1/")),
                 "exitstatus:downloadfailed\n");
        QVERIFY(host.uninstall());
        QCOMPARE(host.snapshot(), before);
    }

    void failedrestorecanbetriedagain()
    {
        const hostsystem host(layout::oneroot);
        const QStringList before = host.snapshot();
        QCOMPARE(host.install(kernelonly), success);
        // The immutable flag stops even root from replacing the file. The failed attempt must keep
        // what the second one needs to finish the job.
        shell(R"(chattr +i "$1")", {host.config});
        QVERIFY(host.uninstall("Uninstallation Failed"));
        shell(R"(chattr -i "$1")", {host.config});
        QVERIFY(host.uninstall());
        QCOMPARE(host.snapshot(), before);
    }

    void refusesbeforeanyfileiswritten_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("no grub") << R"(rm -r "$1boot/grub")";
        QTest::newRow("grub legacy cannot name the partition") << R"(touch "$1boot/grub/menu.lst")";
        QTest::newRow("record cannot be saved") << "mkdir " + settings;
        QTest::newRow("kernel cannot be written") << R"(mount -o remount,ro "$1boot")";
    }

    void refusesbeforeanyfileiswritten()
    {
        QFETCH(QString, change);
        const hostsystem host(layout::separatebootbyuuid);
        shell(change, {host.root});
        const QStringList before = host.snapshot();
        const QString output = host.install(kernelonly);
        // Removes the folder that one row puts in place of the settings file. This comes before
        // the comparisons because they return on failure, and the rm -f in the constructor would
        // not remove a folder.
        QDir().rmdir(settings);
        QCOMPARE(output, failure);
        QCOMPARE(host.snapshot(), before);
        QVERIFY(!isrecorded());
    }
};

QTEST_GUILESS_MAIN(harddisktest)
#include "harddisk.moc"
