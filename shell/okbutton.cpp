#include "net/download.h"
#include "services/dialogs.h"
#include "services/volumes.h"
#include "shell/catalogue.h"
#include "shell/stickforge.h"

#include <QFile>
#include <QScopedValueRollback>

namespace {

bool refuse(const QString &title, const QString &text, QMessageBox::Icon icon = QMessageBox::Information)
{
    showmessage(icon, title, text);
    return false;
}

bool ismissing(const QString &path)
{
    return !QFile::exists(path) && !isremoteaddress(path);
}

} // namespace

void stickforge::on_okbutton_clicked()
{
    // The checks wait for programs, during which a second click would start a second installation.
    if (okpressed)
        return;
    const QScopedValueRollback pressed(okpressed, true);
    if (checktarget() && checksource())
        doinstallation();
}

bool stickforge::checktarget()
{
    if (typeselect->currentText() != tr("USB Drive"))
        return true;

    const QString drive = driveselect->currentText();
    if (drive.isEmpty() && !stopafterdownload) {
        showmessage(QMessageBox::Information, tr("Insert a USB flash drive"),
                    tr("No USB flash drives were found. If you have already inserted a USB drive, try reformatting it "
                       "as FAT32."));
        filldrivecombo();
        return false;
    }
    if (mountpointofdev(drive) == notmounted) {
        return refuse(tr("%1 not mounted").arg(drive),
                      tr("You must first mount the USB drive %1 to a mountpoint. Most distributions will do this "
                         "automatically after you remove and reinsert the USB drive.")
                          .arg(drive),
                      QMessageBox::Warning);
    }
    return true;
}

bool stickforge::checksource()
{
    if (radioDistro->isChecked() && distroselect->currentText() == placeholdername())
        return refuse(tr("Select a distro"), tr("You must select a distribution to load."));

    if (radioFloppy->isChecked()) {
        const QString image = FloppyPath->text();
        if (image.isEmpty())
            return refuse(tr("Select a disk image file"), tr("You must select a disk image file to load."));
        if (ismissing(image))
            return refuse(tr("Diskimage file not found"),
                          tr("The specified diskimage file %1 does not exist.").arg(image));
    }

    if (radioManual->isChecked()) {
        const QString kernel = KernelPath->text();
        const QString initrd = InitrdPath->text();
        if (kernel.isEmpty()) {
            return refuse(tr("Select a kernel and/or initrd file"),
                          tr("You must select a kernel and/or initrd file to load."));
        }
        if (ismissing(kernel))
            return refuse(tr("Kernel file not found"), tr("The specified kernel file %1 does not exist.").arg(kernel));
        if (!initrd.trimmed().isEmpty() && ismissing(initrd))
            return refuse(tr("Initrd file not found"), tr("The specified initrd file %1 does not exist.").arg(initrd));
    }
    return true;
}
