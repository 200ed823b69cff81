#include "bootloader/hostinstall.h"

#include "services/files.h"
#include "services/installtarget.h"

#include <QDir>
#include <QSettings>

namespace {

const QString locationkey = "Location";

class installrecord : public QSettings
{
public:
    // Not by SystemScope, which moves with XDG_CONFIG_DIRS: su keeps that variable and sudo drops it.
    installrecord() : QSettings("/etc/xdg/Stickforge.conf", QSettings::NativeFormat) {}

    [[nodiscard]] bool save()
    {
        sync();
        return status() == NoError;
    }
};

// The entries added to a configuration. Only with this key is its ".bak" file known to be ours.
QString entrieskey(grubkind kind)
{
    return kind == grubkind::grub2 ? "Grub2Entries" : "GrubLegacyEntries";
}

// Some systems keep the configuration elsewhere, behind a link that has to stay one.
QString realconfigpath(grubkind kind)
{
    const QString real = QFileInfo(grubconfigpath(kind)).canonicalFilePath();
    return real.isEmpty() ? grubconfigpath(kind) : real;
}

QString backupof(const QString &config)
{
    return config + ".bak";
}

bool restoreconfig(grubkind kind, const QStringList &entries)
{
    const QString path = realconfigpath(kind);
    const std::optional<QByteArray> backup = readfile(backupof(path));
    if (!pathistaken(path))
        return !backup || renameover(backupof(path), path);

    const std::optional<QByteArray> config = readfile(path);
    if (!config)
        return false;
    if (backup && *config == withgrubentries(kind, *backup, entries))
        return renameover(backupof(path), path);

    // Changed since, perhaps for a new kernel: the backup may name kernels that are gone.
    const QByteArray cleaned = withoutgrubentries(*config, entries);
    if (cleaned != *config && !replacefile(path, cleaned))
        return false;
    QFile::remove(backupof(path));
    return true;
}

void removelisted(const QString &list, bool (*remove)(const QString &))
{
    for (const QByteArray &line : readfile(list).value_or("").split('\n')) {
        // Decoded by itself, a line would lose a leading byte-order mark and then name another file.
        if (!line.isEmpty())
            remove(QFile::decodeName('/' + line));
    }
    QFile::remove(list);
}

} // namespace

QString grubconfigpath(grubkind kind)
{
    return hostgrubfolder + (kind == grubkind::grub2 ? "/grub.cfg" : "/menu.lst");
}

QList<grubkind> hostgrubkinds()
{
    QList<grubkind> kinds;
    if (QFile::exists(grubconfigpath(grubkind::grub2)))
        kinds << grubkind::grub2;
    if (kinds.isEmpty() || QFile::exists(grubconfigpath(grubkind::legacy)))
        kinds << grubkind::legacy;
    return kinds;
}

QString installrecordpath()
{
    return installrecord().fileName();
}

bool isinstallrecorded()
{
    return installrecord().contains(locationkey);
}

bool recordinstallation()
{
    installrecord record;
    record.setValue(locationkey, "/");
    return record.save();
}

void forgetemptyinstallation()
{
    const QStringList names{kernelfilename, initrdfilename, filelistname, folderlistname};
    if (std::ranges::none_of(names, [](const QString &name) { return pathistaken(hostbootfolder + name); }))
        installrecord().clear();
}

bool addgrubentries(grubkind kind, const QStringList &entries)
{
    const QString path = realconfigpath(kind);
    if (!QFile::exists(path))
        return replacefile(path, withgrubentries(kind, {}, entries));

    const std::optional<QByteArray> config = readfile(path);
    if (!config || !replacefile(backupof(path), *config, path))
        return false;

    // Recorded first, so that there is no moment at which the entries could not be taken out again.
    installrecord record;
    record.setValue(entrieskey(kind), entries);
    if (record.save() && replacefile(path, withgrubentries(kind, *config, entries)))
        return true;
    record.remove(entrieskey(kind));
    QFile::remove(backupof(path));
    return false;
}

QString removeinstallation()
{
    QFile::remove(hostbootfolder + initrdfilename);
    QFile::remove(hostbootfolder + kernelfilename);

    installrecord record;
    QString unrestored;
    for (const grubkind kind : {grubkind::legacy, grubkind::grub2}) {
        if (!record.contains(entrieskey(kind)))
            continue;
        if (restoreconfig(kind, record.value(entrieskey(kind)).toStringList()))
            record.remove(entrieskey(kind));
        else
            unrestored = grubconfigpath(kind);
    }

    removelisted(hostbootfolder + filelistname, QFile::remove);
    removelisted(hostbootfolder + folderlistname, [](const QString &folder) { return QDir().rmdir(folder); });

    if (!unrestored.isEmpty())
        return unrestored;
    record.clear();
    return record.save() ? QString() : record.fileName();
}
