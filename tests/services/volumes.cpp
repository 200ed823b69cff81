/*
 * Formats and mounts loop devices with real tools and compares what the volume lookups say about
 * them. The tool paths are found once before the first test and shared; the test that needs a
 * different tool changes a copy of them. The last test goes through the window in the order an
 * installation needs, from finding the drive and preparing it to adjusting the kernel options, and
 * checks that the options and the volume's label agree.
 */
#include "services/volumes.h"

#include "shell/stickforge.h"
#include "tests/support/support.h"

class volumestest : public QObject
{
    Q_OBJECT

    toolpaths tools;

private slots:
    void initTestCase()
    {
        stickforge window;
        window.locatetools();
        tools = window.tools;
    }

    void describesamountedstick()
    {
        const quickstick stick("mkfs.vfat -n 'MY STICK' -i 1234abcd");
        // The lookups use mount points without a trailing slash, while the test folders end in
        // one, so it's added here and cut off in the next line.
        QCOMPARE(mountpointofdev(stick.target) + '/', stick.folder);
        QCOMPARE(devofmountpoint(stick.folder.chopped(1)), stick.target);
        QCOMPARE(volumelabel(tools, stick.target), "MY STICK");
        QCOMPARE(volumeref(tools, stick.target), "UUID=1234-ABCD");
        QVERIFY(listdevtokens(tools).contains(stick.target));

        // The node isn't what is mounted, and the new folder is no mount point; such lookups
        // answer with named constants, which callers can compare against.
        QCOMPARE(mountpointofdev(stick.node), notmounted);
        QCOMPARE(devofmountpoint(newfolder()), nodevice);
        QCOMPARE(volumeref(tools, stick.node), "LABEL=None");
        QCOMPARE(volumelabel(tools, ""), novalue);
    }

    void listsonlyusabledrives()
    {
        const loopdisk disk(makediskimage(",20M\n,20M\n,20M\n,20M"));
        // Four partitions separate the conditions: the second is swap, and the fourth is linked
        // under an ata name, so neither is offered. The usb link to the whole disk and the one to
        // a missing device are passed over too, which leaves partitions 1 and 3.
        shell(R"(mkfs.vfat "$1p1"; mkswap "$1p2"; mkfs.ext4 "$1p3"; mkfs.vfat "$1p4"
                 mkdir -p /dev/disk/by-id; cd /dev/disk/by-id
                 ln -s "$1" usb-A; ln -s "$1p1" usb-A-part1; ln -s "$1p2" usb-A-part2
                 ln -s "$1p3" mmc-B-part3; ln -s "$1p4" ata-C-part4; ln -s /dev/gone usb-D)",
              {disk.node});
        QStringList drives = findusbdrives(tools);
        drives.sort();
        QCOMPARE(drives, QStringList({disk.partition(1), disk.partition(3)}));
        // The links would otherwise remain visible to the tests that follow.
        shell("rm -r /dev/disk");
    }

    void seestherelabellingofamountedvolume()
    {
        const loopdisk disk(makediskimage({}));
        shell(R"(mkfs.ext4 "$1"; mount "$1" "$2")", {disk.node, newfolder()});
        QCOMPARE(volumelabel(tools, disk.node), novalue);
        // The label changes while the volume is mounted, so the second lookup must read it anew
        // and not repeat an earlier answer.
        shell(R"(e2label "$1" NEW)", {disk.node});
        QCOMPARE(volumelabel(tools, disk.node), "NEW");
    }

    void prefersvolid()
    {
        toolpaths withvolid = tools;
        // The blank in the name checks that the path is quoted when run. /dev/x needn't exist: the
        // script itself answers ext3 for the type and "on /dev/x" for the label, and as it says
        // nothing to other switches, the reference falls back to the label.
        withvolid.volidpath = newfolder() + "vol id";
        writescript(withvolid.volidpath, R"(case $1 in -t) echo ext3 ;; -l) echo "on $2" ;; esac)");
        QVERIFY(holdsextfilesystem(withvolid, "/dev/x"));
        QCOMPARE(volumeref(withvolid, "/dev/x"), "LABEL=on /dev/x");
    }

    void relabelsforthekerneloptions_data()
    {
        QTest::addColumn<QString>("mkfs");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("adjusted");
        QTest::addColumn<QString>("label");
        // FAT labels are stored in upper case, so the option has to follow, or the booted system
        // would look for a name that doesn't exist.
        QTest::newRow("fat upper-cases") << "mkfs.vfat"
                                         << "archisolabel=Arch quiet"
                                         << "archisolabel=ARCH quiet"
                                         << "ARCH";
        // The wanted label has 13 characters where FAT holds 11, so LIVE is used in both places.
        QTest::newRow("fat refuses") << "mkfs.vfat"
                                     << "archisolabel=MUCH_TOO_LONG"
                                     << "archisolabel=LIVE"
                                     << "LIVE";
        // An existing label is kept and the option adapted to it. A blank would end the option, so
        // it's written as \x20; the equals sign can stay.
        QTest::newRow("has a label") << "mkfs.ext4 -L 'café =1'"
                                     << "archisolabel=A b"
                                     << "archisolabel=café\\x20=1 b"
                                     << "café =1";
        QTest::newRow("ext, at the end") << "mkfs.ext4"
                                         << "a archisolabel=Arch"
                                         << "a archisolabel=Arch"
                                         << "Arch";
        // A label starting with a dash must reach the labelling tool as a label, not as one of its
        // switches.
        QTest::newRow("like a switch, ext") << "mkfs.ext4"
                                            << "archisolabel=-Ox"
                                            << "archisolabel=-Ox"
                                            << "-Ox";
        QTest::newRow("like a switch, fat") << "mkfs.vfat"
                                            << "archisolabel=-c"
                                            << "archisolabel=-C"
                                            << "-C";
        // With its UUID cleared, the volume can be referred to only by label, so it's given one.
        QTest::newRow("no uuid") << "mkfs.ext4 -U clear"
                                 << "root=LABEL=CD ro"
                                 << "root=LABEL=LIVE ro"
                                 << "LIVE";
    }

    void relabelsforthekerneloptions()
    {
        QFETCH(QString, mkfs);
        QFETCH(QString, options);
        const quickstick stick(mkfs);
        stickforge window;
        window.initwindow({{"targetdrive", stick.target}});
        window.target.installmode = "USB Drive";
        QVERIFY(window.resolveusbdrive() && window.preparetarget());
        // The label depends on the options passed here, so it can be checked only after this call.
        QTEST(window.adjustkernelopts(options), "adjusted");
        QTEST(volumelabel(tools, stick.target), "label");
    }
};

QTEST_MAIN(volumestest)
#include "volumes.moc"
