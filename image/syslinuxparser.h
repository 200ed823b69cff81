#pragma once

#include "image/configreader.h"

// The configurations of syslinux, isolinux, extlinux and pxelinux.

// The options of the first append line.
QString sysappendopts(const QStringList &lines, configreader &reader, const QStringList &visited = {});
QString sysappendoptsinclude(const QString &name, configreader &reader, const QStringList &visited);

bootmenu sysmenuentries(const QStringList &lines, configreader &reader, const QStringList &visited = {});
bootmenu sysmenuentriesinclude(const QString &name, configreader &reader, const QStringList &visited);
