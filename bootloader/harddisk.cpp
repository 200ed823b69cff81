#include "bootloader/hostinstall.h"
#include "services/volumes.h"
#include "shell/stickforge.h"

#include <QFileInfo>

bool stickforge::checkhostgrub()
{
    if (!QFileInfo(hostgrubfolder).isDir())
        return fail(tr("There is no folder %1, so this system has no grub menu to add to.").arg(hostgrubfolder));
    return std::ranges::all_of(hostgrubkinds(), [this](grubkind kind) {
        return !grubrootcommand(kind, target.targetnode, target.rootref).isEmpty()
               || fail(tr("An entry in %1 would have no way to find the partition %2.")
                           .arg(grubconfigpath(kind), target.targetnode));
    });
}

bool stickforge::configureharddiskgrub()
{
    // grub starts from the top of the file system, whatever part of it is mounted.
    const QString subvolume = subvolumeof(target.bootroot);
    mainentry.moveunder(subvolume);
    extraentries.moveunder(subvolume);

    const QList<grubkind> kinds = hostgrubkinds();
    if (kinds.contains(grubkind::grub2) && !addgrub2entry())
        return false;
    if (kinds.contains(grubkind::legacy)) {
        pdesc1->setText(tr("Configuring grub on %1").arg(target.targetnode.toHtmlEscaped()));
        if (!addentriesto(grubkind::legacy))
            return false;
    }
    return completeinstall();
}

bool stickforge::addgrub2entry()
{
    pdesc1->setText(tr("Configuring grub2 on %1").arg(target.targetnode.toHtmlEscaped()));
    return addentriesto(grubkind::grub2);
}

bool stickforge::addentriesto(grubkind kind)
{
    const QString rootcommand = grubrootcommand(kind, target.targetnode, target.rootref);
    return addgrubentries(kind, grubentrytexts(kind, rootcommand, mainentry, extraentries))
           || failtowrite(grubconfigpath(kind));
}
