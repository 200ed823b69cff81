#include "shell/catalogue.h"

#include "shell/distributions.h"

#include <QCoreApplication>

namespace {

distroentry placeholderentry()
{
    const QString version = QCoreApplication::translate("stickforge", "== Select Version ==");
    const QString welcome = QCoreApplication::translate(
        "stickforge", "Welcome to <a href=\"https://stickforge.example/\">Stickforge</a>, the Pansticker. "
                      "Usage:<ol><li>Select a distribution and version to download from the list above, or manually "
                      "specify files to load below.</li><li>Select an installation type, and press OK to begin "
                      "installing.</li></ol>");
    return {placeholdername(), {version, welcome, version}};
}

QString describe(const distribution &row)
{
    QString text = QCoreApplication::translate("stickforge",
                                               "<b>Homepage:</b> <a href=\"%1\">%1</a><br/><b>Description:</b> %2<br/>")
                       .arg(row.homepage, QCoreApplication::translate("stickforge", row.description));
    if (row.installnotes != nullptr) {
        text += QCoreApplication::translate("stickforge", "<b>Install Notes:</b> %1")
                    .arg(QCoreApplication::translate("stickforge", row.installnotes));
    }
    return text;
}

} // namespace

QStringList distroentry::versions() const
{
    QStringList shown = info.mid(2);
    shown.removeIf([](const QString &version) { return version.isEmpty() || version.contains("someotherversion"); });
    return shown;
}

QString placeholdername()
{
    return QCoreApplication::translate("stickforge", "== Select Distribution ==");
}

QList<distroentry> builtincatalogue()
{
    QList<distroentry> entries{placeholderentry()};
    for (const distribution &row : distributions)
        entries.append(
            {row.name, distroinfolist{row.defaultversion, describe(row)} + QString(row.versions).split(' ')});
    return entries;
}
