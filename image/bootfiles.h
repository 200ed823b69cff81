#pragma once

#include "image/listing.h"
#include "services/text.h"

// Tells the kernel and the initrd from the other files of an image, by size and name.

extern const patternlist ignoredfilepatterns;
extern const patternlist initrdnamepatterns;
extern const patternlist kernelnamepatterns;

inline const QString saltmarker = QStringLiteral("*SaLT*");
inline const QString saltkernel = QStringLiteral("boot/grub2-linux.img");

// Each pattern in turn sets its matches aside, unless that would leave nothing.
QStringList narrowbypatterns(const QStringList &files, const patternlist &patterns);
QString pickbestmatch(const QStringList &files, const patternlist &patterns);
QString pickbestmatchof(const QString &name, const patternlist &patterns);

// Empty when there is no likely file.
QString likeliestkernel(const sizedfiles &members);
QString likeliestinitrd(const sizedfiles &members);

// The files of an image by base name, so that looking one up does not cost a walk through them all.
using fileindex = QHash<QString, QStringList>;
fileindex indexfiles(const QStringList &files);

// The file, with "/" in front, whose path ends in the same parts as the given one, whatever the case; or empty.
QString findinlisting(const QString &path, const fileindex &files);
