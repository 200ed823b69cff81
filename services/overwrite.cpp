#include "services/dialogs.h"
#include "services/files.h"
#include "shell/stickforge.h"

#include <QFileInfo>

void stickforge::keepfile(const QString &path)
{
    if (const QString canonical = QFileInfo(path).canonicalFilePath(); !canonical.isEmpty())
        keptfiles << canonical;
}

bool stickforge::confirmoverwrite(const QString &path)
{
    if (const QFileInfo file(path); !file.isSymLink() && keptfiles.contains(file.canonicalFilePath()))
        return false;
    if (replaceall)
        return true;
    const auto answer = showmessage(
        QMessageBox::Warning, tr("%1 exists, overwrite?").arg(path),
        tr("The file %1 already exists. Press 'Yes to All' to overwrite it and not be prompted again, 'Yes' to "
           "overwrite files on an individual basis, and 'No' to retain your existing version. If in doubt, press 'Yes "
           "to All'.")
            .arg(path),
        QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No);
    replaceall = answer == QMessageBox::YesToAll;
    return replaceall || answer == QMessageBox::Yes;
}

bool stickforge::askoverwrite(const QString &path)
{
    if (!confirmoverwrite(path))
        return false;
    // A file that will not go must not pass for one that the user wants kept: writing its successor fails instead.
    std::ignore = deletefilesync(path);
    return true;
}

bool stickforge::writeresourcefile(const QString &resource, const QString &path)
{
    const std::optional<QByteArray> content = readfile(":/" + resource);
    if (!content)
        return false;
    return (pathistaken(path) && !askoverwrite(path)) || replacefile(path, *content);
}

QString stickforge::writeresourcetotmp(const QString &resource, const QString &extension)
{
    const QString path = makerandname(tmpdir, extension);
    return writeresourcefile(resource, path) ? path : QString();
}
