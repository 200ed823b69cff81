#include "shell/catalogue.h"
#include "shell/customver.h"
#include "shell/stickforge.h"

#include <QDir>

bool stickforge::initwindow(const QList<optionpair> &options)
{
    switchwidget(secondlayer, false);
    switchwidget(firstlayer, true);
    setWindowTitle("Stickforge");
    typeselect->addItems({tr("Hard Disk"), tr("USB Drive")});
    diskimagetypeselect->addItems({tr("ISO"), tr("Floppy")});
    switchwidget(optionslayer, true);

    fillcatalogue();
    locatetools();
    tmpdir = QDir::tempPath() + '/';
    if (tmpdir == "/")
        tmpdir = "/tmp/";
    typeselect->setCurrentText(tr("USB Drive"));

    bool showmanualmode = false;
    const bool startatonce = applyoptions(options, showmanualmode);
    if (!startatonce && !showmanualmode)
        hidemanualmode();
    return startatonce;
}

void stickforge::fillcatalogue()
{
    const bool custom = iscustombuild();
    if (custom)
        setWindowTitle(customwindowtitle().value_or(windowTitle()));
    for (const distroentry &entry : custom ? customcatalogue() : builtincatalogue())
        distroselect->addItem(entry.name, entry.info);
}

void stickforge::locatetools()
{
    const auto locate = [](const QString &usualpath, const QString &modetext, const QString &package) {
        return QFile::exists(usualpath) ? usualpath : findtoolpath(basenameof(usualpath), modetext, package);
    };
    //: Completes "This is required for %2 install mode", when both modes need the program.
    const QString either = tr("either");
    tools.fdiskpath = locate("/sbin/fdisk", either, "util-linux");
    tools.dfpath = locate("/bin/df", either, "util-linux");
    tools.sfdiskpath = locate("/sbin/sfdisk", either, "silent");
    tools.volidpath = locate("/lib/udev/vol_id", either, "silent");
    tools.blkidpath = tools.volidpath.isEmpty() ? locate("/sbin/blkid", either, "e2fsprogs") : "/sbin/blkid";
    tools.mke2fspath = locate("/sbin/mke2fs", tr("LiveUSB persistence"), "e2fsprogs");
    tools.e2labelpath = locate("/sbin/e2label", "Arch Linux", "e2fsprogs");
    tools.mlabelpath = locate("/usr/bin/mlabel", "Arch Linux", "mtools");
    tools.syslinuxpath = "/usr/bin/skfsylnx";
    tools.extlinuxpath = "/usr/bin/skfexlnx";
    tools.sevenzippath = findtoolpath("7z", either, "p7zip-full");
}

// The widths in the form suit English, and being explicit they overrule what a longer text asks for.
// Only once the window is shown do the combo boxes measure their items.
void stickforge::widenforlongtexts()
{
    for (QWidget *widget : QWidgetList{radioDistro, labelkernel, labeloption, diskimagetypeselect})
        widget->setMinimumWidth(std::max(widget->minimumWidth(), widget->sizeHint().width()));
    optionslayer->layout()->activate();
    firstlayer->layout()->activate();
    resize(size().expandedTo(minimumSizeHint()));
}

void stickforge::hidemanualmode()
{
    const QWidgetList widgets{radioManual,        labelkernel,     labelinitrd, labeloption, KernelFileSelector,
                              InitrdFileSelector, CfgFileSelector, OptionEnter, KernelPath,  InitrdPath};
    for (QWidget *widget : widgets)
        switchwidget(widget, false);
    radioLayout->removeItem(radiospacer);
    delete std::exchange(radiospacer, nullptr);
}
