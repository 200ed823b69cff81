#include "shell/catalogue.h"
#include "shell/stickforge.h"

#include <QFile>

#include <cstdio>

namespace {

bool selectitem(QComboBox *box, const QString &text, Qt::MatchFlag match)
{
    const int index = box->findText(text, match);
    if (index >= 0)
        box->setCurrentIndex(index);
    return index >= 0;
}

[[noreturn]] void printitemsandend(const QComboBox *box)
{
    for (int index = 0; index < box->count(); ++index) {
        if (box->itemText(index) != placeholdername())
            std::puts(QFile::encodeName(box->itemText(index)).constData());
    }
    stickforge::endprocess();
}

} // namespace

// The order of the tests matters: only the first word that a key contains counts, and "skipextraction" contains
// "action".
bool stickforge::applyoptions(const QList<optionpair> &options, bool &showmanualmode)
{
    const auto choosediskimage = [this](const QString &type, const QString &path) {
        diskimagetypeselect->setCurrentText(type);
        FloppyPath->setText(path);
        radioFloppy->setChecked(true);
    };

    for (const optionpair &option : options) {
        const QString &value = option.value;
        const bool yes = option.says("y");
        if (option.is("method")) {
            if (option.says("distribution"))
                radioDistro->setChecked(true);
            else if (option.says("diskimage"))
                radioFloppy->setChecked(true);
            else if (option.says("custom"))
                radioManual->setChecked(true);
        } else if (option.is("distribution")) {
            selectitem(distroselect, value, Qt::MatchFixedString);
        } else if (option.is("version")) {
            selectitem(dverselect, value, Qt::MatchContains);
        } else if (option.is("isofile")) {
            choosediskimage(tr("ISO"), value);
        } else if (option.is("imgfile")) {
            choosediskimage(tr("Floppy"), value);
        } else if (option.is("kernelfile")) {
            KernelPath->setText(value);
        } else if (option.is("initrdfile")) {
            InitrdPath->setText(value);
        } else if (option.is("cfgfile")) {
            OptionEnter->setText(optionsfromconfig(value));
        } else if (option.is("kernelopts")) {
            OptionEnter->setText(value);
        } else if (option.is("installtype")) {
            typeselect->setCurrentText(option.says("Hard") || option.says("HDD") ? tr("Hard Disk") : tr("USB Drive"));
        } else if (option.is("targetdrive")) {
            if (!selectitem(driveselect, value, Qt::MatchFixedString)) {
                driveselect->addItem(value);
                driveselect->setCurrentIndex(driveselect->count() - 1);
            }
        } else if (option.is("showcustom")) {
            showmanualmode |= yes;
        } else if (option.is("nodistro")) {
            if (yes)
                hidedistrochoice();
        } else if (option.is("message")) {
            intromessage->setText(value);
        } else if (option.is("persistentspace")) {
            bool isnumber = false;
            if (const int megabytes = value.toInt(&isnumber); isnumber)
                persistencevalue->setValue(megabytes);
        } else if (option.is("testingdownload")) {
            stopafterdownload |= yes;
            exitwhendone |= yes;
        } else if (option.is("exitoncompletion")) {
            exitwhendone |= yes;
        } else if (option.is("skipextraction")) {
            noextraction |= yes;
        } else if (option.is("autoinstall")) {
            if (yes) {
                exitwhendone = replaceall = true;
                return true;
            }
        } else if (option.is("action")) {
            if (option.says("listdistros"))
                printitemsandend(distroselect);
            if (option.says("listversions"))
                printitemsandend(dverselect);
        }
    }
    return false;
}

void stickforge::hidedistrochoice()
{
    constexpr int rowheight = 20;
    for (QWidget *widget : QWidgetList{radioDistro, distroselect, dverselect})
        switchwidget(widget, false);
    intromessage->setGeometry(intromessage->geometry().adjusted(0, -rowheight, 0, 0));
}
