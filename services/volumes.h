#pragma once

#include "services/toolpaths.h"

#include <QStringList>

inline const QString notmounted = QStringLiteral("NOT MOUNTED");
inline const QString nodevice = QStringLiteral("NOT FOUND");
inline const QString novalue = QStringLiteral("None");

// The nodes of USB drives and memory cards that hold a file system we can make bootable.
QStringList findusbdrives(const toolpaths &tools);
// Every word of the df and fdisk listings that names a device.
QStringList listdevtokens(const toolpaths &tools);

QString mountpointofdev(const QString &node);   // or notmounted
QString devofmountpoint(const QString &folder); // or nodevice
// The part of its file system that is mounted on the folder, such as "/@" on btrfs; empty for the whole.
QString subvolumeof(const QString &folder);

bool holdsextfilesystem(const toolpaths &tools, const QString &node);
QString volumelabel(const toolpaths &tools, const QString &node); // or novalue
QString volumeuuid(const toolpaths &tools, const QString &node);  // or novalue
// "UUID=..." or, failing that, "LABEL=...".
QString volumeref(const toolpaths &tools, const QString &node);

struct partitionplace {
    QString disknode;
    int number = 0; // 0 for a node that is no partition, and so its own disk
};

// Asks the kernel: names such as sdb10, mmcblk0p1 and loop0 cannot be told apart by their look.
partitionplace locatepartition(const QString &node);
