/*
 * Checks how the program starts: listing its catalogue, reading a custom one, restarting itself
 * with root rights and warning when it cannot. Where the surroundings matter, a copy of the
 * program is placed in a fresh folder, so that files beside it can steer it. Two tests run that
 * copy as an unprivileged user with a chosen PATH.
 */
#include "tests/support/support.h"

class startuptest : public QObject
{
    Q_OBJECT

    static QString copyofprogram(const QString &name)
    {
        const QString copy = newfolder() + name;
        // The folder is opened to everybody because the unprivileged user has to create and rename
        // files in it.
        shell(R"(cp "$1" "$2"; chmod 777 $(dirname "$2"))", {program, copy});
        return copy;
    }

    static QStringList asnobody(const QString &path, const QString &extrapath)
    {
        return {"setpriv",
                "--reuid=65534",
                "--regid=65534",
                "--clear-groups",
                "env",
                "-u",
                "XDG_RUNTIME_DIR",
                "PATH=" + extrapath + ":/usr/bin",
                path};
    }

private slots:
    void liststhecatalogue()
    {
        const QStringList names = runprogram({"action=listdistros"}).split('\n');
        // The output ends in a newline, so splitting it gives one empty string at the end: 43
        // names make 44 parts.
        QCOMPARE(names.size(), 44);
        QCOMPARE(names[0] + '|' + names[42] + '|' + names[43], "Arch Linux|3CX|");
        const QStringList versions = runprogram({"distribution=Ubuntu", "action=listversions"}).split('\n');
        QCOMPARE(versions.size(), 25);
        QCOMPARE(versions[21], "18.04_Live_x64");
    }

    void translationfileturnsonacustomcatalogue()
    {
        const QString copy = copyofprogram("stickforge");
        const QString qm = QFileInfo(copy).path() + "/mine.qm";
        // The switch is in capitals first and must not work; in lower case it does. The version
        // whose text is just someotherversion is missing from the list expected below.
        QMap<QString, QString> texts{{"iscustomver-no", "ISCUSTOMVER-YES"},
                                     {"Distro Name 1", "First"},
                                     {"Distro Name 5", "Fünf"},
                                     {"someotherversion5-3_Live", "3.0_Live"},
                                     {"someotherversion5-4", "someotherversion"}};
        makecustomtranslation(qm, texts);
        QVERIFY(runprogram({"action=listdistros"}, {copy}).startsWith("Arch Linux\n"));

        texts["iscustomver-no"] = "iscustomver-yes";
        makecustomtranslation(qm, texts);
        QCOMPARE(runprogram({"action=listdistros"}, {copy}), "First\nFünf\n");
        QCOMPARE(runprogram({"distribution=Fünf", "action=listversions"}, {copy}), "distro5version-1.0\n3.0_Live\n");
    }

    void relaunchpassesargumentson()
    {
        const QString copy = copyofprogram("it's a $program");
        const QString folder = QFileInfo(copy).path();
        // By the time the stand-in runs the command, the program has made way for one that tells what it was given.
        writescript(folder + "/recorder",
                    R"(cd $(dirname "$0"); printf '%s|' "$QT_X11_NO_MITSHM" "$@" >partial; mv partial given)");
        // Insists on a single argument, the whole command line, then puts the recorder in the
        // program's place and runs that command. The pattern it?s* matches the awkward file name
        // without quoting it.
        writescript(folder + "/kdesu", R"(cd $(dirname "$0"); [ $# = 1 ] && mv -f recorder it?s* && exec sh -c "$1")");
        const QStringList arguments{"a b", "", "it's \"x\"", "$(touch evil) `x` \\ *", "é\n%1", "-reverse", "k=v=w"};

        QCOMPARE(runprogram(arguments, asnobody(copy, folder)), "");
        // The recorder renames its file when complete, so polling cannot see half of it. The
        // leading 1 is QT_X11_NO_MITSHM, and rootcheck=no must be the one argument added.
        QTRY_COMPARE(contentof(folder + "/given"), QString("1|" + arguments.join('|') + "|rootcheck=no|").toUtf8());
    }

    void warnsandgoesonuntilescape()
    {
        const xdisplay display;
        shell("mv /usr/bin/mlabel /usr/bin/mlabel.away");
        const QStringList command = asnobody(copyofprogram("stickforge"), "/absent");
        backgroundprocess process(command.first(), command.mid(1));
        // The order matters: each window is expected after the one before has been answered.
        QVERIFY(xdisplay::press("^Must run as root$", "Return"));
        QVERIFY(xdisplay::press("^mlabel not found$", "Return"));
        QVERIFY(xdisplay::press("^Stickforge$", "Return"));
        QVERIFY(xdisplay::press("^Insert a USB flash drive$", "Return"));
        QVERIFY(xdisplay::press("^Stickforge$", "Escape"));
        QCOMPARE(finishprogram(process), "");
    }
};

QTEST_GUILESS_MAIN(startuptest)
#include "startup.moc"
