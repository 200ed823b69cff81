#pragma once

#include "services/bootentries.h"

// The text that a hard-disk installation adds to the grub configuration of the running system.

enum class grubkind { grub2, legacy };

int letterindex(QChar letter);
int diskindex(const QString &node);
int partindex(const QString &node);
QString grubdevname(const QString &node);
QString grub2devname(const QString &node);

// The command by which an entry finds the partition. Empty when this grub has no way to.
QString grubrootcommand(grubkind kind, const QString &node, const QString &rootref);

// The main entry and then the further ones, each with the empty line before it.
QStringList grubentrytexts(grubkind kind, const QString &rootcommand, const mainbootentry &main, const bootmenu &extra);

// The configuration with a menu that shows and waits, and the entries at its end.
QByteArray withgrubentries(grubkind kind, const QByteArray &config, const QStringList &entries);
QByteArray withoutgrubentries(QByteArray config, const QStringList &entries);
