#pragma once

#include "services/installtarget.h"
#include "services/toolpaths.h"

// The first sector of the disk that holds the target partition.

// Such a disk does not start from an active partition.
bool hasguidpartitiontable(const QString &disknode);

// The kernel caches a disk apart from its partitions, and writes the first sector back with the rest of its page. That
// would undo what has been written since to a partition that starts there.
[[nodiscard]] bool dropdiskcache(const QString &disknode);
[[nodiscard]] bool activatepartition(const toolpaths &tools, const installtarget &target);
// Writes the boot code only: the disk's signature and partition table stay.
[[nodiscard]] bool writemasterbootrecord(const QString &disknode);
