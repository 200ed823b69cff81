#pragma once

#include "image/configreader.h"

// The menus of grub legacy.

// The options of the first kernel line that has any.
QString grubkernelopts(const QStringList &lines, const configreader &reader);
bootmenu grubmenuentries(const QStringList &lines, const configreader &reader);
