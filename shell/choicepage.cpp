#include "image/imagemenus.h"
#include "shell/catalogue.h"
#include "shell/stickforge.h"

#include <QFileDialog>

void stickforge::on_distroselect_currentIndexChanged(int distroselectIndex)
{
    dverselect->clear();
    if (distroselectIndex < 0)
        return;
    const distroentry entry{{}, distroselect->itemData(distroselectIndex).toStringList()};
    dverselect->addItems(entry.versions());
    dverselect->setCurrentText(entry.defaultversion());
    intromessage->setText(entry.description());
    radioDistro->setChecked(true);
}

void stickforge::on_typeselect_currentIndexChanged(int /*typeselectIndex*/)
{
    filldrivecombo();
}

void stickforge::on_dverselect_currentIndexChanged()
{
    radioDistro->setChecked(true);
}

void stickforge::on_diskimagetypeselect_currentIndexChanged()
{
    radioFloppy->setChecked(true);
}

void stickforge::on_FloppyFileSelector_clicked()
{
    const QString filter = QString("%1 (*);;%2 (*.iso);;%3 (*.img)").arg(tr("All Files"), tr("ISO"), tr("Floppy"));
    const QString path = askforfile(tr("Open Disk Image File"), filter);
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(path).completeSuffix().toLower();
    if (suffix.contains("img") || suffix.contains("flp"))
        diskimagetypeselect->setCurrentText(tr("Floppy"));
    else if (suffix.contains("iso"))
        diskimagetypeselect->setCurrentText(tr("ISO"));
    FloppyPath->setText(path);
    radioFloppy->setChecked(true);
}

void stickforge::on_KernelFileSelector_clicked()
{
    if (const QString path = askforfile(tr("Open Kernel File"), tr("All Files (*)")); !path.isEmpty()) {
        KernelPath->setText(path);
        radioManual->setChecked(true);
    }
}

void stickforge::on_InitrdFileSelector_clicked()
{
    if (const QString path = askforfile(tr("Open Initrd File"), tr("All Files (*)")); !path.isEmpty()) {
        InitrdPath->setText(path);
        radioManual->setChecked(true);
    }
}

void stickforge::on_CfgFileSelector_clicked()
{
    if (const QString path = askforfile(tr("Open Bootloader Config File"), tr("All Files (*)")); !path.isEmpty()) {
        OptionEnter->setText(optionsfromconfig(path));
        radioManual->setChecked(true);
    }
}

void stickforge::on_cancelbutton_clicked()
{
    close();
}

void stickforge::on_fexitbutton_clicked()
{
    close();
}

void stickforge::filldrivecombo()
{
    driveselect->clear();
    const int type = typeselect->currentIndex();
    const QStringList drives = findtargetdrives();
    // The user may have chosen a type again during the scan, and that choice has filled the list already.
    if (type == typeselect->currentIndex() && driveselect->count() == 0)
        driveselect->addItems(drives);
}

QString stickforge::askforfile(const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(this, title, QDir::homePath(), filter, nullptr, QFileDialog::ReadOnly);
}

QString stickforge::optionsfromconfig(const QString &path)
{
    return configfileopts(path, [this](const QString &options) { return adjustkernelopts(options); });
}
