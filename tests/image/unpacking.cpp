/*
 * Drives the real main window through unpacking images into a scratch folder that plays the USB
 * stick, then compares what lies there with what should. Every test function and data row gets a
 * new window, stick and temporary folder. Images are mostly built on the spot from path-to-content
 * maps, and shell commands wrap, damage or compare them. The results are read from three places:
 * the window's main and extra entries, its failure reason, and the files on the stick, including
 * the two lists skffilel.txt and skfpathl.txt that record what was put there.
 */
#include "shell/stickforge.h"
#include "tests/support/support.h"

#include <memory>

class unpackingtest : public QObject
{
    Q_OBJECT

    std::unique_ptr<stickforge> window;
    // Ends with a slash, so names are appended directly and chopped(1) gives the bare folder.
    QString stick;

    // An entry in "more" replaces a default of the same path. It does not get the "top" prefix, so
    // callers write that themselves.
    static filetree livesystem(const filetree &more = {}, const QString &top = {})
    {
        filetree tree{
            {top + "casper/vmlinuz", fakekernel()}, {top + "casper/initrd.lz", fakeinitrd()}, {top + "readme", "r"}};
        tree.insert(more);
        return tree;
    }

    // Goes the way of a user choosing an image file: the path and the radio button are set before
    // preparetarget() runs. If that fails, nothing is unpacked, and the caller can look at
    // failurereason in either case.
    [[nodiscard]] bool unpack(const QString &image)
    {
        window->FloppyPath->setText(image);
        window->radioFloppy->setChecked(true);
        return window->preparetarget() && window->unpackisototarget(image);
    }

    // The dot after the quoted path copies the folder's contents, hidden files included, instead
    // of the folder itself; -a keeps links as links.
    void putonstick(const filetree &tree) { shell(R"(cp -a "$1". "$2")", {makefoldertree(tree), stick}); }
    // Mounting hides whatever the stick held before, so this has to come ahead of putonstick(). It
    // also needs the right to mount.
    void limitstick(const QString &size) { shell(R"(mount -t tmpfs -o "size=$2" tmpfs "$1")", {stick, size}); }
    // Joins kernel, initrd with its prefix, and options, so an absent part shows as nothing
    // between the bars.
    [[nodiscard]] QString mainentry() const
    {
        const mainbootentry &main = window->mainentry;
        return QStringList{main.kernelbootpath, main.initrdprefix + main.initrdbootpath, main.kernelcmdline}.join('|');
    }

private slots:
    void init()
    {
        // With replaceall set no overwrite question appears; a test that wants the questions
        // clears it. The mount point, target folder and boot root are all the same folder, so boot
        // paths start at the stick's top. rootref is what image options such as root=LABEL=CD are
        // rewritten to.
        stick = newfolder();
        window = std::make_unique<stickforge>();
        window->initwindow({});
        window->showprogresspage();
        window->tmpdir = newfolder();
        window->replaceall = true;
        window->target.installmode = "USB Drive";
        window->target.targetmount = window->target.targetfolder = window->target.bootroot = stick;
        window->target.rootref = "UUID=12";
    }

    // Dropping the window after each row keeps entries, flags and failure reasons from reaching
    // the next one.
    void cleanup() { window.reset(); }

