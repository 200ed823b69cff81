#include "install/servers.h"
#include "tests/support/support.h"

class downloadstest : public QObject
{
    Q_OBJECT

    const loopbackservers loopback;
    const QString http = "http://127.0.0.1/";
    const QByteArray floppy = QByteArray(600000, 'f');

    static QString install(const quickstick &stick, const QStringList &options, const QStringList &command = {program})
    {
        return runprogram(options + QStringList{"targetdrive=" + stick.target, "autoinstall=y"}, command);
    }

private slots:
    void initTestCase()
    {
        const QString debian = loopback.folder + "debian/dists/stable/main/installer-i386/current/images/hd-media/";
        writefile(debian + "vmlinuz", fakekernel());
        writefile(debian + "initrd.gz", floppy);
        writefile(loopback.folder + "floppy 2.0/amd64.img", floppy);
        writefile(loopback.folder + "distro1version-1.0-i686.iso",
                  contentof(makeiso({{"vmlinuz", fakekernel()}, {"readme", ""}})));
        shell(R"(echo "127.0.0.1 $1" >>/etc/hosts)", {servers::debianarchive});
    }

    void installswhatitdownloads_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("kernel");
        const QString floppyurl = "ftp://127.0.0.1/floppy 2.0/amd64.img";
        QTest::newRow("floppy") << QStringList{"imgfile=" + floppyurl} << contentof("/usr/lib/syslinux/memdisk");
        QTest::newRow("kernel and initrd")
            << QStringList{"method=custom", "kernelfile=" + floppyurl, "initrdfile=" + floppyurl} << floppy;
        QTest::newRow("catalogue") << QStringList{"distribution=Debian", "version=Stable_HdMedia"} << fakekernel();
    }

    void installswhatitdownloads()
    {
        QFETCH(QStringList, options);
        const quickstick stick;
        QCOMPARE(install(stick, options), "exitstatus:success\n");
        QTEST(contentof(stick.folder + "skfkern"), "kernel");
        QCOMPARE(contentof(stick.folder + "skfinit"), floppy);
    }

    void leavesthestickalone_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut") << QStringList{"isofile=" + http + "cut"} << "exitstatus:downloadfailed\n"
                             << "^Download of .*/cut failed.*\n$";
        QTest::newRow("no mirror answers") << QStringList{"distribution=Elive"} << "exitstatus:downloadfailed\n"
                                           << "^Download of Elive .*\n$";
        QTest::newRow("only testing") << QStringList{"isofile=" + http + "zeros?1", "testingdownload=y"}
                                      << "exitstatus:downloadcomplete\n"
                                      << "^$";
        QTest::newRow("no image") << QStringList{"isofile=" + http + "zeros?1"} << "exitstatus:installfailed\n"
                                  << "^Installation failed: .* is not a disk image.*\n$";
        QTest::newRow("escape in a name")
            << QStringList{"isofile=" + makearchive("tar", {{"../\033c", ""}})} << "exitstatus:installfailed\n"
            << "^Installation failed: .*: ../ c\n$";
    }

    void leavesthestickalone()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, reason);
        const quickstick stick;
        const QString before = makefoldertree({{"syslinux.cfg", "old"}, {"skfkern", "old"}, {"skffilel.txt", "old"}});
        shell(R"(cp "$1"* "$2")", {before, stick.folder});
        const QString errors = newfolder() + "errors";
        QTEST(install(stick, options, {"bash", "-c", R"(exec "$@" 2>"$0")", errors, program}), "output");
        VERIFY_CONTAINS(contentof(errors), QRegularExpression(reason));
        QVERIFY(shellsucceeds(R"(diff -r "$1" "$2")", {before, stick.folder}));
    }

    void custombuilddownloadsfromitsownaddresses()
    {
        const QString folder = newfolder();
        QVERIFY(QFile::copy(program, folder + "stickforge"));
        const QString address = "http://download.distro#.example/distro-release-%1/distro-architecture%2.iso";
        makecustomtranslation(folder + "mine.qm", {{"iscustomver-no", "iscustomver-yes"},
                                                   {"i386", "i686"},
                                                   {QString(address).replace('#', '1'), "https://127.0.0.1/%1-%2.iso"},
                                                   {"Distro Name 3", "Third"},
                                                   {"distro3format-iso", "img"},
                                                   {"someotherversion3-2", "2.0_Live_x64"},
                                                   {QString(address).replace('#', '3'), http + "floppy%20%1/%2.img"}});
        const quickstick stick;
        QCOMPARE(install(stick, {}, {folder + "stickforge"}), "exitstatus:success\n");
        QCOMPARE(contentof(stick.folder + "skfkern"), fakekernel());
        QCOMPARE(install(stick, {"distribution=Third", "version=2.0"}, {folder + "stickforge"}),
                 "exitstatus:success\n");
        QCOMPARE(contentof(stick.folder + "skfinit"), floppy);
    }

    void closingthewindowendsastalleddownload()
    {
        const xdisplay display;
        const quickstick stick;
        backgroundprocess process(program,
                                  {"isofile=" + http + "stall", "targetdrive=" + stick.target, "autoinstall=y"});
        QTRY_VERIFY_WITH_TIMEOUT(contentof(loopback.folder + "requests.log").contains("stall"), 30000);
        QVERIFY(xdisplay::close("^Stickforge$"));
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(finishprogram(process), "");
    }
};

QTEST_GUILESS_MAIN(downloadstest)
#include "downloads.moc"
