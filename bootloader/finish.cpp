#include "services/externalcommand.h"
#include "services/files.h"
#include "shell/stickforge.h"

#include <cerrno>

namespace {

constexpr qint64 megabyte = 1048576;

// A file cut short by a full drive, or by the 4 GiB limit of FAT, is as good as can be had.
bool writezeros(const QString &path, int megabytes, QProgressBar &bar)
{
    QFile file(path);
    if (!createexclusively(file))
        return false;
    const QByteArray block(megabyte, '\0');
    for (int written = 0; written < megabytes; ++written) {
        bar.setValue(written);
        errno = 0;
        if (file.write(block) != megabyte)
            return errno == ENOSPC || errno == EFBIG;
    }
    return true;
}

} // namespace

bool stickforge::completeinstall()
{
    tprogress->setValue(static_cast<int>(qint64{tprogress->maximum()} * 2 / 3));
    pdesc1->setText(tr("Syncing filesystems"));
    syncfilesystems();
    if (persistencesize > 0 && !createpersistencefile())
        return false;
    // The drive may be pulled as soon as the final page shows.
    for (const QString &folder : {target.targetfolder, target.targetmount}) {
        if (!flushfilesystem(folder))
            return failtowrite(folder);
    }

    pdesc1->clear();
    markcurrentstep(4);
    const QString message = isusbinstall() ? tr("After rebooting, select the USB boot option in the BIOS boot menu.%1")
                                           : tr("After rebooting, select the Stickforge menu entry to boot.%1");
    showfinalpage(message.arg(afterinstallnote), "success");
    return true;
}

bool stickforge::createpersistencefile()
{
    pdesc1->setText(tr("Setting up persistence"));
    tprogress->setMaximum(persistencesize);
    tprogress->setValue(0);

    QString name = "casper-rw";
    if (saltmode && !saltrootdir.isEmpty()) {
        makefolders(target.targetfolder, {saltrootdir + "/persistence"});
        name = QString("%1/persistence/%2.save").arg(saltrootdir, basenameof(saltrootdir));
    }
    const QString path = target.targetfolder + name;
    if (crosseslink(target.targetfolder, name) || !deletefilesync(path)
        || !writezeros(path, persistencesize, *tprogress))
        return failtowrite(path);
    tprogress->setValue(tprogress->maximum());

    return runcmdcapture(tools.mke2fspath, "-F " + quotearg(path)).succeeded()
           || fail(tr("%1 could not be formatted.").arg(path));
}
