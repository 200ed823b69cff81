#pragma once

#include "image/configreader.h"

// The configurations of grub2. Each of these expands the variables it meets, and stores those that the lines set.

// Takes the lines of a grubenv file.
void collectgrub2vars(const QStringList &lines, grub2variables &variables);

// The options of the first linux line that has any.
QString grub2kernelopts(const QStringList &lines, configreader &reader, grub2variables &variables,
                        const QStringList &visited = {});
QString followgrub2includeopts(const QString &name, configreader &reader, grub2variables &variables,
                               const QStringList &visited);

bootmenu parsegrub2cfg(const QStringList &lines, configreader &reader, grub2variables &variables,
                       const QStringList &visited = {});
bootmenu followgrub2include(const QString &name, configreader &reader, grub2variables &variables,
                            const QStringList &visited);
