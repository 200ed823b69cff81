#pragma once

#include <QFile>
#include <QStringList>

#include <optional>

class QRegularExpression;

// The program runs as root on drives that others have written to, so nothing here writes through a symbolic link:
// the link itself is removed or replaced.

// A path in the folder (which ends in "/") at which there is nothing yet.
QString makerandname(const QString &folder, const QString &extension);

class randtmpfile : public QFile
{
public:
    randtmpfile(const QString &folder, const QString &extension);
};

// Opens the file for writing only if nothing, not even a link, has taken its name.
[[nodiscard]] bool createexclusively(QFile &file);

// Unlike QFile::exists, true for a dangling link.
bool pathistaken(const QString &path);
// Whether the path, relative to the base folder, leads through a link before its last part.
bool crosseslink(const QString &base, const QString &path);

void syncfilesystems();
// Only the one that holds the folder. Unlike the above, it tells of a write that has failed, also of an earlier one.
[[nodiscard]] bool flushfilesystem(const QString &folder);
// Before a program writes to the root folder of a FAT behind the back of the kernel that has it mounted.
void preparefordirectwrite(const QString &mountfolder);

// True when nothing is left at the path.
[[nodiscard]] bool deletefilesync(const QString &path);
[[nodiscard]] bool deletefilesync(QFile &file);
[[nodiscard]] bool movefilesync(const QString &source, const QString &destination);
[[nodiscard]] bool movefilesync(QFile &source, QFile &destination);
// One atomic step, within one file system.
[[nodiscard]] bool renameover(const QString &source, const QString &destination);
// Fails when the destination is taken.
[[nodiscard]] bool copyfile(const QString &source, const QString &destination);

[[nodiscard]] std::optional<QByteArray> readfile(const QString &path);
// Leaves either the old file or the complete new one, with the owner and permissions of the model (by default the
// old file).
[[nodiscard]] bool replacefile(const QString &path, const QByteArray &content, const QString &model = {});
[[nodiscard]] bool savetextfile(const QString &text, const QString &path);
[[nodiscard]] bool rewritelinesbyregex(const QString &path, const QRegularExpression &pattern,
                                       const QString &replacement);

// Returns the folders that this call created.
QStringList makefolders(const QString &base, const QStringList &names);
[[nodiscard]] bool wipefolder(const QString &folder);

bool isoutofspace(const QString &folder);
