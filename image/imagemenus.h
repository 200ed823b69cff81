#pragma once

#include "image/configreader.h"

// Reads all the boot configurations of an image, each with the parser for its kind.

// The options for the main entry, or saltmarker.
QString defaultkernelopts(configreader &reader, grub2variables &variables);

// One entry for each title, with the kernel and initrd under their names on the target (below the top folder, if
// one is given), or the reader's preset where the image has no such file.
bootmenu mergedbootmenus(configreader &reader, grub2variables &variables, const QString &topdir);

// For a single configuration outside any image.
QString configfileopts(const QString &path, const configreader::optionadjuster &adjust);
