/*
 * Rewrites the kernel options of an image for the target, and answers which labels they use. The
 * rewriting is plain text replacement in a fixed order, with labels escaped so that each stays one
 * option.
 */
#include "image/kernelopts.h"

#include <QRegularExpression>

namespace {

const QString labeloption = "archisolabel=";
const QRegularExpression imagelabel(R"(archisolabel=\S*)");
const QRegularExpression rootbylabel(R"(root=\S*LABEL=\S*)");

// A blank would end the option. This is how /dev/disk/by-label spells it.
QString asoptionvalue(QString label)
{
    return label.replace(' ', R"(\x20)");
}

} // namespace

QString firstword(const QString &text)
{
    return text.simplified().section(' ', 0, 0);
}

bool namesimagelabel(const QString &options)
{
    return options.contains(labeloption);
}

QString imagelabelof(const QString &options)
{
    // Without a match the captured text is empty, and so is the result.
    return imagelabel.match(options).captured().mid(labeloption.size());
}

bool findsrootbylabel(const QString &options)
{
    return options.contains(rootbylabel);
}

QString rewritekernelopts(const QString &options, const QString &rootref, const QString &targetlabel)
{
    // Matches a whole word, so "pmedia=cdrom" stays as it is.
    static const QRegularExpression cdmedium(R"((?<!\S)pmedia=cd(?!\S))");

    // The original options decide below whether "live:" is kept: "root=live:CDLABEL=X" with
    // "UUID=1" becomes "root=live:UUID=1".
    QString rewritten = options;
    if (!rootref.isEmpty())
        rewritten.replace(rootbylabel,
                          (options.contains("root=live:CDLABEL") ? "root=live:" : "root=") + asoptionvalue(rootref));
    rewritten.replace("rootfstype=iso9660", "rootfstype=auto");
    // The searched text survives, so rewriting a second time would add the option again.
    rewritten.replace("theme:sabayon", "theme:sabayon cdroot_type=vfat");
    rewritten.replace(cdmedium, "pmedia=usbflash");
    if (!targetlabel.isEmpty())
        rewritten.replace(imagelabel, labeloption + asoptionvalue(targetlabel));
    return rewritten.trimmed();
}