    void unpacksalivesystem_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("wrap");
        QTest::addColumn<filetree>("menus");
        // All menu variants describe this same entry, which lets one set of expectations serve
        // every row.
        const QByteArray entry = "label Live\nkernel /casper/vmlinuz\nappend initrd=/casper/initrd.lz root=LABEL=CD\n";
        const filetree isolinux{{"menu/isolinux.cfg", "include txt.cfg"}, {"menu/txt.cfg", entry}};
        QTest::newRow("isolinux") << ""
                                  << "" << isolinux;
        // A wrap command runs in the folder of image.iso and has to leave its result there under
        // the name "wrapped".
        QTest::newRow("gzip") << ""
                              << "gzip -c image.iso >wrapped" << isolinux;
        // The tiny extra member means the image is not the only thing in the zip and must be found
        // by its size and suffix.
        QTest::newRow("zip") << ""
                             << "echo >notes; zip -q0 w.zip notes image.iso; mv w.zip wrapped" << isolinux;
        QTest::newRow("hybrid") << ""
                                << "cat image.iso /bin/true >wrapped" << isolinux;
        // The menu names /casper without "distro", so its paths fit only once the common top
        // folder has been stripped.
        QTest::newRow("top folder") << "distro/"
                                    << "" << filetree{{"distro/menu/isolinux.cfg", entry}};
        QTest::newRow("grub legacy")
            << ""
            << ""
            << filetree{
                   {"menu/menu.lst", "title Live\nkernel /casper/vmlinuz root=LABEL=CD\ninitrd /casper/initrd.lz"}};
        QTest::newRow("grub2")
            << ""
            << ""
            << filetree{{"menu/grubenv", "in=/casper"},
                        {"menu/grub.cfg",
                         "menuentry \"Live\" {\nlinux ${in}/vmlinuz root=LABEL=CD\ninitrd ${in}/initrd.lz\n}"}};
    }

    void unpacksalivesystem()
    {
        QFETCH(QString, top);
        QFETCH(QString, wrap);
        QFETCH(filetree, menus);
        const filetree tree = livesystem(menus, top);
        QString image = makeiso(tree);
        if (!wrap.isEmpty())
            image = shell(R"(cd $(dirname "$1"); )" + wrap + "; realpath wrapped", {image});
        // These have the same names as the image's kernel and initrd but sit at the top of the
        // stick. They must survive, since the image's copies belong in casper and the boot copies
        // are called skfkern and skfinit.
        const filetree bystanders{{"vmlinuz", "mine"}, {"initrd.lz", "mine"}};
        putonstick(bystanders);
        // Has the name of the wrapped member, so unwrapping into the temporary folder must not
        // overwrite it; the content is checked at the end.
        writefile(window->tmpdir + "image.iso", "mine");

        QVERIFY2(unpack(image), qPrintable(window->failurereason));

        QCOMPARE(mainentry(), "/skfkern|initrd=/skfinit|root=UUID=12");
        QCOMPARE(describe(window->extraentries), QStringList("Live|/casper/vmlinuz|/casper/initrd.lz|root=UUID=12"));
        filetree expected = bystanders;
        QByteArray names;
        // The map iterates in sorted order, which is also the order expected in the file list.
        // Cutting off "top" turns distro/readme into readme.
        for (const auto &[path, content] : tree.asKeyValueRange()) {
            expected.insert(path.mid(top.size()), content);
            names += path.mid(top.size()).toUtf8() + '\n';
        }
        expected.insert({{"skfkern", fakekernel()},
                         {"skfinit", fakeinitrd()},
                         {"skffilel.txt", names},
                         {"skfpathl.txt", "menu\ncasper\n"}});
        // Comparing whole trees also catches files that should not be there.
        QVERIFY(shellsucceeds(R"(diff -r "$1" "$2")", {makefoldertree(expected), stick}));
        QCOMPARE(contentof(window->tmpdir + "image.iso"), "mine");
        QCOMPARE(filesbelow(window->tmpdir).filter(".cfg"), QStringList());
    }

    void keepsanimagesownconfiguration()
    {
        // All three old configurations must go, as the exact listing below shows; otherwise one
        // could be found in place of the image's isolinux.cfg.
        putonstick({{"syslinux.cfg", "old"}, {"syslinux/syslinux.cfg", "old"}, {"syslinux/extlinux.conf", "old"}});
        QVERIFY(unpack(mediafolder + "tree/usr/lib/ipxe/ipxe.iso"));
        QCOMPARE(window->imagesyslinuxcfgs, QStringList("isolinux.cfg"));
        QCOMPARE(filesbelow(stick), QStringList({"boot.cat", "efi.img", "ipxe.krn", "isolinux.bin", "isolinux.cfg",
                                                 "ldlinux.c32", "skffilel.txt", "skfpathl.txt"}));
    }

    void unpacksasaltimage()
    {
        // The salt.env file marks the image. Its GRUB loader is then copied as the kernel and
        // started with the "linux" keyword, and the initrd is left unused although one is present.
        QVERIFY(unpack(makeiso({{"boot/grub2-linux.img", "loader"},
                                {"boot/grub/salt.env", ""},
                                {"boot/initrd.gz", fakeinitrd()},
                                {"salt/modules/a", ""}})));
        QCOMPARE(mainentry(), "/skfkern||");
        QCOMPARE(window->mainentry.kernelkeyword, "linux");
        QCOMPARE(window->saltrootdir, "salt");
        QCOMPARE(contentof(stick + "skfkern"), "loader");
        QVERIFY(!QFile::exists(stick + "skfinit"));
    }

    void unpacksarescueimage()
    {
        // KRD.VERSION switches to another layout: the whole image is copied to rescue/rescue.iso,
        // the kernel is started from boot instead of a copy, and autorun.inf is not taken over. Of
        // the two menu entries only the first is kept.
        const QString image =
            makeiso({{"autorun.inf", ""},
                     {"boot/vmlinuz", fakekernel()},
                     {"boot/initrd.gz", fakeinitrd()},
                     {"boot/grub/grub.cfg", "menuentry \"A\"\nlinux vmlinuz a\nmenuentry \"B\"\nlinux vmlinuz"},
                     {"rescue/KRD.VERSION", ""}});
        QVERIFY(unpack(image));
        QCOMPARE(mainentry(), "/boot/vmlinuz|initrd=/boot/initrd.gz|a");
        QCOMPARE(describe(window->extraentries), QStringList("A|/boot/vmlinuz|/boot/initrd.gz|a"));
        QCOMPARE(contentof(stick + "rescue/rescue.iso"), contentof(image));
        // A folder is listed ahead of its parent, so boot/grub comes before boot.
        QCOMPARE(contentof(stick + "skfpathl.txt"), "rescue\nboot/grub\nboot\n");
        // Extracted files are listed relative to the stick, the two that unpacking adds itself
        // with their full path.
        QCOMPARE(
            contentof(stick + "skffilel.txt"),
            QString("boot/grub/grub.cfg\nboot/initrd.gz\nboot/vmlinuz\n%1liveusb\n%1rescue/rescue.iso\n").arg(stick));
        QVERIFY(QFile::exists(stick + "liveusb") && !QFile::exists(stick + "autorun.inf"));

        // Once more, from the copy itself.
        QVERIFY(unpack(stick + "rescue/rescue.iso"));
        QCOMPARE(contentof(stick + "rescue/rescue.iso"), contentof(image));
    }

    void rescueimagedoesnotgowithoutitsinitrd()
    {
        // The choosing tests show boot/initrd-6.1.gz among the names that belong to the host. On a
        // hard disk it is held back, which leaves the rescue system without an initrd, so the
        // whole unpacking has to fail and write nothing.
        window->target.installmode = "Hard Disk";
        QVERIFY(!unpack(makeiso(
            {{"boot/vmlinuz", fakekernel()}, {"boot/initrd-6.1.gz", fakeinitrd()}, {"rescue/KRD.VERSION", ""}})));
        VERIFY_CONTAINS(window->failurereason, "nothing that can be booted");
        QCOMPARE(filesbelow(stick), QStringList());
    }

    void entriesnameonlywhatisthere_data()
    {
        QTest::addColumn<filetree>("tree");
        QTest::addColumn<bool>("skipextraction");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QStringList>("entries");
        const QByteArray menu = "label A\nkernel absent\nappend a\nlabel B\nkernel tiny\ninitrd ram\nappend b";
        // Entry A names a missing kernel and falls back to the main one. The empty "ram" is too
        // small to be picked as the initrd by itself, so the main entry has none, but B may still
        // name it because it exists.
        QTest::newRow("no initrd") << filetree{{"vmlinuz", fakekernel()},
                                               {"tiny", ""},
                                               {"ram", ""},
                                               {"m/isolinux.cfg", menu}}
                                   << false << "/skfkern||a" << QStringList{"A|/skfkern||a", "B|/tiny|/ram|b"};
        // No file is big enough to be chosen as kernel, so A has nothing to fall back on and
        // disappears. The main entry is then taken from B, options included.
        QTest::newRow("kernel only in a menu") << filetree{{"tiny", ""}, {"ram", ""}, {"m/isolinux.cfg", menu}} << false
                                               << "/tiny|initrd=/ram|b" << QStringList{"B|/tiny|/ram|b"};
        // Only the two boot copies reach the stick, so even B has to use them although "tiny"
        // exists in the image.
        QTest::newRow("skipextraction") << livesystem({{"tiny", ""}, {"syslinux.cfg", menu}}) << true
                                        << "/skfkern|initrd=/skfinit|a"
                                        << QStringList{"A|/skfkern|/skfinit|a", "B|/skfkern|/skfinit|b"};
    }

    void entriesnameonlywhatisthere()
    {
        QFETCH(filetree, tree);
        QFETCH(bool, skipextraction);
        window->noextraction = skipextraction;
        QVERIFY(unpack(makeiso(tree)));
        QTEST(mainentry(), "main");
        QTEST(describe(window->extraentries), "entries");
        QCOMPARE(contentof(stick + "skffilel.txt").isEmpty(), skipextraction);
    }

    void badimageleavesthetargetalone_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("reason");
        // The script runs beside a new image.iso and must leave its result as "out". The rows are
        // built before init() runs for them, so they cannot use the window or the stick.
        const auto derived = [](const QString &script) {
            return shell(R"(cd $(dirname "$1"); )" + script + "; realpath out", {makeiso(livesystem())});
        };
        QTest::newRow("random bytes") << derived("head -c 600000 /dev/urandom >out") << "not a disk image";
        // Cutting a bare image is noticed as damage, while a shortened gzip fails only when it is
        // unwrapped.
        QTest::newRow("truncated") << derived("head -c 400000 image.iso >out") << "damaged";
        QTest::newRow("truncated gzip") << derived("gzip -c image.iso >out; truncate -s -200 out")
                                        << "could not be extracted";
        // A folder alone does not count as content.
        QTest::newRow("empty") << makeiso({{"folder/", ""}}) << "empty";
        // The replacement is as long as "readme", six bytes, so all offsets in the image stay
        // right. The lone byte E9 followed by "a" is not valid UTF-8.
        QTest::newRow("name in Latin-1") << derived("LC_ALL=C sed 's/readme/r\\xe9adme/g' image.iso >out")
                                         << "could not be extracted";
        QTest::newRow("a folder") << derived("mkdir out; mv image.iso out") << "not a disk image";
        QTest::newRow("encrypted") << derived("zip -q -P secret out.zip image.iso; mv out.zip out")
                                   << "could not be extracted";
        // Thirty layers of gzip must run into a limit instead of being peeled one by one to the
        // end.
        QTest::newRow("endless wrappers")
            << derived("mv image.iso out; for n in $(seq 30); do gzip out; mv out.gz out; done") << "too many";
        // A usable kernel is included here and in the next row, so only the path can be the cause
        // of failure, and the reason has to name it.
        QTest::newRow("climbs out") << makearchive("zip", {{"vmlinuz", fakekernel()}, {"a/../../evil", ""}})
                                    << "a/../../evil";
        QTest::newRow("absolute") << makearchive("tar", {{"vmlinuz", fakekernel()}, {"/tmp/evil", ""}}) << "/tmp/evil";
        QTest::newRow("no kernel") << mediafolder + "tree/usr/lib/grub-rescue/grub-rescue-cdrom.iso"
                                   << "nothing that can be booted";
    }

    void badimageleavesthetargetalone()
    {
        QFETCH(QString, image);
        QFETCH(QString, reason);
        // Includes files that a successful run would replace or remove, so the final comparison
        // shows that a failure is detected before the stick is touched.
        const filetree before{{"skfkern", "old"}, {"skfinit", "old"}, {"syslinux.cfg", "old"}, {"skffilel.txt", "old"}};
        putonstick(before);
        QVERIFY(!unpack(image));
        VERIFY_CONTAINS(window->failurereason, reason);
        QVERIFY(shellsucceeds(R"(diff -r "$1" "$2")", {makefoldertree(before), stick}));
    }

    void namessteernothing()
    {
        filetree tree = livesystem();
        // Each name would be misread somewhere if passed on carelessly: as an option, a list file,
        // a wildcard, a quoted word or a %1 placeholder. "st*r" as a pattern would also fetch
        // "star". Each file contains its own name, so a mix-up shows in the comparison.
        for (const char *name :
             {"-oX", "@list", "st*r", "star", "a \"b\" c", "café.txt", "%1%2", "d*r/x", "-d/-y", ":q", "end "})
            tree.insert(name, name);
        const QString image = makeiso(tree);
        const QString awkward = QString(image).replace("image.iso", "i*\" %2.iso");
        // The copy matches the awkward name if its asterisk is taken as a wildcard, which would
        // give two images instead of one.
        QVERIFY(QFile::rename(image, awkward) && QFile::copy(awkward, QString(awkward).replace('*', 'x')));

        QVERIFY2(unpack(awkward), qPrintable(window->failurereason));
        // The program's own files are left out of the comparison by the skf pattern.
        QVERIFY(shellsucceeds(R"(diff -r -x 'skf*' "$1" "$2")", {makefoldertree(tree), stick}));
    }

    void linksaremadewherepossibleandneverfollowed()
    {
        const QString outside = makefoldertree({{"isolinux.cfg", "append secret"}});
        putonstick({{"debian", "mine"}});
        // "debian" is already taken by a file, so that link is skipped without failing the run.
        // The isolinux.cfg link leads to a real file outside the image, whose options must not
        // turn up in the main entry.
        QVERIFY(unpack(makeiso(livesystem({{"debian", "-> ."},
                                           {"good", "-> readme"},
                                           {"isolinux.cfg", "-> " + outside.toUtf8() + "isolinux.cfg"}}))));
        // symLinkTarget() returns an absolute path even for a relative link.
        QCOMPARE(QFile::symLinkTarget(stick + "good"), stick + "readme");
        QCOMPARE(contentof(stick + "debian"), "mine");
        QVERIFY(!window->hassyslinuxcfg);
        QCOMPARE(window->mainentry.kernelcmdline, "");
    }

    void nothingiswrittenthroughalink()
    {
        putonstick({{"mine/", ""}});
        // The archive first makes "door" a link to an existing folder and then puts a file behind
        // it. Following the link would write into "mine"; instead "door" has to end up as a folder
        // of its own.
        QVERIFY(unpack(makearchive("tar", {{"./vmlinuz", fakekernel()}, {"./door", "-> mine"}, {"./door/x", "x"}})));
        QCOMPARE(filesbelow(stick + "mine"), QStringList());
        QCOMPARE(contentof(stick + "door/x"), "x");

        const QString outside = makefoldertree({{"syslinux.cfg", "mine"}});
        // This time the link is on the stick and leads out of it, so a folder of that name in the
        // image makes the unpacking fail before anything is created behind it.
        putonstick({{"syslinux", "-> " + outside.toUtf8()}});
        QVERIFY(!unpack(makeiso(livesystem({{"syslinux/deeper/x", ""}}))));
        QCOMPARE(shell(R"(ls "$1")", {outside}), "syslinux.cfg");
    }

    void onlyourownlinkmakeswayforafolder()
    {
        // Both links are called extlinux, but only the top one pointing to syslinux gives way to
        // the image's folder. The one in boot has another target, so it is kept and the unpacking
        // fails.
        putonstick({{"syslinux/", ""}, {"extlinux", "-> syslinux"}, {"boot/mine/", ""}, {"boot/extlinux", "-> mine"}});
        QVERIFY(unpack(makeiso(livesystem({{"extlinux/x", "x"}}))));
        QCOMPARE(contentof(stick + "extlinux/x"), "x");
        QCOMPARE(filesbelow(stick + "syslinux"), QStringList());

        QVERIFY(!unpack(makeiso(livesystem({{"boot/extlinux/x", "x"}}))));
        QCOMPARE(filesbelow(stick + "boot"), QStringList("extlinux"));
        QCOMPARE(QFile::symLinkTarget(stick + "boot/extlinux"), stick + "boot/mine");
    }

    void declinedfilesstayandarenotlisted()
    {
        putonstick({{"skfkern", "mine"}, {"readme", "mine"}});
        window->replaceall = false;
        // The one answer serves for both questions. skfinit is not asked about because it does not
        // exist yet.
        const dialoganswers user({QMessageBox::No});
        QVERIFY(unpack(makeiso(livesystem({{"skffilel.txt", "planted"}}))));
        QCOMPARE(user.titles, QStringList({stick + "skfkern exists, overwrite?", stick + "readme exists, overwrite?"}));
        QCOMPARE(contentof(stick + "skfkern") + contentof(stick + "readme"), "minemine");
        // A declined file is left out of the list because it is not ours. The image's own
        // skffilel.txt must not supply the list either.
        QCOMPARE(contentof(stick + "skffilel.txt"), "casper/initrd.lz\ncasper/vmlinuz\n");
    }

    void fulltargetasks_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("goeson");
        QTest::addColumn<QByteArray>("listed");
        // Members are unpacked in sorted order, so "huge" fails after the casper files and before
        // readme. Ignoring the failure goes on to readme; aborting leaves a list of what was
        // finished.
        QTest::newRow("ignore") << QMessageBox::No << true << QByteArray("casper/initrd.lz\ncasper/vmlinuz\nreadme\n");
        QTest::newRow("abort") << QMessageBox::Yes << false << QByteArray("casper/initrd.lz\ncasper/vmlinuz\n");
    }

    void fulltargetasks()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        // 3 MiB is 3145728 bytes: room for the small live system, but not for the 4000000 bytes of
        // "huge".
        limitstick("3m");
        const dialoganswers user({answer});
        QTEST(unpack(makeiso(livesystem({{"huge", QByteArray(4000000, 'h')}}))), "goeson");
        QCOMPARE(user.titles, QStringList(stick.chopped(1) + " is out of space, abort installation?"));
        QTEST(contentof(stick + "skffilel.txt"), "listed");
        // The partly written file has to be removed whichever answer was given.
        QCOMPARE(filesbelow(stick).filter("huge"), QStringList());
    }

    void ignoringspacecannotmakeakernel()
    {
        // 300k is 307200 bytes, and a kernel needs more than 614400 to be chosen. Even with every
        // space warning dismissed the run must fail.
        limitstick("300k");
        const dialoganswers user({QMessageBox::NoToAll});
        QVERIFY(!unpack(makeiso(livesystem())));
        VERIFY_CONTAINS(window->failurereason, "nothing that can be booted");
    }

    void failedmemberendstheunpacking()
    {
        // A folder stands where the image has a file. The failure has to stop the run there, so
        // "zzz" is not reached and the list holds just the members already done.
        putonstick({{"readme/mine", "mine"}});
        QVERIFY(!unpack(makeiso(livesystem({{"zzz", ""}}))));
        QCOMPARE(window->failurereason, QString("readme could not be extracted to %1readme.").arg(stick));
        QCOMPARE(contentof(stick + "skffilel.txt"), "casper/initrd.lz\ncasper/vmlinuz\n");
        QCOMPARE(contentof(stick + "readme/mine"), "mine");
    }
};

// The window and its message boxes are widgets, so this test needs a full QApplication, unlike
// those that use the guiless macro.
QTEST_MAIN(unpackingtest)
#include "unpacking.moc"
