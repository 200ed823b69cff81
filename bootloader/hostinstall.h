#pragma once

#include "bootloader/grubentries.h"

// What a hard-disk installation does to the running system, and how that is undone.

inline const QString hostbootfolder = QStringLiteral("/boot/");
inline const QString hostgrubfolder = QStringLiteral("/boot/grub");

QString grubconfigpath(grubkind kind);
// The configurations that get entries, in order.
QList<grubkind> hostgrubkinds();

// The record in the system's settings, by which the next start offers the uninstall.
QString installrecordpath();
bool isinstallrecorded();
[[nodiscard]] bool recordinstallation();
// For an installation that has failed: drops the record unless there is something to uninstall.
void forgetemptyinstallation();

// Keeps the old configuration as ".bak". After a failure the configuration is as it was.
[[nodiscard]] bool addgrubentries(grubkind kind, const QStringList &entries);

// Returns the file that could not be restored, in which case the record stays; otherwise empty.
[[nodiscard]] QString removeinstallation();
