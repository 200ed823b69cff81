/*
 * Runs downloads, page fetches and folder listings against servers on the loopback address, so
 * that an expected outcome follows from the files laid out beforehand and not from the outside
 * network. The served folder is filled once before the first test and shared by those that follow;
 * one of them adds a page to it, and another reads the request log kept there. A new window with
 * its own temporary folder is made before a test and destroyed after it, so messages and failure
 * flags don't carry over. Two tests take their cases from tables that pair an address or a list of
 * folders with the outcome.
 */
#include "net/download.h"
#include "shell/stickforge.h"
#include "tests/support/support.h"

#include <memory>

class transferstest : public QObject
{
    Q_OBJECT

    const QString http = "http://127.0.0.1/";
    const QString https = "https://127.0.0.1/";
    const QString ftp = "ftp://127.0.0.1/";
    // This is 600000 bytes long. The size limits of 600000 and 600001 in the tests below lie
    // exactly on this length and one past it, so changing it means changing them too.
    const QByteArray content = QByteArray("0123456789").repeated(60000);
    const loopbackservers servers;
    std::unique_ptr<stickforge> window;

    // The shell expands $PPID to its parent, which is this process, so awk reads the test's own
    // status entry. VmHWM is the peak resident memory in kilobytes; it doesn't fall when memory is
    // freed, so two readings show how far the peak rose between them.
    static qint64 peakkilobytes() { return shell(R"(awk '/VmHWM/ { print $2 }' /proc/$PPID/status)").toLongLong(); }

private slots:
    void initTestCase()
    {
        // A name ending in a slash makes a folder, and a content starting with an arrow makes a
        // symbolic link. The sizes in pub sit on both sides of the listing limits: 10 and 11 bytes
        // at the lower end, 600000 and 600001 at the upper. The two refresh pages are padded with
        // blanks to 4096 and 4097 bytes, the last length that is followed and the first that
        // isn't.
        const filetree served{
            {"file.bin", content},
            {"pub/a b#1.iso", content},
            {"pub/low.iso", QByteArray(10, 'x')},
            {"pub/justover.iso", QByteArray(11, 'x')},
            {"pub/high.iso", content + 'x'},
            {"pub/link.iso", "-> low.iso"},
            {"pub/folder.iso/", ""},
            {"endless/", ""},
            {"long.html", QByteArray("content='0;url=file.bin'").leftJustified(4097)},
            {"short.html", QByteArray("content='0;url=file.bin'").leftJustified(4096)},
            {"one/index.html", R"(<a href="live-1.txt">x</a> <a href="old-1.iso">x</a> <a href="old-2.iso">x</a>)"},
            {"two/index.html", R"(<a href="old-3.iso">x</a>)"},
            {"root/index.html", R"(<a href="/elsewhere/live.iso">x</a>)"},
            {"whole/index.html", "<a href='ftp://other.example/live.iso'>x</a>"},
        };
        // Both paths end in a slash, so the first argument becomes the folder's own dot entry: its
        // contents go into the existing served folder, not a subfolder of it, and -a keeps the
        // link a link.
        shell(R"(cp -a "$1". "$2")", {makefoldertree(served), servers.folder});
    }

    void init()
    {
        window = std::make_unique<stickforge>();
        window->tmpdir = newfolder();
        window->target.installmode = "USB Drive";
    }

    void cleanup() { window.reset(); }

