#include "image/pathlist.h"

#include "services/files.h"

pathlist::~pathlist()
{
    if (file.isOpen())
        file.resize(file.pos());
}

bool pathlist::create(const QString &path, const QStringList &possiblepaths)
{
    file.setFileName(path);
    if (!deletefilesync(path) || !createexclusively(file))
        return false;
    const QByteArray room(QFile::encodeName(possiblepaths.join('\n')).size() + 1, '\n');
    const bool reserved = file.write(room) == room.size();
    hasroom = file.seek(0) && reserved;
    return hasroom;
}

bool pathlist::add(const QString &path)
{
    const QByteArray line = QFile::encodeName(path) + '\n';
    added << path;
    return !hasroom || file.write(line) == line.size();
}
