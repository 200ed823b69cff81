#include "bootloader/bootdisk.h"
#include "bootloader/hostinstall.h"
#include "net/download.h"
#include "services/files.h"
#include "services/volumes.h"
#include "shell/customver.h"
#include "shell/stickforge.h"

#include <QDir>

void stickforge::doinstallation()
{
    showprogresspage();
    target.installmode = typeselect->currentText();
    persistencesize = persistencevalue->value();

    const auto makebootable = [this] {
        markcurrentstep(3);
        if (persistencesize > 0 && !saltmode) {
            mainentry.kernelcmdline += " persistent";
            extraentries.addoption("persistent");
        }
        return setupbootloader();
    };
    const bool installed = (isusbinstall() ? resolveusbdrive() : resolveharddisk()) && preparetarget()
                           && fetchbootfiles(makerandname(tmpdir, "iso")) && makebootable();
    if (!installed && !fetchfailed && !aborted)
        reportinstallfailure(failurereason);
}

bool stickforge::isusbinstall() const
{
    return target.installmode == tr("USB Drive");
}

bool stickforge::resolveharddisk()
{
    const QString bootnode = devofmountpoint("/boot");
    const bool separateboot = bootnode != nodevice;
    target.targetnode = separateboot ? bootnode : devofmountpoint("/");
    target.rootref = volumeref(tools, target.targetnode);
    target.targetmount = "/";
    target.targetfolder = hostbootfolder;
    target.bootroot = separateboot ? hostbootfolder : "/";
    return checkhostgrub();
}

bool stickforge::resolveusbdrive()
{
    target.targetnode = driveselect->currentText();
    target.rootref = volumeref(tools, target.targetnode);
    const QString mountpoint = mountpointofdev(target.targetnode);
    if (mountpoint == notmounted)
        return fail(tr("%1 not mounted").arg(target.targetnode));
    target.targetmount = target.targetfolder = target.bootroot = withtrailingslash(mountpoint);

    const partitionplace place = locatepartition(target.targetnode);
    target.targetdisknode = place.disknode;
    target.partitionnumber = place.number;
    if (place.number > 0 && hasguidpartitiontable(place.disknode))
        return fail(tr("%1 has a GUID partition table. Only MBR disks can be made bootable.").arg(place.disknode));
    return true;
}

bool stickforge::preparetarget()
{
    target.targetisext = holdsextfilesystem(tools, target.targetnode);
    mainentry = mainbootentry::inbootfolder(target.targetfolder.mid(target.bootroot.size()));
    if (!QDir().mkpath(target.targetfolder))
        return failtowrite(target.targetfolder);

    // What is being installed may lie on the target itself.
    if (radioFloppy->isChecked())
        keepfile(FloppyPath->text());
    if (radioManual->isChecked()) {
        keepfile(KernelPath->text());
        keepfile(InitrdPath->text());
    }

    // Asked now, rather than in the middle of a long download.
    for (const QString &path : {target.kernelfile(), target.initrdfile()}) {
        if (pathistaken(path) && confirmoverwrite(path))
            oldbootfiles << path;
        else
            keepfile(path);
    }
    return true;
}

// Up to here the target is untouched, so an ISO image that is bad or never arrives leaves a drive that booted before as
// it was.
bool stickforge::claimtarget()
{
    // Before the first file, so that however the installation ends, the next start offers to remove it.
    if (!isusbinstall() && !recordinstallation())
        return failtowrite(installrecordpath());
    return std::ranges::all_of(std::exchange(oldbootfiles, {}), std::bind_front(&stickforge::removeorfail, this));
}

bool stickforge::fetchbootfiles(const QString &isotempfile)
{
    if (radioManual->isChecked()) {
        mainentry.kernelcmdline = OptionEnter->text();
        const bool hasinitrd = !InitrdPath->text().trimmed().isEmpty();
        if (!hasinitrd)
            mainentry.dropinitrd();
        return placebootfile(KernelPath->text(), target.kernelfile())
               && (!hasinitrd || placebootfile(InitrdPath->text(), target.initrdfile()));
    }

    const QString image = FloppyPath->text();
    if (radioFloppy->isChecked() && diskimagetypeselect->currentText() == tr("Floppy"))
        return placememdisk() && placebootfile(image, target.initrdfile());

    const auto cleanup = qScopeGuard([this] { removeleftovers(); });
    if (radioDistro->isChecked())
        return runinstallrecipe(isotempfile);
    if (isremoteaddress(image))
        return fetchfile(image, isotempfile, minimumdownload) && unpackisototarget(isotempfile);
    return unpackisototarget(image);
}

bool stickforge::runinstallrecipe(const QString &isotempfile)
{
    const distroversion version(dverselect->currentText());
    chosendistro = distroselect->currentText();
    chosenversion = version.release;
    // Without a recipe there is no address, which is a failed download.
    const recipe plan = (iscustombuild() ? customrecipe(chosendistro, version) : builtinrecipe(chosendistro, version))
                            .value_or(recipe());
    listsymlinkstoo = plan.listsymlinkstoo;
    mainentry.kernelcmdline = plan.kernelcmdline;
    afterinstallnote = plan.afterinstallnote;

    if (plan.kind == recipekind::kernelandinitrd)
        return fetchbootfile(plan.kernel, target.kernelfile()) && fetchbootfile(plan.initrd, target.initrdfile());
    if (plan.kind == recipekind::diskimage)
        return placememdisk() && fetchbootfile(plan.image, target.initrdfile(), plan.minsize);
    return fetchfile(addressof(plan.image), isotempfile, plan.minsize) && unpackisototarget(isotempfile);
}

// In both of these, a file that is still there once the target has been claimed is one that the user keeps.

bool stickforge::placebootfile(const QString &source, const QString &destination)
{
    if (isremoteaddress(source))
        return fetchbootfile(source, destination);
    return claimtarget()
           && (pathistaken(destination) || copyfile(source, destination) || failtocopy(source, destination));
}

bool stickforge::fetchbootfile(const filesource &source, const QString &destination, int minsize)
{
    return claimtarget() && (pathistaken(destination) || fetchfile(addressof(source), destination, minsize));
}

bool stickforge::placememdisk()
{
    mainentry.ismemdisk = true;
    return claimtarget() && (writeresourcefile("memdisk", target.kernelfile()) || failtowrite(target.kernelfile()));
}

void stickforge::removeleftovers() const
{
    for (const char *name : {"sevnz.exe", "\\7z.dll"})
        std::ignore = deletefilesync(tmpdir + name);
}
