/*
 * Checks what an installation leaves on a stick: the active flag, the boot code, the menus, the
 * persistence file and the exit status. Tests mostly build a quickstick, run the program against
 * its target through install and then inspect the device or the mounted folder. Failures are
 * provoked in a mount namespace of their own, so that system tools can be covered or broken for
 * one run without harming the next.
 */
#include "tests/support/support.h"

// What reaches the device and the files of a stick. That the result boots is for usbboot.cpp.
class usbdrivetest : public QObject
{
    Q_OBJECT

    const QString success = "exitstatus:success\n";
    const QString failure = "exitstatus:installfailed\n";
    const QStringList kernelonly{"method=custom", "kernelfile=" + mediafolder + "tree/boot/ipxe.lkrn"};

    static QString install(const quickstick &stick, const QStringList &options, const QStringList &command = {program})
    {
        return runprogram(options + QStringList{"targetdrive=" + stick.target, "autoinstall=y"}, command);
    }

    // The program, in a view of the system that the script has changed.
    static QStringList after(const QString &script, const quickstick &stick)
    {
        // In the script, $0 is the target and $1 the folder. The program is $2, and the options
        // added later follow it, so ${@:2} is the full command. The -e ends the run if the
        // sabotage itself fails, and the private namespace discards its mounts afterwards.
        return {"unshare", "-m", "bash", "-ec", script + R"(; exec "${@:2}")", stick.target, stick.folder, program};
    }

    static QString activepartitions(const loopdisk &disk)
    {
        return shell(R"(sfdisk -d "$1" | awk '/bootable/ { print $1 }')", {disk.node});
    }

    static bool hasourbootcode(const loopdisk &disk)
    {
        // Compares just the code area: from byte 440 on, the disk signature and the partition
        // table differ from disk to disk.
        return shell(R"(cmp -s -n 440 "$1" /usr/lib/syslinux/mbr/mbr.bin && echo same || true)", {disk.node}) == "same";
    }

private slots:
    void findsthediskofthetenthpartition()
    {
        // Logical partitions count from 5, so the six after the extended one are 5 to 10. Cutting
        // a single digit off the name of the tenth would not give the disk. The first partition is
        // active at the start, and its content must not change.
        const quickstick stick("mkfs.vfat", ",4M,c,*\n,,E\n" + QString(",4M,c\n").repeated(6), 10);
        const QString firstpartition = R"(sha256sum <"$1")";
        const QString before = shell(firstpartition, {stick.partition(1)});
        QCOMPARE(install(stick, kernelonly), success);
        QCOMPARE(activepartitions(stick), stick.target);
        QVERIFY(hasourbootcode(stick));
        QCOMPARE(shell(firstpartition, {stick.partition(1)}), before);
    }

    void fallsbacktofdisk()
    {
        const quickstick stick("mkfs.vfat", ",4M,c\n,,E\n" + QString(",4M,c\n").repeated(5) + ",4M,c,*");
        shell("mv /usr/sbin/sfdisk /usr/sbin/sfdisk.away");
        // The second run must not toggle the flag off again.
        const QString outputs = install(stick, kernelonly) + install(stick, kernelonly);
        // Put back before any comparison, since a failing one returns at once and activepartitions
        // needs sfdisk itself.
        shell("mv /usr/sbin/sfdisk.away /usr/sbin/sfdisk");
        QCOMPARE(outputs, success + success);
        QCOMPARE(activepartitions(stick), stick.target);
    }

    void wholediskgetsnomasterbootrecord()
    {
        const quickstick stick("mkfs.vfat -I", "", 0);
        QCOMPARE(install(stick, kernelonly), success);
        // Without partitions, sector 0 is the file system's own boot sector, which foreign boot
        // code would ruin.
        QVERIFY(!hasourbootcode(stick));
        QVERIFY(shellsucceeds(R"(fsck.vfat -n "$1"; mattrib -i "$1" ::ldlinux.sys)", {stick.node}));
    }

