#include "bootloader/hostinstall.h"
#include "services/files.h"
#include "services/text.h"
#include "shell/stickforge.h"

#include <cstdio>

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
    // The process ends before the page can be read. Names from an image must not steer the terminal.
    if (exitwhendone)
        std::fprintf(stderr, "%s\n", QFile::encodeName(asoneline(message)).constData());
    showfinalpage(message, exitstatus);
}
