#pragma once

#include "services/bootentries.h"

QString syslinuxmenutext(const mainbootentry &main, const bootmenu &extra);
