#include "services/files.h"

#include "services/externalcommand.h"
#include "services/text.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdio>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

constexpr int randomnamecount = 999999;
constexpr quint64 minimumfreebytes = 1024;

void copyaccessrights(const QString &model, QFile &file)
{
    struct stat rights = {};
    if (lstat(QFile::encodeName(model).constData(), &rights) != 0 || !S_ISREG(rights.st_mode))
        return;
    // FAT knows neither owners nor modes, and refuses both calls.
    std::ignore = fchown(file.handle(), rights.st_uid, rights.st_gid);
    std::ignore = fchmod(file.handle(), rights.st_mode & ACCESSPERMS);
}

} // namespace

QString makerandname(const QString &folder, const QString &extension)
{
    const auto number = [] { return QString::number(QRandomGenerator::system()->bounded(randomnamecount)); };
    QString name = QString("%1qk%2.%3").arg(folder, number(), extension);
    while (pathistaken(name))
        name = QString("%1%2.%3").arg(folder, number(), extension);
    return name;
}

randtmpfile::randtmpfile(const QString &folder, const QString &extension) : QFile(makerandname(folder, extension)) {}

bool createexclusively(QFile &file)
{
    // Unbuffered, so that a write that fails says so itself.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
}

bool pathistaken(const QString &path)
{
    struct stat status = {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0;
}

bool crosseslink(const QString &base, const QString &path)
{
    for (qsizetype slash = path.indexOf('/'); slash >= 0; slash = path.indexOf('/', slash + 1)) {
        if (QFileInfo(base + '/' + path.left(slash)).isSymLink())
            return true;
    }
    return false;
}

void syncfilesystems()
{
    runcmdcapture("sync", {});
}

bool flushfilesystem(const QString &folder)
{
    return runcmdcapture("sync", "-f " + quotearg(folder)).succeeded();
}

void preparefordirectwrite(const QString &mountfolder)
{
    // The kernel would not notice the folder growing, so it gets its free entries now.
    if (randtmpfile spare(mountfolder, "with-a-name-that-takes-several-entries"); createexclusively(spare))
        spare.remove();
    syncfilesystems();
}

bool deletefilesync(const QString &path)
{
    if (!pathistaken(path))
        return true;
    bool removed = QFile::remove(path);
    // Only as a second try: the permissions are shared with every hard link to the file.
    if (const QFileInfo file(path); !removed && file.isFile() && !file.isSymLink())
        removed = QFile::setPermissions(path, file.permissions() | QFile::WriteUser) && QFile::remove(path);
    syncfilesystems();
    return removed;
}

bool deletefilesync(QFile &file)
{
    file.close();
    return deletefilesync(file.fileName());
}

bool movefilesync(const QString &source, const QString &destination)
{
    const bool moved = pathistaken(source) && deletefilesync(destination) && QFile::rename(source, destination);
    syncfilesystems();
    return moved;
}

bool movefilesync(QFile &source, QFile &destination)
{
    source.close();
    destination.close();
    return movefilesync(source.fileName(), destination.fileName());
}

bool renameover(const QString &source, const QString &destination)
{
    return std::rename(QFile::encodeName(source).constData(), QFile::encodeName(destination).constData()) == 0;
}

bool copyfile(const QString &source, const QString &destination)
{
    // QFile::copy does not notice when its last, buffered block finds no room.
    return !pathistaken(destination) && QFile::copy(source, destination)
           && QFileInfo(destination).size() >= QFileInfo(source).size();
}

std::optional<QByteArray> readfile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

bool replacefile(const QString &path, const QByteArray &content, const QString &model)
{
    randtmpfile draft(folderof(path), "cfg");
    if (!createexclusively(draft))
        return false;
    copyaccessrights(model.isEmpty() ? path : model, draft);
    const bool written = draft.write(content) == content.size() && fsync(draft.handle()) == 0;
    draft.close();
    if (written && renameover(draft.fileName(), path))
        return true;
    draft.remove();
    return false;
}

bool savetextfile(const QString &text, const QString &path)
{
    return replacefile(path, QFile::encodeName(text) + '\n');
}

bool rewritelinesbyregex(const QString &path, const QRegularExpression &pattern, const QString &replacement)
{
    const std::optional<QByteArray> content = readfile(path);
    if (!content)
        return false;

    // Latin-1 takes every byte there and back unchanged, whatever the file's encoding is.
    const QString replacementbytes = QString::fromLatin1(QFile::encodeName(replacement));
    QByteArrayList lines = content->split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    QByteArray rewritten;
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        rewritten += QString::fromLatin1(line).replace(pattern, replacementbytes).toLatin1() + '\n';
    }
    return replacefile(path, rewritten);
}

QStringList makefolders(const QString &base, const QStringList &names)
{
    const QDir basefolder(base);
    QStringList created;
    for (const QString &name : names) {
        // Without "./", Qt would take a name that begins with ":" for an embedded file.
        if (!crosseslink(base, name) && basefolder.mkdir("./" + name))
            created << name;
    }
    return created;
}

bool wipefolder(const QString &folder)
{
    const QDir contents(folder);
    for (const QFileInfo &entry : contents.entryInfoList(QDir::Files, QDir::Unsorted))
        QFile::remove(entry.filePath());
    return contents.rmdir(contents.absolutePath());
}

bool isoutofspace(const QString &folder)
{
    struct statfs space = {};
    return statfs(QFile::encodeName(folder + "/.").constData(), &space) == 0
           && space.f_bavail * static_cast<quint64>(space.f_bsize) < minimumfreebytes;
}