    void partitionatsectorzerogetsnomasterbootrecord()
    {
        const QString image = makediskimage({});
        // Writes a partition table into the boot sector whose partition starts at sector 0, so
        // here too the two share a sector.
        shell(R"(mkfs.vfat -I --mbr=y "$1")", {image});
        const loopdisk disk(image);
        // As a kernel that reads the table itself would.
        shell(
            R"(addpart "$1" 1 0 262144; rm -f "$1p1"; mknod "$1p1" b $(tr : ' ' </sys/class/block/$(basename "$1")p1/dev)
                 mount -t tmpfs "$1p1" "$2")",
            {disk.node, newfolder()});
        // Declared after the disk, so it runs before the disk is released.
        const auto unmount = qScopeGuard([&] { shell(R"(umount "$1")", {disk.partition(1)}); });
        QCOMPARE(runprogram(kernelonly + QStringList{"targetdrive=" + disk.partition(1), "autoinstall=y"}), success);
        QVERIFY(shellsucceeds(R"(fsck.vfat -n "$1"; ! cmp -n 440 "$2" /usr/lib/syslinux/mbr/mbr.bin)",
                              {disk.partition(1), image}));
    }

    void adaptsanimagesownmenuinanylanguage()
    {
        const quickstick stick;
        const QString iso = makeiso({{"isolinux.cfg", "ui /isolinux/vesamenu.c32\nsay \xe9\n"},
                                     {"menu.c32", "old"},
                                     {"extlinux.conf", "default vesamenu.c32"},
                                     {"syslinux/syslinux.cfg", "ui vesamenu.c32"}});
        QCOMPARE(install(stick, {"lang=de", "isofile=" + iso}), success);
        // The path loses /isolinux, the graphical menu becomes menu.c32 and the Latin-1 byte
        // survives. The file in the syslinux folder must point to that folder instead.
        QCOMPARE(contentof(stick.folder + "syslinux.cfg"), "ui /menu.c32\nsay \xe9\n");
        QCOMPARE(contentof(stick.folder + "extlinux.conf"), "default /menu.c32\n");
        QCOMPARE(contentof(stick.folder + "syslinux/syslinux.cfg"), "ui /syslinux/menu.c32\n");
        QCOMPARE(contentof(stick.folder + "menu.c32"), contentof("/usr/lib/syslinux/modules/bios/menu.c32"));
    }

    void reinstallsfromthestickitself()
    {
        const quickstick stick;
        writefile(stick.folder + "skfkern", "the only copy");
        // Source and destination are the same file, so opening the destination for writing first
        // would destroy the content.
        QCOMPARE(install(stick, {"method=custom", "kernelfile=" + stick.folder + "skfkern"}), success);
        QCOMPARE(contentof(stick.folder + "skfkern"), "the only copy");
    }

    void persistencetakeswhatroomthereis()
    {
        const quickstick stick;
        const QString iso =
            makeiso({{"boot/grub2-linux.img", "k"}, {"boot/grub/salt.env", ""}, {"my \"os/modules/a", ""}});
        QCOMPARE(install(stick, {"isofile=" + iso, "persistentspace=500"}), success);
        const QString save = stick.folder + "my \"os/persistence/my \"os.save";
        // The request for 500 exceeds the room on the stick, so the file is cut to fit; the shift
        // by 20 gives whole MiB.
        QCOMPARE(QFileInfo(save).size() >> 20, 63);
        QCOMPARE(shell(R"(blkid -p -o value -s TYPE "$1")", {save}), "ext2");
        QVERIFY(!contentof(stick.folder + "syslinux.cfg").contains("persistent"));
    }

    void reportsfailures_data()
    {
        QTest::addColumn<QString>("sabotage");
        QTest::newRow("read-only target") << R"(mount -o remount,bind,ro "$1")";
        QTest::newRow("installer not written") << "mount --bind -o ro /usr/bin /usr/bin";
        QTest::newRow("installer fails") << R"(dd status=none if=/dev/zero of="$0" bs=512 count=1)";
        QTest::newRow("partition not marked") << "mount --bind /bin/false /sbin/sfdisk";
        // Stands in for sfdisk and reports success, but covers the disk with /dev/full, where each
        // later write fails for lack of space.
        writescript("/tmp/spoildisk", R"(mount --bind /dev/full "$1")");
        QTest::newRow("boot record not written") << "mount --bind /tmp/spoildisk /sbin/sfdisk";
        QTest::newRow("menu not written") << R"(mkdir "$1syslinux.cfg")";
        QTest::newRow("module not written") << R"(mkdir "$1libutil.c32")";
        QTest::newRow("persistence not created") << R"(mkdir "$1casper-rw")";
        QTest::newRow("persistence not formatted") << "mount --bind /bin/false /sbin/mke2fs";
    }

    void reportsfailures()
    {
        QFETCH(QString, sabotage);
        const quickstick stick;
        const QStringList options = kernelonly + QStringList("persistentspace=1");
        // The same options must succeed without sabotage; otherwise the failure expected below
        // could have another cause.
        QCOMPARE(install(stick, options, after("true", stick)), success);
        shell(R"(rm "$1"*)", {stick.folder});
        QCOMPARE(install(stick, options, after(sabotage, stick)), failure);
    }

    void refusesaguidpartitiontable()
    {
        const quickstick stick("mkfs.vfat", "label: gpt\n,");
        QCOMPARE(install(stick, kernelonly), failure);
        // The refusal has to come before the first file is written.
        QCOMPARE(filesbelow(stick.folder), QStringList());
    }

    void abortingforlackofspaceendsatonce()
    {
        const xdisplay display;
        const quickstick stick;
        const QString iso = makeiso({{"a-vmlinuz", fakekernel()}, {"huge", QByteArray(70 << 20, 'h')}, {"last", ""}});
        backgroundprocess process(program, {"isofile=" + iso, "targetdrive=" + stick.target, "autoinstall=y"});
        QVERIFY(xdisplay::press("is out of space", "alt+y"));
        QCOMPARE(finishprogram(process), "");
        // The image holds a file of 70 MiB, too large for the stick. Neither a part of it nor the
        // file after it may remain, and the list must name just what was completely written.
        QCOMPARE(filesbelow(stick.folder), QStringList({"a-vmlinuz", "skffilel.txt", "skfkern", "skfpathl.txt"}));
        QCOMPARE(contentof(stick.folder + "skffilel.txt"), "a-vmlinuz\n");
    }
};

QTEST_GUILESS_MAIN(usbdrivetest)
#include "usbdrive.moc"
