#include "services/volumes.h"

#include "services/externalcommand.h"
#include "services/files.h"

#include <QDir>
#include <QRegularExpression>
#include <QStorageInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

struct volumeproperty {
    const char *volidswitch;
    const char *blkidtag;
};

constexpr volumeproperty typeproperty{"-t", "TYPE"};
constexpr volumeproperty labelproperty{"-l", "LABEL"};
constexpr volumeproperty uuidproperty{"-u", "UUID"};

QString probevolume(const toolpaths &tools, const QString &node, const volumeproperty &property)
{
    // Without a node, blkid would answer for every device of the machine.
    if (node.isEmpty())
        return novalue;

    // blkid goes without its cache, which misses the relabelling of a mounted volume, and without its escapes.
    QString value =
        tools.volidpath.isEmpty()
            ? runcmdcapture(tools.blkidpath,
                            QString("-c /dev/null -o value -s %1 %2").arg(property.blkidtag, quotearg(node)))
                  .output
            : runcmdcapture(tools.volidpath, QString("%1 %2").arg(property.volidswitch, quotearg(node))).output;
    value = value.remove('\r').remove('\n').trimmed();
    return value.isEmpty() ? novalue : value;
}

struct mountentry {
    QString device;
    QString folder;
};

QList<mountentry> mounttable()
{
    // Read from the end of the line, because a folder may hold " on ", " type " or " (" itself.
    static const QRegularExpression withtype(R"(^(.+?) on (.+) type \S+ \(.*\)$)");
    static const QRegularExpression withouttype(R"(^(.+?) on (.+) \(.*\)$)");

    QList<mountentry> table;
    for (const QString &line : runcmdcapture("mount", {}).output.replace('\t', ' ').split('\n')) {
        QRegularExpressionMatch match = withtype.match(line);
        if (!match.hasMatch())
            match = withouttype.match(line);
        if (match.hasMatch())
            table.append({match.captured(1).trimmed(), match.captured(2)});
    }
    return table;
}

QStringList devicewords(const QString &output)
{
    static const QRegularExpression blanks("[ \t\n]");
    return output.split(blanks).filter("/dev/");
}

} // namespace

QStringList findusbdrives(const toolpaths &tools)
{
    static const QRegularExpression removable(R"(^(usb|mmc)-\S+$)");
    static const QRegularExpression supported("vfat|ext2|ext3|ext4");

    QStringList nodes;
    // A link to a device node counts as a system file.
    const QFileInfoList links =
        QDir("/dev/disk/by-id/").entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &link : links) {
        const QString node = link.canonicalFilePath();
        if (link.fileName().contains(removable) && probevolume(tools, node, typeproperty).contains(supported))
            nodes << node;
    }
    return nodes;
}

QStringList listdevtokens(const toolpaths &tools)
{
    QStringList partitions = devicewords(runcmdcapture(tools.fdiskpath, "-l").output);
    QStringList tokens = devicewords(runcmdcapture(tools.dfpath, {}).output);
    for (QString &word : partitions) {
        if (!tokens.contains(word.remove(':')))
            tokens << word;
    }
    return tokens;
}

QString mountpointofdev(const QString &node)
{
    for (const mountentry &entry : mounttable()) {
        if (entry.device == node && QFileInfo(entry.folder).isDir())
            return entry.folder;
    }
    return notmounted;
}

QString devofmountpoint(const QString &folder)
{
    for (const mountentry &entry : mounttable()) {
        if (entry.folder == folder && entry.device.contains("/dev/"))
            return QFileInfo(entry.device).canonicalFilePath();
    }
    return nodevice;
}

QString subvolumeof(const QString &folder)
{
    return QFile::decodeName(QStorageInfo(folder).subvolume());
}

bool holdsextfilesystem(const toolpaths &tools, const QString &node)
{
    static const QRegularExpression ext("ext2|ext3|ext4");
    return probevolume(tools, node, typeproperty).contains(ext);
}

QString volumelabel(const toolpaths &tools, const QString &node)
{
    return probevolume(tools, node, labelproperty);
}

QString volumeuuid(const toolpaths &tools, const QString &node)
{
    return probevolume(tools, node, uuidproperty);
}

QString volumeref(const toolpaths &tools, const QString &node)
{
    const QString uuid = volumeuuid(tools, node);
    return uuid == novalue ? "LABEL=" + volumelabel(tools, node) : "UUID=" + uuid;
}

partitionplace locatepartition(const QString &node)
{
    struct stat device = {};
    if (stat(QFile::encodeName(node).constData(), &device) != 0 || !S_ISBLK(device.st_mode))
        return {node};

    const QString entry =
        QFileInfo(QString("/sys/dev/block/%1:%2").arg(major(device.st_rdev)).arg(minor(device.st_rdev)))
            .canonicalFilePath();
    const int number = readfile(entry + "/partition").value_or("").trimmed().toInt();
    // A FAT over a whole disk may pose as its own partition table. Its boot sector must not become an MBR.
    if (number == 0 || readfile(entry + "/start").value_or("").trimmed() == "0")
        return {node};
    // A partition's entry lies inside its disk's, whose name has "!" for "/".
    return {"/dev/" + entry.section('/', -2, -2).replace('!', '/'), number};
}
