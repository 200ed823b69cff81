/*
 * Checks the decisions made about a disk image from its member list alone, without opening an
 * image. Most cases put their input in the row's name: the test function reads it back with
 * currentDataTag(), often turns it into a listing through the helper at the top, and compares the
 * result with the row's only column or columns. Renaming such a row therefore changes what is
 * tested. The remaining cases pass literal text straight to the parser, the path lookup or the
 * option rewriting.
 */
#include "image/bootfiles.h"
#include "image/kernelopts.h"
#include "image/layout.h"
#include "tests/support/support.h"

class choosingtest : public QObject
{
    Q_OBJECT

    // Takes "path" for a file of 1 MB, "path:size", and "folder/".
    static imagelisting listingof(const QString &members)
    {
        // The links set stays empty here. "b.iso:99" becomes a member of 99 bytes, "b.iso" one of
        // 1000000, and "b/" the folder "b".
        imagelisting listing;
        for (const QString &member : members.split(' ')) {
            if (member.endsWith('/'))
                listing.folders << member.chopped(1);
            else
                listing.members.append(member.section(':', 0, 0), member.split(':').value(1, "1000000").toULongLong());
        }
        return listing;
    }

private slots:
    void parsesrecordsofanyformat()
    {
        // The block above the dashes describes the archive itself and must not become a member.
        // Only " = " after the first key separates, so "a/Path = b " keeps its inner text and
        // trailing space. 5000000000 does not fit in 32 bits, and Packed Size must not replace
        // Size. A "D" attribute makes a folder even without a Folder line, and a member under
        // [BOOT] is dropped.
        const imagelisting listing = parseimagelisting(
            "--\nPath = /tmp/x.iso\nType = Iso\n\n----------\nPath = a\nFolder = +\nSize = \n\n"
            "Path = a/Path = b \nFolder = -\nSize = 5000000000\nPacked Size = 1\nSymbolic Link = \n\n"
            "Path = gzipped\nSize = 7\nPacked Size = 3\n\nPath = sevenzip\nSize = 0\nAttributes = D drwxr-xr-x\n\n"
            "Path = link\nFolder = -\nSize = 1\nAttributes =  lrwxrwxrwx\n\nPath = [BOOT]/1.img\nFolder = -\nSize = "
            "9\n");
        QCOMPARE(listing.members.files, QStringList({"a/Path = b ", "gzipped", "link"}));
        QCOMPARE(listing.members.sizes, QList<quint64>({5000000000, 7, 1}));
        QCOMPARE(listing.folders, QStringList({"a", "sevenzip"}));
        QCOMPARE(listing.links, QSet<QString>({"link"}));
    }

    void chooseskernelandinitrd_data()
    {
        QTest::addColumn<QString>("kernel");
        QTest::addColumn<QString>("initrd");
        // Case is ignored, vmlinuz beats an earlier linux, and the first of two equal names wins.
        QTest::newRow("linux a/VMLINUZ b/vmlinuz x.gz initrd.lz") << "a/VMLINUZ"
                                                                  << "initrd.lz";
        // The better name loses at the lower bound: a kernel needs more than 614400 bytes, while
        // 128000 are enough for an initrd.
        QTest::newRow("vmlinuz:614400 linux:614401 initrd.gz:127999 rootfs:128000") << "linux"
                                                                                    << "rootfs";
        // The upper bounds are exclusive, so 20971520 bytes is too big for a kernel and 314572800
        // for an initrd.
        QTest::newRow("vmlinuz:20971520 bsd:20971519 initrd:314572800 ram:314572799") << "bsd"
                                                                                      << "ram";
        // A name containing initrd is no kernel even though it also contains linux.
        QTest::newRow("isolinux.bin kernel.sig linux-initrd.gz unix") << "unix"
                                                                      << "linux-initrd.gz";
        QTest::newRow("initrd.bzImage ram") << "initrd.bzImage"
                                            << "ram";
        QTest::newRow("linux.txt kernel.txt") << "kernel.txt"
                                              << "";
        // Only the last part of a path counts, so telling folder names choose nothing.
        QTest::newRow("kernel/foo initrd/bar") << ""
                                               << "";
    }

    void chooseskernelandinitrd()
    {
        const sizedfiles members = listingof(QTest::currentDataTag()).members;
        QTEST(likeliestkernel(members), "kernel");
        QTEST(likeliestinitrd(members), "initrd");
    }

