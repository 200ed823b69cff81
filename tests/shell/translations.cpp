/*
 * Holds the embedded translations against the texts that occur in the sources. The texts are
 * extracted once before the first test, and the later tests run once per language code. One of
 * them compares text by text, covering placeholders, shortcuts and words that must stay distinct;
 * the other shows the window in the language and measures its widgets. The translators have to be
 * installed before a text is looked up or a window built, and stay so until the end of the test.
 */
#include "services/text.h"
#include "shell/distributions.h"
#include "shell/language.h"
#include "shell/stickforge.h"
#include "tests/support/support.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QXmlStreamReader>

class translationstest : public QObject
{
    Q_OBJECT

    struct sourcetext {
        QByteArray context;
        QByteArray text;
    };
    QList<sourcetext> sources;

    // Descriptions and notes of distributions may lack a translation; for other texts an empty one
    // is an error.
    static bool mayremainenglish(const QByteArray &text)
    {
        return std::ranges::any_of(distributions, [&](const distribution &row) {
            return text == row.description || text == row.installnotes;
        });
    }

    // Placeholders, tags, line breaks, mnemonics and file patterns.
    static QStringList fixedpartsof(const QString &text)
    {
        static const QRegularExpression fixed(R"((%\d|<[^>]+>|\n|&|\(\*\)|QT_X11_NO_MITSHM=1))");
        QStringList parts = allcaptures(fixed, text);
        // Word order differs between languages, so the parts are compared sorted: "%1 of %2" and a
        // translation with %2 first agree, but a part missing or doubled makes the lists differ.
        parts.sort();
        return parts;
    }

    static bool mnemonicsdiffer(const char *context, const QList<const char *> &texts)
    {
        QSet<QKeySequence> keys;
        for (const char *text : texts)
            keys << QKeySequence::mnemonic(QCoreApplication::translate(context, text));
        // Equal shortcuts collapse in the set, so a smaller size reveals a clash. A text without a
        // mnemonic gives the empty sequence, which must not occur even once.
        return keys.size() == texts.size() && !keys.contains(QKeySequence());
    }

private slots:
    // From the sources as they are now, so that a text added without a refresh is found missing too.
    void initTestCase()
    {
        const QTemporaryDir folder;
        // The list is written to a temporary folder, so the source tree isn't touched, and starts
        // empty, so it holds no outdated texts. -silent keeps progress messages from mixing with
        // the XML that cat prints.
        QXmlStreamReader xml(
            shell(R"(cd "$1"; "$2" -silent -I . bootloader forms image install net services shell -ts "$3"; cat "$3")",
                  {SOURCE_FOLDER, LUPDATE, folder.filePath("sources.ts")}));
        QByteArray context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // A context's name comes before its messages, so the name last read belongs to the
            // source texts that follow it.
            if (xml.name() == u"name")
                context = xml.readElementText().toUtf8();
            else if (xml.name() == u"source")
                sources.append({context, xml.readElementText().toUtf8()});
        }
        // Without a minimum, an empty list would let the comparison of texts pass without checking
        // anything.
        QVERIFY(!xml.hasError() && sources.size() > 100);
    }

    void iscomplete_data()
    {
        QTest::addColumn<bool>("righttoleft");
        const QString codes = "am ar ast be bg bn ca cs da de el eo es et eu fa fi fo fr gl he hr hu id it ja lt lv ml "
                              "ms nan nb nl nn pl pt pt_BR ro ru si sk sl sr sv sw tr uk ur vi zh_CN zh_TW";
        for (const QString &code : codes.split(' '))
            QTest::newRow(qPrintable(code)) << QStringList{"ar", "fa", "he", "ur"}.contains(code);
    }

    void iscomplete()
    {
        const QString code = QTest::currentDataTag();
        QTranslator embedded;
        // This translator is loaded but not installed: asked directly, it returns an empty string
        // for a missing text, whereas the application's lookup would hide the gap by returning the
        // English one.
        QVERIFY(QFile::exists(":/stickforge_" + code + ".qm") && embedded.load(":/stickforge_" + code + ".qm"));
        // An earlier language may have left the direction right to left, so it's reset before the
        // installation under test sets it.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        const translators installed(parselanguage(code));
        QTEST(QGuiApplication::isRightToLeft(), "righttoleft");

        for (const auto &[context, text] : std::as_const(sources)) {
            const QString translation = embedded.translate(context, text);
            if (translation.isEmpty() && mayremainenglish(text))
                continue;
            // Both lookups agree only if the code led to its own file; choosing pt for pt_BR would
            // show here.
            QCOMPARE(QCoreApplication::translate(context, text), translation);
            QVERIFY2(fixedpartsof(translation) == fixedpartsof(text), text);
            // Short texts may be the same in both languages, but one with three or more blanks
            // that equals the English counts as untranslated.
            QVERIFY2(translation != text || text.count(' ') < 3, text);
        }
        QVERIFY(embedded.translate("customver", "iscustomver-no").isEmpty());

        // These texts are read as key names, so a translation must still be understood as the same
        // key.
        QCOMPARE(QKeySequence(embedded.translate("stickforgeui", "Return")), QKeySequence(Qt::Key_Return));
        QCOMPARE(QKeySequence(embedded.translate("stickforgeui", "Esc")), QKeySequence(Qt::Key_Escape));
        // These labels appear together, so no two may share a key. The button sets below are
        // checked separately, since a key may be used again in another question.
        QVERIFY(mnemonicsdiffer("stickforgeui", {"&Distribution", "Disk&image", "&Custom",
                                                 "&Kernel:", "&Options:", "Init&rd:", "&Type:", "Dri&ve:"}));
        QVERIFY(mnemonicsdiffer("stickforge", {"&Yes", "Yes to &All", "&No"}));
        QVERIFY(mnemonicsdiffer("stickforge", {"&Yes", "&No", "N&o to All"}));
        // If both words of a pair were translated alike, the user couldn't tell the two choices or
        // states apart.
        for (const auto &[one, other] :
             {std::pair{"Hard Disk", "USB Drive"}, {"ISO", "Floppy"}, {"(Current)", "(Done)"}})
            QVERIFY(embedded.translate("stickforge", one) != embedded.translate("stickforge", other));
    }

    // Uses the same languages; the direction column isn't read there.
    void fitsthewindow_data() { iscomplete_data(); }

    void fitsthewindow()
    {
        const translators installed(parselanguage(QTest::currentDataTag()));
        stickforge window;
        window.initwindow({{"showcustom", "y"}});
        window.show();
        // Widening comes before the measurement, as long translations may need more than the
        // initial width. Hidden widgets are skipped, and a failure names the widget that is
        // narrower than its text asks for.
        window.widenforlongtexts();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const QWidget *widget : window.firstlayer->findChildren<QWidget *>()) {
            if (widget->isVisible()
                && (widget->inherits("QLabel") || widget->inherits("QComboBox") || widget->inherits("QRadioButton")))
                QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(widget->objectName()));
        }
    }
};

QTEST_MAIN(translationstest)
#include "translations.moc"
