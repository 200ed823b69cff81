#include "shell/relaunch.h"

#include "services/externalcommand.h"
#include "services/text.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

constexpr int whoamimilliseconds = 30000;

QString relaunchcommand(const QStringList &arguments)
{
    QStringList words{"QT_X11_NO_MITSHM=1", singlequoted(QCoreApplication::applicationFilePath())};
    for (const QString &argument : arguments)
        words << singlequoted(argument);
    words << "rootcheck=no";
    return "bash -c " + singlequoted(words.join(' '));
}

} // namespace

bool runsasroot()
{
    QProcess whoami;
    whoami.start("whoami", QStringList());
    whoami.waitForFinished(whoamimilliseconds);
    return whoami.readAllStandardOutput().trimmed() == "root";
}

bool relaunchasroot(const QStringList &arguments)
{
    for (const char *tool : {"gksu", "kdesu", "gnomesu", "kdesudo"}) {
        if (const QString path = whichpath(tool); path != commandnotfound) {
            QProcess::startDetached(path, {relaunchcommand(arguments)});
            return true;
        }
    }
    return false;
}
