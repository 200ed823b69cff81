/*
 * Tries the file helpers and the window's copy and overwrite steps on small folder trees, mostly
 * to see what is left on disk when an operation fails, meets a symbolic link or is answered with
 * No. Each test builds its own tree, so none depends on another. Full disks are imitated by small
 * memory file systems filled to the last byte, and questions to the user are answered from a
 * prepared list of buttons.
 */
#include "services/files.h"

#include "services/copythread.h"
#include "services/worker.h"
#include "shell/stickforge.h"
#include "tests/support/support.h"

class filestest : public QObject
{
    Q_OBJECT

    static QString fullfolder(const filetree &tree)
    {
        const QString folder = newfolder();
        // The tree is copied before the filler takes the remaining space, otherwise it wouldn't
        // fit. cat is meant to fail when the space runs out, and the exclamation mark turns that
        // into success for the whole script. The filler stays and shows up in later listings.
        shell(R"(mount -t tmpfs -o size=64k tmpfs "$1"; cp -a "$2". "$1"; ! cat /dev/zero >"$1filler")",
              {folder, makefoldertree(tree)});
        return folder;
    }

private slots:
    void temporarynamescannotbeguessedorplanted()
    {
        const QString folder = newfolder();
        QSet<QString> names;
        for (int count = 0; count < 20; ++count)
            names << makerandname(folder, "iso");
        // Numbers of at most six digits can repeat, so a few duplicates among twenty names are
        // tolerated.
        QVERIFY(names.size() > 15);
        QVERIFY(names.begin()->contains(QRegularExpression('^' + folder + R"(qk\d{1,6}\.iso$)")));

        randtmpfile file(folder, "tmp");
        // The link points to a file that doesn't exist. Creating through it would make that file,
        // so the call has to fail on the link itself and leave no victim behind.
        QVERIFY(QFile::link(folder + "victim", file.fileName()));
        QVERIFY(!createexclusively(file));
        QVERIFY(!QFile::exists(folder + "victim"));
    }

    void linksareneverfollowed()
    {
        const QString folder = makefoldertree({{"real", "mine"},
                                               {"link", "-> real"},
                                               {"text", "-> absent"},
                                               {"resource", "-> absent"},
                                               {"dir/", ""},
                                               {"dirlink", "-> dir"}});
        const auto permissions = QFile::permissions(folder + "real");
        stickforge window;
        window.replaceall = true;

        QVERIFY(deletefilesync(folder + "link"));
        QVERIFY(savetextfile("new", folder + "text"));
        QVERIFY(window.writeresourcefile("mbr.bin", folder + "resource"));
        // dirlink leads to a real folder, yet nothing may be made through it, so no new folder is
        // reported.
        QCOMPARE(makefolders(folder, {"dirlink/inner"}), QStringList());

        // Had a write followed its link, a file named absent would be listed here. The deleted
        // link is gone while its target stays, with its permissions unchanged.
        QCOMPARE(filesbelow(folder), QStringList({"dirlink", "real", "resource", "text"}));
        QCOMPARE(QFile::permissions(folder + "real"), permissions);
        QCOMPARE(contentof(folder + "text"), "new\n");
        QCOMPARE(contentof(folder + "resource").size(), 440);
    }

    void rewritekeepsotherbytes()
    {
        const QString folder = makefoldertree({{"menu", "ui old old\r\nlabel caf\xe9 \xc3\xa0\nlast"}});
        // The lone \xe9 isn't valid UTF-8, so decoding and encoding the whole text would damage
        // it. Line ends do change: the carriage return goes, and the last line gains a newline.
        QVERIFY(rewritelinesbyregex(folder + "menu", QRegularExpression("old"), "né"));
        QCOMPARE(contentof(folder + "menu"), "ui né né\nlabel caf\xe9 \xc3\xa0\nlast\n");
        QCOMPARE(filesbelow(folder), QStringList("menu"));
    }

