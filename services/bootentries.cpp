#include "services/bootentries.h"

namespace {

void prefixpath(const QString &folder, QString &bootpath)
{
    if (!bootpath.isEmpty())
        bootpath.prepend(folder);
}

} // namespace

mainbootentry mainbootentry::inbootfolder(const QString &bootprefix)
{
    mainbootentry entry;
    entry.kernelkeyword = "kernel";
    entry.kernelbootpath = QString("/%1skfkern").arg(bootprefix);
    entry.setinitrd(QString("/%1skfinit").arg(bootprefix));
    return entry;
}

void mainbootentry::setinitrd(const QString &path)
{
    initrdbootpath = path;
    initrdkeyword = path.isEmpty() ? "" : "initrd";
    initrdprefix = path.isEmpty() ? "" : "initrd=";
    initrdtailarg.clear();
}

void mainbootentry::moveunder(const QString &folder)
{
    prefixpath(folder, kernelbootpath);
    prefixpath(folder, initrdbootpath);
}

bootentry bootmenu::at(qsizetype index) const
{
    return {kernels[index], initrds[index], titles[index], optionlines[index]};
}

QList<bootentry> bootmenu::entries() const
{
    QList<bootentry> all;
    for (qsizetype index = 0; index < size(); ++index)
        all << at(index);
    return all;
}

void bootmenu::append(const bootentry &entry)
{
    kernels << entry.kernel;
    initrds << entry.initrd;
    titles << entry.title;
    optionlines << entry.options;
}

void bootmenu::append(const bootmenu &menu)
{
    for (const bootentry &entry : menu.entries())
        append(entry);
}

void bootmenu::replace(qsizetype index, const bootentry &entry)
{
    kernels[index] = entry.kernel;
    initrds[index] = entry.initrd;
    titles[index] = entry.title;
    optionlines[index] = entry.options;
}

void bootmenu::moveunder(const QString &folder)
{
    for (qsizetype index = 0; index < size(); ++index) {
        prefixpath(folder, kernels[index]);
        prefixpath(folder, initrds[index]);
    }
}

void bootmenu::addoption(const QString &option)
{
    for (QString &line : optionlines)
        line += ' ' + option;
}
