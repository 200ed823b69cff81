#include "services/copythread.h"
#include "services/dialogs.h"
#include "services/files.h"
#include "services/worker.h"
#include "shell/stickforge.h"

bool stickforge::copywithprogress(const QString &source, const QString &destination)
{
    showtransfer(tr("Copying file, please wait..."), source, destination, tr("<b>Copied:</b> 0 bytes"));
    copyfileT copier;
    copier.srcpath = source;
    copier.dstpath = destination;
    connect(&copier, &copyfileT::datacopied64, this, &stickforge::cpprogressupdate64);
    runandwait(copier);
    cleardetails();
    return copier.succeeded;
}

bool stickforge::freespaceguard(const QString &folder)
{
    return !ignorefullspace && isoutofspace(folder) && !askonfullspace(folder);
}

bool stickforge::askonfullspace(const QString &folder)
{
    const auto answer =
        showmessage(QMessageBox::Warning, tr("%1 is out of space, abort installation?").arg(folder),
                    tr("The directory %1 is out of space. Press 'Yes' to abort installation, 'No' to ignore this error "
                       "and attempt to continue installation, and 'No to All' to ignore all out-of-space errors.")
                        .arg(folder),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::NoToAll);
    ignorefullspace = answer == QMessageBox::NoToAll;
    aborted = answer == QMessageBox::Yes;
    // Quitting closes the window and so ends the process on the spot. The callers have files to tidy away first.
    if (aborted)
        QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
    return !aborted;
}
