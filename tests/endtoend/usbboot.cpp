/*
 * Installs to an emulated USB drive from inside a guest and then starts a PC from the same disk
 * image. A row of boots supplies a mkfs command, a script for the guest and the text that the
 * started PC must print. After the guest has finished, the partition table and the file system are
 * checked before booting. The last test makes the drive itself fail a write and expects the
 * program to report it.
 */
#include "tests/support/support.h"

// The program runs in a guest that has a true USB drive, and an emulated PC then starts from that drive.
class usbboottest : public QObject
{
    Q_OBJECT

    // Without a targetdrive option: the program has to find the drive by the links that udev makes.
    const QString guestscript = R"sh(
        cp -a "%1tree/lib/udev" /usr/lib/
        for device in sda sda1; do "%1tree/bin/udevadm" test "/sys/class/block/$device" >/dev/null 2>&1; done
        mkdir -p /media/josé; mount /dev/sda1 /media/josé; cd /media/josé
        mkdir Documents; echo mine >Documents/letter; echo mine >vmlinuz
        install() { [ "$("%2" "$@" autoinstall=y)" = exitstatus:success ]; }
        %3
        echo mine | cmp - Documents/letter; echo mine | cmp - vmlinuz
        cd /; umount /dev/sda1)sh";

    // A file in menus replaces one of the same name in the payload system.
    static QString isowith(const filetree &menus)
    {
        filetree tree = payloadsystem();
        tree.insert(menus);
        return makeiso(tree);
    }

    // syslinux always leaves two harmless remarks: it updates neither the spare boot sector nor the kernel's count of
    // free clusters.
    static QString fatdamage(const QString &node)
    {
        // The dot matches newlines here so that a remark can span lines; the part on free clusters
        // therefore uses [^\n]* to stay within its line.
        static const QRegularExpression harmless(
            "^fsck.fat .*?\n|There are differences between boot sector and its backup.*?Not automatically fixing this."
            "|Free cluster summary wrong[^\n]*\n  Auto-correcting.|Leaving filesystem unchanged.|\\S+: \\d+ files, "
            "\\S+ clusters",
            QRegularExpression::DotMatchesEverythingOption);
        // Status 1 is let through because the harmless remarks cause it too. What counts is the
        // text left after they are removed.
        return shell(R"(fsck.vfat -n "$1" || [ $? = 1 ])", {node}).remove(harmless).trimmed();
    }

    static void addrow(const char *name, const QString &mkfs, const QString &script, const QString &expected,
                       int firstsector = 2048)
    {
        QTest::newRow(name) << mkfs << script << expected << firstsector;
    }

