#include "shell/language.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>

namespace {

QStringList translationpaths(const languagecode &code)
{
    QStringList codes{code.language};
    if (!code.country.isEmpty())
        codes.prepend(code.language + '_' + code.country);
    const QStringList folders{QCoreApplication::applicationDirPath(), ":", "/usr/share/stickforge"};

    QStringList paths;
    for (const QString &name : std::as_const(codes)) {
        for (const QString &folder : folders)
            paths << QString("%1/stickforge_%2.qm").arg(folder, name);
    }
    return paths;
}

} // namespace

languagecode parselanguage(const QString &name)
{
    const QString locale = name.isEmpty() ? QLocale::system().name() : name;
    // The languages among ours that have no two-letter code.
    if (const QString language = locale.section('_', 0, 0); language == "ast" || language == "nan")
        return {language, {}};
    const bool hascountry = locale.size() == 5 && locale.contains('_');
    return {locale.left(2), hascountry ? locale.section('_', -1) : QString()};
}

QString picktranslation(const QStringList &names, const languagecode &code)
{
    QStringList candidates = names;
    for (const QString &word : {QString("stickforge"), code.language, code.country}) {
        const QStringList narrowed = candidates.filter(word);
        if (narrowed.isEmpty())
            break;
        candidates = narrowed;
    }
    return candidates.value(0);
}

translators::translators(const languagecode &code)
{
    const QDir programfolder(QCoreApplication::applicationDirPath());
    const QString pick = picktranslation(programfolder.entryList({"*.qm"}, QDir::Files, QDir::Unsorted), code);
    if (!pick.isEmpty() && besideprogram.load(programfolder.filePath(pick)))
        QCoreApplication::installTranslator(&besideprogram);

    for (const QString &path : translationpaths(code)) {
        if (QFile::exists(path) && bylanguage.load(path))
            break;
    }
    QCoreApplication::installTranslator(&bylanguage);

    //: Not shown. "RightToLeft" for a language written from right to left, otherwise "LeftToRight".
    if (QObject::tr("LeftToRight") == "RightToLeft")
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}
