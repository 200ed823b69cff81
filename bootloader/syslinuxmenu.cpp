#include "bootloader/syslinuxmenu.h"

#include "services/text.h"

QString syslinuxmenutext(const mainbootentry &main, const bootmenu &extra)
{
    QString text = QString("default menu.c32\nprompt 0\nmenu title Stickforge\ntimeout 100\n\n"
                           "label stickforgedefault\nmenu label Default\nkernel %1\nappend %4%2 %3\n")
                       .arg(main.kernelbootpath, main.initrdbootpath, asoneline(main.kernelcmdline), main.initrdprefix);
    for (qsizetype index = 0; index < extra.size(); ++index) {
        const bootentry entry = extra.at(index);
        // An entry may have an initrd although the main one has none, and the other way round.
        const QString initrdprefix = entry.initrd.isEmpty() ? "" : "initrd=";
        text += QString("\nlabel skfentry%5\nmenu label %1\nkernel %2\nappend %6%3 %4\n")
                    .arg(asoneline(entry.title), entry.kernel, entry.initrd, asoneline(entry.options),
                         QString::number(index), initrdprefix);
    }
    return text;
}