private slots:
    void boots_data()
    {
        QTest::addColumn<QString>("mkfs");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("firstsector");
        // The fixed volume number lets the rows expect root=UUID=1234-ABCD.
        const QString fat32 = "mkfs.vfat -F 32 -i 1234abcd";
        const QString ext4 = "mkfs.ext4";
        // Ends in a space so that each menu can add a word of its own, which shows later whose
        // entry was booted.
        const QByteArray entry = "label live\nkernel /live/vmlinuz\nappend initrd=/live/initrd.gz console=ttyS0 quiet ";
        const QString generated = isowith({{"isolinux/isolinux.cfg", entry + "root=LABEL=CD"},
                                           {"café.txt", ""},
                                           {"debian", "-> ."},
                                           {"ldlinux.c32", "-> vmlinuz"}});
        const QString own = isowith({{"boot/syslinux/syslinux.cfg", "ui vesamenu.c32\ntimeout 50\n" + entry + "own"},
                                     {"boot/syslinux/menu.c32", "of another version"}});
        const QString media = mediafolder + "tree/";
        const QString kernelonly = "install method=custom kernelfile=" + media + "boot/ipxe.lkrn";

        // A persistentspace of 8 means 8 MiB, which is 8388608 bytes. The image's root=LABEL=CD
        // must have become the stick's own UUID.
        addrow("generated menu and persistence on FAT32", fat32,
               "install isofile=" + generated + R"sh( persistentspace=8
               [ "$(stat -c %s casper-rw) $(blkid -p -o value -s TYPE casper-rw)" = "8388608 ext2" ]; [ -f café.txt ])sh",
               "initrd=/skfinit console=ttyS0 quiet root=UUID=1234-ABCD persistent END OF PAYLOAD");
        // The initrd path tells the menus apart: the first installation would boot /skfinit, the
        // second keeps the image's /live/initrd.gz.
        addrow("own menu over a first installation on ext4", ext4,
               "install isofile=" + generated + "\ninstall isofile=" + own
                   + "\n[ $(readlink boot/extlinux) = syslinux ]",
               "initrd=/live/initrd.gz console=ttyS0 quiet own END OF PAYLOAD");
        addrow("kernel without an initrd over a first installation on ext4", ext4,
               "install isofile=" + own + '\n' + kernelonly, "iPXE initialising devices");
        const QString withloader =
            isowith({{"syslinux.cfg", "ui menu.c32\ntimeout 50\n" + entry + "again"}, {"ldlinux.sys", "the image's"}});
        // extlinux marks its ldlinux.sys as immutable, so the second run has to cope with the file
        // left by the first, besides the one in the image.
        addrow("image with ldlinux.sys twice on ext4", ext4, ("install isofile=" + withloader + '\n').repeated(2),
               "quiet again END OF PAYLOAD");
        addrow("boot/extlinux after boot/syslinux on ext4", ext4,
               "install isofile=" + own
                   + "\ninstall isofile=" + isowith({{"boot/extlinux/extlinux.conf", entry + "second"}}),
               "quiet second END OF PAYLOAD");
        addrow("real image with its own loader on FAT32", fat32, "install isofile=" + media + "usr/lib/ipxe/ipxe.iso",
               "iPXE initialising devices");
        addrow("floppy over a first installation on FAT32", fat32,
               "install isofile=" + own + "\ninstall imgfile=" + media + "usr/lib/grub-rescue/grub-rescue-floppy.img",
               "Welcome to GRUB");
        // Leaves just sectors 1 to 3 between the master boot record and the partition.
        addrow("ext4 from sector 4", ext4, kernelonly, "iPXE initialising devices", 4);

        const QString served =
            makefoldertree({{"iso/stable/slitaz-3.0.iso", contentof(generated)}, {"iso/stable/slitaz-3.0.md5", ""}});
        // The mirror's name is pointed at the guest itself. The read waits for the first line of
        // the server script, so the installation does not start before it.
        addrow("catalogue entry on FAT32", fat32,
               QString(R"(ip link set lo up; echo 127.0.0.1 mirror.slitaz.org >>/etc/hosts
                          read -r ready < <("%1servers.py" %2)
                          install distribution=SliTaz)")
                   .arg(rigfolder, served),
               "root=UUID=1234-ABCD END OF PAYLOAD");
    }

    void boots()
    {
        QFETCH(QString, mkfs);
        QFETCH(QString, script);
        QFETCH(QString, expected);
        QFETCH(int, firstsector);
        // The second partition starts out as the active one, so the installation has to move the
        // flag.
        const QString image = makediskimage(QString::number(firstsector) + ",100M,c\n110M,,83,*");
        const auto table = [&] { return shell(R"(sfdisk -d "$1")", {image}); };
        const QString before = table();
        // The temporary loopdisk lasts until the end of the statement, so it is gone before the
        // guest uses the image.
        shell(mkfs + R"( "$1")", {loopdisk(image).partition(1)});

        // One call fills all three places at once, so a percent sign within the script is not
        // taken for another place.
        VERIFY_CONTAINS(runinguest(image, guestscript.arg(mediafolder, program, script)), "GUEST SCRIPT SUCCEEDED");

        // The flag must have moved from the second partition to the first, with every other entry
        // of the table unchanged.
        QCOMPARE(table(), QString(before).remove(", bootable").replace("type=c", "type=c, bootable"));
        if (mkfs.contains("vfat"))
            QCOMPARE(fatdamage(loopdisk(image).partition(1)), "");
        else
            QVERIFY(shellsucceeds(R"(e2fsck -fn "$1")", {loopdisk(image).partition(1)}));
        VERIFY_CONTAINS(bootpc(image, {expected, "Automatic boot in", "\r"}), expected);
    }

    void reportsawriteerror_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("target");
        QTest::newRow("USB drive") << "/media/stick"
                                   << "targetdrive=/dev/sda1";
        QTest::newRow("separate /boot") << "/boot"
                                        << "installtype=HDD";
    }

    void reportsawriteerror()
    {
        QFETCH(QString, folder);
        QFETCH(QString, target);
        const QString image = makediskimage(",,c", 256);
        shell(R"(mkfs.vfat -F 32 "$1"; mmd -i "$1" ::grub)", {loopdisk(image).partition(1)});
        // The kernel comes to lie on this sector.
        const QString rules = newfolder() + "rules";
        // A write to this sector, 8 MiB into the image, fails with errno 5, an input/output error.
        writefile(rules,
                  "[inject-error]\nevent = \"write_aio\"\niotype = \"write\"\nerrno = \"5\"\nsector = \"16384\"\n");
        const QString script =
            QString(R"(mount --mkdir /dev/sda1 %1; "%2" method=custom kernelfile="%3vmlinuz" %4 autoinstall=y)")
                .arg(folder, program, mediafolder, target);

        // With werror=report the guest gets the error; otherwise the emulator might stop the guest
        // instead.
        const QString printed = runinguest(QString("blkdebug:%1:%2,werror=report").arg(rules, image), script);
        VERIFY_CONTAINS(printed, "exitstatus:installfailed");
        VERIFY_CONTAINS(printed, folder + "/ could not be written.");
    }
};

QTEST_GUILESS_MAIN(usbboottest)
#include "usbboot.moc"
