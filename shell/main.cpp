#include "bootloader/hostinstall.h"
#include "bootloader/uninstall.h"
#include "services/dialogs.h"
#include "shell/language.h"
#include "shell/relaunch.h"
#include "shell/stickforge.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

namespace {

const QString productname = "Stickforge";

void warnnotroot()
{
    showmessage(QMessageBox::Warning, uninstaller::tr("Must run as root"),
                uninstaller::tr("%2 must be run as root. Close it, and re-run using either:<br/><b>sudo "
                                "QT_X11_NO_MITSHM=1 %1</b><br/>or:<br/><b>su -c 'QT_X11_NO_MITSHM=1 %1'</b>")
                    .arg(QCoreApplication::applicationFilePath().toHtmlEscaped(), productname),
                QMessageBox::Ok, Qt::RichText);
}

void offeruninstall()
{
    const auto answer =
        showmessage(QMessageBox::Information, uninstaller::tr("%1 Uninstaller").arg(productname),
                    uninstaller::tr("%1 is currently installed. Remove the existing version?").arg(productname),
                    QMessageBox::Ok | QMessageBox::Cancel);
    if (answer == QMessageBox::Ok)
        performuninstall();
}

QIcon windowicon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48})
        icon.addFile(QString(":/stickforge_%1.png").arg(size), QSize(size, size));
    for (const char *path : {"/usr/share/pixmaps/stickforge.png", "/usr/share/pixmaps/stickforge.xpm"}) {
        if (QFile::exists(path))
            icon.addFile(path);
    }
    return icon;
}

} // namespace

int main(int argc, char **argv)
{
    // Before QApplication takes out those meant for Qt, which a relaunch has to pass on too.
    QStringList arguments;
    std::transform(argv, argv + argc, std::back_inserter(arguments), qOverload<const char *>(QFile::decodeName));

    QApplication application(argc, argv);
    const QList<optionpair> options = parseoptions(arguments);
    const translators translation(parselanguage(firstoption(options, "lang").value));

    if (!firstoption(options, "rootcheck").says("n") && !runsasroot()) {
        if (relaunchasroot(arguments.mid(1)))
            return 0;
        warnnotroot();
    }
    if (isinstallrecorded()) {
        offeruninstall();
        return 0;
    }

    stickforge window;
    window.setWindowIcon(windowicon());
    QObject::connect(&application, &QApplication::lastWindowClosed, &window, &stickforge::killApplication);
    const bool startatonce = window.initwindow(options);
    window.show();
    window.widenforlongtexts();
    if (startatonce)
        QTimer::singleShot(0, &window, SLOT(on_okbutton_clicked()));
    return QApplication::exec();
}
