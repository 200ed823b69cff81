#pragma once

#include "services/installtarget.h"
#include "services/toolpaths.h"

// The first sector of the disk that holds the target partition.

// Such a disk does not start from an active partition.
bool hasguidpartitiontable(const QString &disknode);

[[nodiscard]] bool activatepartition(const toolpaths &tools, const installtarget &target);
// Writes the boot code only: the disk's signature and partition table stay.
[[nodiscard]] bool writemasterbootrecord(const QString &disknode);
