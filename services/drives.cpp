#include "services/dialogs.h"
#include "services/externalcommand.h"
#include "services/files.h"
#include "services/volumes.h"
#include "shell/stickforge.h"

QString stickforge::findtoolpath(const QString &tool, const QString &modetext, const QString &package)
{
    if (QString path = runcmdcapture("which", quotearg(tool)).output.trimmed(); QFile::exists(path))
        return path;
    if (package == "silent")
        return {};
    showmessage(QMessageBox::Warning, tr("%1 not found").arg(tool),
                tr("%1 not found. This is required for %2 install mode.\nInstall the \"%3\" package or your "
                   "distribution's equivalent.")
                    .arg(tool, modetext, package));
    return tool;
}

QStringList stickforge::findtargetdrives() const
{
    if (typeselect->currentText() == tr("Hard Disk"))
        return {"/"};
    return typeselect->currentText() == tr("USB Drive") ? findusbdrives(tools) : QStringList();
}

QStringList stickforge::targetdrivelist() const
{
    return findtargetdrives();
}

void stickforge::setvolumelabel(const QString &node, const QString &label)
{
    // Neither tool looks for a switch in the place of the label.
    if (target.targetisext) {
        runcmdcapture(tools.e2labelpath, QString("%1 %2").arg(quotearg(node), quotearg(label)));
    } else {
        preparefordirectwrite(target.bootroot);
        runcmdcapture(tools.mlabelpath, QString("-i %1 %2").arg(quotearg(node), quotearg("::" + label)));
    }

    // They may refuse it, shorten it or change its case.
    target.targetlabel = volumelabel(tools, node);
    if (target.rootref.startsWith("LABEL="))
        target.rootref = "LABEL=" + target.targetlabel;
}
