#pragma once

#include <QRegularExpression>
#include <QStringList>

using patternlist = QList<QRegularExpression>;

QRegularExpression anycase(const QString &pattern);
patternlist anycaseall(const QStringList &patterns);

// The first capture group of every match.
QStringList allcaptures(const QRegularExpression &pattern, const QString &text);

// What follows the last "/", and what goes before including it.
QString basenameof(const QString &path);
QString folderof(const QString &path);

// Control characters, which a bootloader may take for the end of a line, become blanks.
QString asoneline(QString text);

// One literal word, for bash and for grub2 alike.
QString singlequoted(const QString &text);

QString formatbytesize(quint64 bytes);