    void findswholepathparts()
    {
        const fileindex files = indexfiles(
            {"boot/xvmlinuz", "BOOT/ISOLINUX/VMLINUZ", "vmlinuz-6.12+deb13(1", "system.map/k", "live/k", "other/k"});
        // The answer keeps the image's own spelling and gains a leading slash, whatever the case
        // or trailing slash of the question.
        QCOMPARE(findinlisting("isolinux/vmlinuz/", files), "/BOOT/ISOLINUX/VMLINUZ");
        // The unbalanced bracket and the plus sign must be taken literally, not as a pattern.
        QCOMPARE(findinlisting("/vmlinuz-6.12+deb13(1", files), "/vmlinuz-6.12+deb13(1");
        QCOMPARE(findinlisting("k", files), "/live/k");
        // "linux/vmlinuz" is the tail of "ISOLINUX/VMLINUZ" as text, but not as whole path parts.
        QCOMPARE(findinlisting("linux/vmlinuz", files), "");
        QCOMPARE(findinlisting("xvmlinu.", files), "");
    }

    void findswrappedimages_data()
    {
        QTest::addColumn<QString>("inner");
        // A lone member is taken at any size; beside others, an .iso needs more than 75 of the
        // image's 100 bytes. Ten members, or a krd.version file, rule wrapping out.
        QTest::newRow("only:1") << "only";
        QTest::newRow("readme:1 Image.ISO:76") << "Image.ISO";
        QTest::newRow("a.iso:75 b.iso:99") << "";
        QTest::newRow("1 2 3 4 5 6 7 8 9 a.iso:99") << "";
        QTest::newRow("Rescue/krd.version:1 a.iso:99") << "";
    }

    void findswrappedimages() { QTEST(findwrappedimage(listingof(QTest::currentDataTag()), 100), "inner"); }

    void stripsonlyacommontopfolder_data()
    {
        QTest::addColumn<bool>("stripped");
        // The folder needs a record of its own and everything else must lie below it. "abc.txt"
        // and "abcdef/" merely share its first letters, and boot is kept even when it holds
        // everything.
        QTest::newRow("abc/d/ abc/ abc/d/x abc/y") << true;
        QTest::newRow("abc/ abc/x abc.txt") << false;
        QTest::newRow("abc/ abcdef/ abc/x") << false;
        QTest::newRow("boot/ boot/x") << false;
        QTest::newRow("a/x a/y") << false;
    }

    void stripsonlyacommontopfolder() { QTEST(findtopfolder(listingof(QTest::currentDataTag())).holdsall, "stripped"); }

    void keepsoutofthehostsgrub_data()
    {
        QTest::addColumn<bool>("refused");
        // Case and a trailing dot make no difference, and a refused name also covers what lies
        // below it.
        for (const char *name :
             {"boot/intel-uc.img", "boot/intel-ucode.img", "boot/amd-uc.img", "boot/amd-ucode.img",
              "boot/early_ucode.cpio", "boot/microcode.cpio", "amd-ucode.img", "boot/amd-ucode.img/x",
              "boot/AMD-UCODE.IMG.", "boot/initrd.img-6.1", "boot/initrd-6.1.gz", "boot/initramfs-linux.img",
              "boot/config-6.1", "boot/xen.gz", "boot/xenpolicy-4.17/x", "boot/GRUB/custom.cfg"})
            QTest::newRow(name) << true;
        // An initrd without a version is accepted, and so are versioned names outside the top boot
        // folder.
        for (const char *name : {"boot/initrd.img", "boot/initramfs.gz", "boot/xen/vmlinuz", "xen.gz",
                                 "arch/boot/amd-ucode.img", "live/initrd.img-6.1"})
            QTest::newRow(name) << false;
    }

    void keepsoutofthehostsgrub() { QTEST(belongstohost(QTest::currentDataTag()), "refused"); }

    void rewritesoptions_data()
    {
        QTest::addColumn<QString>("rewritten");
        // The outer spaces go, the inner double space and the "live:" prefix stay.
        QTest::newRow(" root=live:CDLABEL=A-1  rootfstype=iso9660 ") << "root=live:UUID=12  rootfstype=auto";
        QTest::newRow("real_root=LABEL=x root=CDLABEL=y ro") << "real_root=UUID=12 root=UUID=12 ro";
        // A device path and a lower-case label are no references to replace.
        QTest::newRow("root=/dev/sda1 root=label=x") << "root=/dev/sda1 root=label=x";
        QTest::newRow("pmedia=cd pmedia=cdrom") << "pmedia=usbflash pmedia=cdrom";
        QTest::newRow("splash=theme:sabayon") << "splash=theme:sabayon cdroot_type=vfat";
        // The label is inserted as it stands: neither %1 nor \1 may be expanded as a placeholder
        // or back reference.
        QTest::newRow("archisolabel=CD x") << R"(archisolabel=%1\1 x)";
    }

    void rewritesoptions() { QTEST(rewritekernelopts(QTest::currentDataTag(), "UUID=12", R"(%1\1)"), "rewritten"); }

    void leavesoptionsalonewithoutatarget()
    {
        // With neither a root reference nor a label to put in, the text comes back unchanged.
        QCOMPARE(rewritekernelopts("root=LABEL=x archisolabel=y", {}, {}), "root=LABEL=x archisolabel=y");
    }
};

QTEST_GUILESS_MAIN(choosingtest)
#include "choosing.moc"
