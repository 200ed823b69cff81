#include "bootloader/bootdisk.h"

#include "services/externalcommand.h"
#include "services/files.h"
#include "services/text.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The numbers of the partitions that bear the boot mark.
QList<int> activepartitions(const QString &disknode)
{
    static const QRegularExpression marked(R"(^\S*?(\d+) +\*)", QRegularExpression::MultilineOption);
    QList<int> numbers;
    for (const QString &number : allcaptures(marked, runcmdcapture("fdisk", "-l " + quotearg(disknode)).output))
        numbers << number.toInt();
    return numbers;
}

bool activatewithfdisk(const installtarget &target)
{
    // The boot code stops when it finds two active partitions.
    const QList<int> wanted{target.partitionnumber};
    QList<int> toggles = activepartitions(target.targetdisknode);
    if (!toggles.removeOne(target.partitionnumber))
        toggles << target.partitionnumber;
    if (toggles.isEmpty())
        return true;

    QString keys;
    for (const int number : std::as_const(toggles))
        keys += QString("a\n%1\n").arg(number);
    // Its exit status tells nothing: it also fails when the kernel will not re-read the table of a disk in use.
    runcmdwithinput("fdisk", quotearg(target.targetdisknode), keys + "w\n");
    return activepartitions(target.targetdisknode) == wanted;
}

} // namespace

bool hasguidpartitiontable(const QString &disknode)
{
    constexpr int sectorsize = 512;
    constexpr int firsttypeoffset = 450;
    constexpr int entrysize = 16;
    constexpr char protectivetype = '\xee';

    QFile disk(disknode);
    const QByteArray sector = disk.open(QIODevice::ReadOnly) ? disk.read(sectorsize) : QByteArray();
    for (int offset = firsttypeoffset; offset < sector.size(); offset += entrysize) {
        if (sector[offset] == protectivetype)
            return true;
    }
    return false;
}

bool dropdiskcache(const QString &disknode)
{
    QFile disk(disknode);
    return disk.open(QIODevice::ReadOnly) && ioctl(disk.handle(), BLKFLSBUF, 0) == 0;
}

bool activatepartition(const toolpaths &tools, const installtarget &target)
{
    if (tools.sfdiskpath.isEmpty())
        return activatewithfdisk(target);
    const QString arguments =
        QString("%1 -A %2").arg(quotearg(target.targetdisknode), QString::number(target.partitionnumber));
    return runcmdcapture(tools.sfdiskpath, arguments).succeeded();
}

bool writemasterbootrecord(const QString &disknode)
{
    const std::optional<QByteArray> bootcode = readfile(":/mbr.bin");
    QFile disk(disknode);
    // Opened for writing alone, a file would be truncated.
    return bootcode && disk.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)
           && disk.write(*bootcode) == bootcode->size() && fsync(disk.handle()) == 0;
}
