#pragma once

#include <QFile>
#include <QStringList>

// One of the two lists by which an installation is removed again: a path on each line.
//
// The list has to be right when the drive fills up or the process ends half way. So its room is taken in advance, as
// empty lines, and each path is written the moment it is added.
class pathlist
{
public:
    ~pathlist();

    [[nodiscard]] bool create(const QString &path, const QStringList &possiblepaths);
    // A list that could not be created stays empty, and does not fail a second time.
    [[nodiscard]] bool add(const QString &path);

    [[nodiscard]] QString filename() const { return file.fileName(); }
    [[nodiscard]] QStringList paths() const { return added; }

private:
    QFile file;
    QStringList added;
    bool hasroom = false;
};