    void failedwriteleavestheoldfile()
    {
        const QString folder = fullfolder({{"menu", "old"}});
        QVERIFY(!savetextfile("new", folder + "menu"));
        // The folder has no room for new content, so the old file may be given up only after its
        // replacement is completely written. The listing shows that no partial file remains.
        QVERIFY(!rewritelinesbyregex(folder + "menu", QRegularExpression("old"), "new"));
        QCOMPARE(contentof(folder + "menu"), "old");
        QCOMPARE(filesbelow(folder), QStringList({"filler", "menu"}));
        QVERIFY(!copyfile(folder + "menu", folder + "copy"));
    }

    void reportsonlynewfolders()
    {
        // The second "a" already exists and "x/y" lacks its parent, so neither is reported. Qt
        // reads a leading colon as the start of a resource path, but ":c" must be taken as a plain
        // name.
        QCOMPARE(makefolders(newfolder(), {"a", "a/b", "a", "x/y", ":c"}), QStringList({"a", "a/b", ":c"}));
    }

    void movesandwipes()
    {
        const QString folder = makefoldertree({{"a", "first"}, {"b", "second"}, {".hidden", ""}});
        // A missing source must be noticed before the target is removed, or b would be lost.
        QVERIFY(!movefilesync(folder + "absent", folder + "b"));
        QCOMPARE(contentof(folder + "b"), "second");
        QVERIFY(movefilesync(folder + "a", folder + "b"));
        QCOMPARE(contentof(folder + "b"), "first");
        // The hidden file isn't removed, and the result is false because the folder isn't empty
        // afterwards.
        QVERIFY(!wipefolder(folder));
        QCOMPARE(filesbelow(folder), QStringList(".hidden"));
    }

    void overwritequestionstopsatyestoall()
    {
        const QString folder = makefoldertree({{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}});
        stickforge window;
        const dialoganswers user({QMessageBox::No, QMessageBox::Yes, QMessageBox::YesToAll});
        QVERIFY(!window.askoverwrite(folder + "1"));
        // Yes covers file 2 only; Yes to All covers 3 and also 4, for which nothing is asked,
        // hence three titles for four files. Agreeing deletes the file, so just the refused one is
        // left.
        for (const char *name : {"2", "3", "4"})
            QVERIFY(window.askoverwrite(folder + name));
        QCOMPARE(user.titles.size(), 3);
        QCOMPARE(user.titles.first(), folder + "1 exists, overwrite?");
        QCOMPARE(filesbelow(folder), QStringList("1"));
    }

    void copyreportseachblock()
    {
        const QString folder = makefoldertree({{"source", QByteArray(262145, 'x')}});
        copyfileT copier;
        copier.srcpath = folder + "source";
        copier.dstpath = folder + "copy";
        QList<qint64> counts;
        // With this object as the context, the lambda runs in the object's thread whichever thread
        // emits the signal, so the list needs no lock.
        connect(&copier, &copyfileT::datacopied64, this, [&](qint64 done, qint64 total) { counts << done << total; });
        runandwait(copier);
        QVERIFY(copier.succeeded);
        // Pairs of done and total: the first block ends at 262144, and the single byte left over
        // makes a second report.
        QCOMPARE(counts, QList<qint64>({262144, 262145, 262145, 262145}));
        QCOMPARE(contentof(copier.dstpath), contentof(copier.srcpath));
    }

    void copysayswhenitfails()
    {
        const QString folder = makefoldertree({{"source", "x"}});
        stickforge window;
        QVERIFY(!window.copywithprogress(folder + "absent", folder + "copy"));
        QVERIFY(!window.copywithprogress(folder + "source", fullfolder({}) + "copy"));
    }

    void spacequestionstopsatnotoall()
    {
        const QString full = fullfolder({});
        stickforge window;
        const dialoganswers user({QMessageBox::No, QMessageBox::NoToAll});
        // The folder with room raises no question. The first full one is answered No, the second
        // No to All, and the third is passed silently; false means that the installation goes on.
        for (const QString &folder : {newfolder(), full, full, full})
            QVERIFY(!window.freespaceguard(folder));
        QCOMPARE(user.titles, QStringList(2, full + " is out of space, abort installation?"));
    }
};

QTEST_MAIN(filestest)
#include "files.moc"