    void downloads_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("arrives");
        const auto row = [](const char *name, const QString &url, bool arrives) {
            QTest::newRow(name) << url << arrives;
        };
        row("http", http + "file.bin", true);
        row("https", https + "file.bin", true);
        row("ftp", ftp + "file.bin", true);
        row("explicit port", "http://127.0.0.1:8080/file.bin", true);
        row("relative redirect", http + "pub/redirect?../file.bin", true);
        row("redirect to https", http + "redirect?" + https + "file.bin", true);
        row("redirect to ftp", http + "redirect?" + ftp + "file.bin", true);
        row("relative refresh", http + "pub/refresh?/file.bin", true);
        row("refresh page at the limit", http + "short.html", true);
        // These two rows fix the redirect limit from both sides: 20 still arrives, 21 doesn't.
        row("20 hops", http + "hops?20", true);
        row("21 hops", http + "hops?21", false);
        row("loop", http + "loop", false);
        row("refresh page too long", http + "long.html", false);
        row("long error page", http + "error", false);
        row("only a part", http + "partial", false);
        row("cut", http + "cut", false);
        row("untrusted certificate", "https://127.0.0.1:8443/file.bin", false);
        row("certificate of another name", "https://localhost/file.bin", false);
        // A transfer begun on https must not continue on an unencrypted protocol, whether a
        // redirect or a refresh page leads there. Starting from http, the rows above allow a
        // change to https or ftp.
        row("https redirects to http", https + "redirect?" + http + "file.bin", false);
        row("https refreshes to ftp", https + "refresh?" + ftp + "file.bin", false);
        // The local file exists and holds the expected content, so this row and the next can fail
        // only because the file scheme is refused, not because nothing is there.
        row("redirect to a local file", http + "redirect?file://" + servers.folder + "file.bin", false);
        row("local file", "file://" + servers.folder + "file.bin", false);
        row("missing on ftp", ftp + "absent", false);
        row("refused", "http://127.0.0.1:1/", false);
        row("no address", "", false);
    }

    void downloads()
    {
        QFETCH(QString, url);
        QFETCH(bool, arrives);
        const QString path = newfolder() + "download";
        QCOMPARE(window->fetchfile(url, path, minimumdownload), arrives);
        QCOMPARE(window->fetchfailed, !arrives);
        // Compared with the expected outcome and not with true: a refused or cut download must not
        // leave the full content at the destination either. The temporary folder has to be empty
        // in both cases.
        QCOMPARE(contentof(path) == content, arrives);
        QCOMPARE(filesbelow(window->tmpdir), QStringList());
    }

    void holdsadownloadtoitsminimumsize()
    {
        const QString path = newfolder() + "download";
        // The minimum is inclusive: 600000 bytes satisfy 600000 but not 600001.
        QVERIFY(window->fetchfile(http + "file.bin", path, 600000));
        window->chosendistro = "Some";
        // The version and the address contain what QString::arg() takes for placeholders or
        // escapes, and the message must show them unchanged. It also names the address reached
        // after the redirect, not the one first asked for.
        window->chosenversion = "%3";
        QVERIFY(!window->fetchfile(http + "redirect?file.bin?%2F", path, 600001));
        VERIFY_CONTAINS(window->rebootmsgtext->toPlainText(),
                        "Download of Some %3 from http://127.0.0.1/file.bin?%2F failed.");
    }

    void failswithoutroom()
    {
        const QString small = newfolder();
        // 560k gives 573440 bytes, too few for the 600000 of the file. In the first call only the
        // destination is short of room; in the second it's the temporary folder, while the
        // destination has enough.
        shell(R"(mount -t tmpfs -o size=560k tmpfs "$1")", {small});
        QVERIFY(!window->fetchfile(http + "file.bin", small + "moved", minimumdownload));
        window->tmpdir = small;
        QVERIFY(!window->fetchfile(http + "file.bin", newfolder() + "written", minimumdownload));
    }

    void sendsitsheaderlines()
    {
        // The path has to reach the server exactly as written, with its dot segment not collapsed
        // and its escapes neither decoded nor changed in case.
        QCOMPARE(fetchpagetext("http://127.0.0.1:8080/a/../%2f/echo?b=%20"),
                 "GET /a/../%2f/echo?b=%20 HTTP/1.1\nHost: 127.0.0.1:8080\nUser-Agent: Stickforge/1.1.1\nAccept: */*\n"
                 "Connection: Keep-Alive");
    }

    void hugedownloadstreams()
    {
        // 2100 MiB are 2202009600 bytes, above the 2147483647 that a signed 32-bit counter can
        // hold, so both the received count and the announced total must be 64 bits wide. The peak
        // may rise by less than 50000 KB, which rules out collecting the body in memory.
        constexpr qint64 size = 2100LL << 20;
        const qint64 before = peakkilobytes();
        qint64 received = 0;
        qint64 announced = 0;
        const auto slowlyattheend = [&](const char *, qint64 count) {
            // The last block is held for half a second, so the transfer must still count as
            // complete when its receiver is busy as the stream ends.
            received += count;
            if (received == size)
                QTest::qSleep(500);
            return true;
        };
        QVERIFY(
            transfer(http + "zeros?2100", slowlyattheend, [&](qint64, qint64 total) { announced = total; }).complete);
        QCOMPARE(received, size);
        QCOMPARE(announced, size);
        QVERIFY(peakkilobytes() - before < 50000);
    }

    void takesonlybarelinks()
    {
        // Links with a query, a trailing slash, a blank or a further attribute are dropped, while
        // the case of the tag doesn't matter. Double-quoted links come before single-quoted ones,
        // which is why the first link of the page is last in the result.
        QCOMPARE(pagelinks(R"(<a href='single'>x</a><A HREF="first">y</A><a href="?C=N"><a href="dir/"><a href="a b">
                              <a href="no" class="x"><a class="x" href="no"><a href="/path/second">)"),
                 QStringList({"first", "/path/second", "single"}));
        QCOMPARE(listhttplinks(http + "error"), QStringList());
        QCOMPARE(fetchpagetext(http + "loop"), "");
        QCOMPARE(listhttplinks(http + "redirect?two"), QStringList("old-3.iso"));
    }

    void listsftpwithinthesizewindow()
    {
        // Both limits are exclusive: 10 and 600001 drop low.iso and high.iso here, and 11 and
        // 600000 drop justover.iso and the large file in the next call. The last argument admits
        // links, which aren't held to the limits; a folder isn't listed even if its name ends like
        // an image.
        QCOMPARE(listremotenames(ftp + "pub", 10, 600001, false), QStringList({"a b#1.iso", "justover.iso"}));
        QCOMPARE(listremotenames(ftp + "pub/", 11, 600000, true), QStringList("link.iso"));
        QCOMPARE(listremotenames(ftp + "absent", 0, 600000, true), QStringList());
    }

    void givesuponanendlessindex()
    {
        QCOMPARE(listhttplinks(http + "endless"), QStringList());
        QCOMPARE(listftpnames(ftp + "endless", 0, 1000, false), QStringList());

        // The link follows 8 MiB of blanks, so whatever ends an endless index must allow at least
        // that much and the page must be searched to its end.
        writefile(servers.folder + "large.html", QByteArray(8 << 20, ' ') + R"(<a href="last.iso">)");
        QCOMPARE(listhttplinks(http + "large.html"), QStringList("last.iso"));
    }

    void searchesmirrors_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("found");
        // No name here fits both patterns, so one with the right ending is accepted. The last such
        // name of a folder wins, old-2.iso over old-1.iso, but an earlier folder goes before a
        // later one, so old-3.iso loses.
        QTest::newRow("later name, earlier folder")
            << QStringList{http + "absent", http + "one", http + "two"} << http + "one/old-2.iso";
        // A name fitting both patterns beats the partial match in the earlier folder and ends the
        // search, so the third folder must not be requested. The link starts with a slash and is
        // therefore resolved from the server's root, not from the folder.
        QTest::newRow("absolute link") << QStringList{http + "one", http + "root", http + "never"}
                                       << http + "elsewhere/live.iso";
        QTest::newRow("whole address") << QStringList{http + "whole"} << "ftp://other.example/live.iso";
        // A plain name from an ftp listing has to be escaped to form an address: the blank becomes
        // %20, and the # becomes %23, as it would otherwise start a fragment.
        QTest::newRow("ftp name") << QStringList{ftp + "pub"} << ftp + "pub/a%20b%231.iso";
        QTest::newRow("nothing") << QStringList{"http://127.0.0.1:1/", http + "absent"} << "";
    }

    void searchesmirrors()
    {
        QFETCH(QStringList, folders);
        QTEST(window->searchnetfolders({folders, 11, 600001, anycaseall({"^live", ".iso$"})}), "found");
        QVERIFY(!contentof(servers.folder + "requests.log").contains("never"));
    }
};

QTEST_MAIN(transferstest)
#include "transfers.moc"
