/*
 * Checks that command lines are split into the intended arguments and that a run returns its
 * output and exit code, also when it crashes, reads input or overlaps with another run. Two
 * further tests cover the text helpers for byte sizes and pattern captures. The tests share no
 * state, so their order doesn't matter.
 */
#include "services/externalcommand.h"
#include "services/text.h"
#include "tests/support/support.h"

class commandstest : public QObject
{
    Q_OBJECT

private slots:
    void quotedtextisoneargument_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"two  words", "\"", "\"\"", "\"a\" \"b\"", "a\"\"\"b \"", " ", "a\tb\nc", "$(id) * \\",
                                 "%1 %2F", "/media/josé"})
            QTest::newRow(text) << text;
    }

    void quotedtextisoneargument()
    {
        QFETCH(QString, text);
        // printf repeats its format while arguments remain, so a text split in two would show as
        // an additional pair of brackets: "two  words" unquoted would give [two][words][next].
        QCOMPARE(runcmdcapture("printf", "[%s] " + quotearg(text) + " next").output, '[' + text + "][next]");
    }

    void reportsoutputandexitcode_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("exitcode");
        // What goes to the error stream isn't part of the output.
        QTest::newRow("failure") << "echo out; echo err >&2; exit 3"
                                 << "out\n"
                                 << 3;
        // A process killed by a signal has no exit code of its own, so a marker value stands in
        // for it.
        QTest::newRow("crash") << "kill -KILL $$"
                               << "" << externalcommand::noexitcode;
        // The output ends at the first zero byte.
        QTest::newRow("nul") << R"(printf 'abc\0def')"
                             << "abc" << 0;
        // Without input, read meets the end of the stream and fails with 1 instead of waiting
        // forever.
        QTest::newRow("asks a question") << "read answer"
                                         << "" << 1;
    }

    void reportsoutputandexitcode()
    {
        QFETCH(QString, script);
        const externalcommand run = runcmdcapture("sh", "-c " + quotearg(script));
        QTEST(run.output, "output");
        QTEST(run.exitcode, "exitcode");
    }

    void missingprogramfails()
    {
        QVERIFY(!runcmdcapture("/no/such/program", {}).succeeded());
        QCOMPARE(whichpath("no-such-program"), commandnotfound);
        QVERIFY(whichpath("sh").endsWith("/sh"));
    }

    void feedsinput() { QCOMPARE(runcmdwithinput("cat", {}, "a\né\n").output, "a\né\n"); }

    void handleseventswhilewaiting()
    {
        QString nested;
        // The timer can fire only if the outer run processes events while it waits. The inner run
        // then starts and ends within the 0.2 seconds, and the two outputs must not mix.
        QTimer::singleShot(0, [&] { nested = runcmdcapture("echo", "inner").output; });
        QCOMPARE(runcmdcapture("sh", "-c " + quotearg("sleep 0.2; echo outer")).output, "outer\n");
        QCOMPARE(nested, "inner\n");
    }

    void formatsbytesizes()
    {
        QCOMPARE(formatbytesize(9999), "9999 B");
        // The unit changes once the number would reach five digits, and the division rounds down:
        // 10000 / 1024 is 9.77 and gives 9 KB, while 10240000 bytes are 10000 KB and so become 9
        // MB.
        QCOMPARE(formatbytesize(10000), "9 KB");
        QCOMPARE(formatbytesize(10239999), "9999 KB");
        QCOMPARE(formatbytesize(10240000), "9 MB");
        QCOMPARE(formatbytesize(5ULL << 30), "5120 MB");
    }

    void capturesendonemptymatches()
    {
        // After "aa" the pattern matches emptily before the b and again at the end; the search
        // must step on past such a match or it would never finish.
        QCOMPARE(allcaptures(QRegularExpression("(a*)"), "aab"), QStringList({"aa", "", ""}));
    }
};

QTEST_GUILESS_MAIN(commandstest)
#include "commands.moc"
