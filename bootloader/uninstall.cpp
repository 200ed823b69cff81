#include "bootloader/uninstall.h"

#include "bootloader/hostinstall.h"
#include "services/dialogs.h"

void performuninstall()
{
    if (const QString unrestored = removeinstallation(); !unrestored.isEmpty()) {
        showmessage(
            QMessageBox::Warning, uninstaller::tr("Uninstallation Failed"),
            uninstaller::tr("%1 could not be restored. Start %2 again to retry.").arg(unrestored, "Stickforge"));
        return;
    }
    showmessage(QMessageBox::Information, uninstaller::tr("Uninstallation Complete"),
                uninstaller::tr("%1 has been uninstalled.").arg("Stickforge"));
}
