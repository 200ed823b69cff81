#pragma once

#include <QString>

// An image's kernel options are written for booting from the image. These make them point at the target.

QString firstword(const QString &text);

// Whether the options look for their files by "archisolabel=", and under which label.
bool namesimagelabel(const QString &options);
QString imagelabelof(const QString &options);
bool findsrootbylabel(const QString &options);

// What refers to a root reference or a label that is not known yet (empty) stays as it is.
QString rewritekernelopts(const QString &options, const QString &rootref, const QString &targetlabel);
