#include "services/copythread.h"

#include "services/files.h"

namespace {
constexpr qint64 blocksize = 262144;
}

void copyfileT::run()
{
    succeeded = copyblocks();
    emit finished();
}

bool copyfileT::copyblocks()
{
    QFile source(srcpath);
    QFile destination(dstpath);
    if (!source.open(QIODevice::ReadOnly) || !deletefilesync(dstpath) || !createexclusively(destination))
        return false;

    const qint64 total = source.size();
    QByteArray block(blocksize, Qt::Uninitialized);
    for (qint64 copied = 0;;) {
        const qint64 count = source.read(block.data(), blocksize);
        if (count <= 0)
            return count == 0;
        if (destination.write(block.constData(), count) != count)
            return false;
        copied += count;
        emit datacopied64(copied, total);
        // Keeps the progress honest: a slow stick would otherwise take it all into the cache at once.
        syncfilesystems();
    }
}
