#include "bootloader/bootdisk.h"
#include "bootloader/syslinuxmenu.h"
#include "services/externalcommand.h"
#include "services/files.h"
#include "shell/stickforge.h"

#include <QFileInfo>

namespace {

const QString syslinuxcfg = "syslinux.cfg";
const QString extlinuxconf = "extlinux.conf"; // read before syslinux.cfg, on every file system

// So that boot/syslinux is also found as boot/extlinux. The drive boots without it.
void linkasextlinux(const QString &root, const QString &folder)
{
    const QString twin = root + folder.chopped(1).replace("syslinux", "extlinux");
    if (!pathistaken(twin))
        runcmdcapture("ln", QString("-s %1 %2").arg(quotearg(basenameof(folder.chopped(1))), quotearg(twin)));
}

} // namespace

bool stickforge::setupbootloader()
{
    tprogress->setValue(tprogress->maximum() / 3);
    return isusbinstall() ? setupusbbootloader() : configureharddiskgrub();
}

bool stickforge::setupusbbootloader()
{
    const auto writemenu = [this] {
        return hassyslinuxcfg
                   ? std::ranges::all_of(imagesyslinuxcfgs, std::bind_front(&stickforge::adaptimagemenu, this))
                   : writesyslinuxmenu();
    };
    pdesc1->setText(tr("Installing syslinux to %1").arg(target.targetnode.toHtmlEscaped()));
    return writeinstaller("skfsylnx", tools.syslinuxpath) && writeinstaller("skfexlnx", tools.extlinuxpath)
           && runinstaller() && makediskbootable() && writemenu() && completeinstall();
}

bool stickforge::writeinstaller(const QString &resource, const QString &path)
{
    constexpr QFile::Permissions executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    return (deletefilesync(path) && writeresourcefile(resource, path) && QFile::setPermissions(path, executable))
           || failtowrite(path);
}

bool stickforge::runinstaller()
{
    // extlinux would write through a link of these names. syslinux replaces them behind the mounted file system, after
    // which the kernel would mix up their directory entries with those of the next files.
    for (const char *name : {"ldlinux.sys", "ldlinux.c32"}) {
        const QString path = target.targetfolder + name;
        if ((!target.targetisext || QFileInfo(path).isSymLink()) && !removeorfail(path))
            return false;
    }

    externalcommand installer;
    if (target.targetisext) {
        pdesc1->setText(tr("Installing extlinux to %1").arg(target.targetnode.toHtmlEscaped()));
        installer = runcmdcapture(tools.extlinuxpath, "-i " + quotearg(target.targetfolder));
    } else {
        preparefordirectwrite(target.targetfolder);
        installer = runcmdcapture(tools.syslinuxpath, quotearg(target.targetnode));
    }
    return installer.succeeded() || fail(tr("The bootloader could not be installed on %1.").arg(target.targetnode));
}

bool stickforge::makediskbootable()
{
    if (target.targetdisknode == target.targetnode)
        return true;
    if (!dropdiskcache(target.targetdisknode) || !activatepartition(tools, target))
        return fail(tr("The partition %1 could not be marked active.").arg(target.targetnode));
    return writemasterbootrecord(target.targetdisknode)
           || fail(tr("The master boot record of %1 could not be written.").arg(target.targetdisknode));
}

bool stickforge::adaptimagemenu(const QString &cfg)
{
    static const QRegularExpression graphicalmenu(R"(\S*vesamenu.c32)");
    const QString folder = target.targetfolder + folderof(cfg);
    // Copies the source unless the image has brought this file too. Either way it must name our menu module, since
    // the image's belongs to another version of the loader.
    const auto provide = [&](const QString &path, const QString &source) {
        if (QFileInfo(path).isSymLink() && !removeorfail(path))
            return false;
        return ((pathistaken(path) || (!QFileInfo(source).isSymLink() && copyfile(source, path)))
                && rewritelinesbyregex(path, graphicalmenu, '/' + folderof(cfg) + "menu.c32"))
               || failtowrite(path);
    };

    if (!writemenumodules(folder) || !provide(folder + syslinuxcfg, target.targetfolder + cfg))
        return false;
    if ((target.targetisext || pathistaken(folder + extlinuxconf))
        && !provide(folder + extlinuxconf, folder + syslinuxcfg))
        return false;
    if (target.targetisext && folderof(cfg).contains("syslinux"))
        linkasextlinux(target.targetfolder, folderof(cfg));
    return true;
}

bool stickforge::writesyslinuxmenu()
{
    const auto save = [this](const QString &name) {
        const QString path = target.targetfolder + name;
        return savetextfile(syslinuxmenutext(mainentry, extraentries), path) || failtowrite(path);
    };
    const bool needstwin = target.targetisext || pathistaken(target.targetfolder + extlinuxconf);
    return save(syslinuxcfg) && (!needstwin || save(extlinuxconf)) && writemenumodules(target.targetfolder);
}

bool stickforge::writemenumodules(const QString &folder)
{
    return std::ranges::all_of(QStringList{"menu.c32", "libutil.c32", "libcom32.c32"}, [&](const QString &module) {
        return writeresourcefile(module, folder + module) || failtowrite(folder + module);
    });
}
