#pragma once

#include "image/listing.h"
#include "services/bootentries.h"
#include "services/installtarget.h"

// Where the contents of an image go on the target.

struct topfolder {
    QString name;          // the shortest folder of the image
    bool holdsall = false; // and so is left out on the target
};

topfolder findtopfolder(const imagelisting &listing);

// The path below the target's root. Empty for the top folder itself; pass an empty top folder to keep it.
QString targetnameof(const QString &path, const QString &topdir);
QStringList targetnamesof(const QStringList &paths, const QString &topdir);
// Every folder that the files need, listed by the image or not, parents first.
QStringList targetfoldersof(const imagelisting &listing, const QString &topdir);

// What a hard-disk installation must never write: the grub of the running system, and its system folders.
bool isgrubpath(const QString &member);
bool belongstohost(const QString &targetname);

// The folder that holds the modules of a SaLT image, or empty.
QString findsaltroot(const QStringList &folders);

// From the path by which an entry names a file to the path by which the bootloader finds it.
using bootpaths = QHash<QString, QString>;
// Leaves out the files that it cannot reach: those on another partition, and those with a blank in their path.
bootpaths bootpathsof(const QStringList &targetnames, const installtarget &target);

// Makes the entries name only files that are there: a further entry falls back to the files of the main one, and a
// main entry without a kernel becomes a copy of a further one. False when that leaves nothing to boot.
[[nodiscard]] bool settlebootentries(mainbootentry &main, bootmenu &extra, const bootpaths &present);
