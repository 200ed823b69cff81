#include "bootloader/hostinstall.h"
#include "services/files.h"
#include "shell/stickforge.h"

bool stickforge::fail(const QString &reason)
{
    failurereason = reason;
    return false;
}

bool stickforge::failtowrite(const QString &path)
{
    return fail(tr("%1 could not be written.").arg(path));
}

bool stickforge::failtocopy(const QString &source, const QString &destination)
{
    return fail(tr("%1 could not be copied to %2.").arg(source, destination));
}

bool stickforge::removeorfail(const QString &path)
{
    return deletefilesync(path) || fail(tr("%1 could not be removed.").arg(path));
}

void stickforge::reportinstallfailure(const QString &reason)
{
    reportfailure(tr("Installation failed: %1").arg(reason), "installfailed");
}

void stickforge::reportfailure(const QString &message, const char *exitstatus)
{
    if (!isusbinstall())
        forgetemptyinstallation();
    showfinalpage(message, exitstatus);
}
