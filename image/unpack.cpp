#include "image/pathlist.h"
#include "services/files.h"
#include "shell/stickforge.h"

#include <QFileInfo>

#include <filesystem>

namespace {

constexpr int mostwrappers = 8;

// Where the installed loader looks for a configuration, and isolinux.cfg, which is made into one.
const QStringList syslinuxcfgnames{"boot/syslinux/syslinux.cfg", "syslinux/syslinux.cfg", "syslinux.cfg",
                                   "isolinux.cfg", "extlinux.conf"};

QStringList ownsyslinuxcfgs(const imagelisting &tree, const QString &topdir)
{
    const imagelisting regular = tree.filtered([&](const QString &path) { return !tree.links.contains(path); });
    const QStringList names = targetnamesof(regular.members.files, topdir);
    QStringList found = syslinuxcfgnames;
    found.removeIf([&](const QString &candidate) { return !names.contains(candidate); });
    return found;
}

// The link that an installation on ext makes beside the folder of the image's own configuration.
bool isourlink(const QString &root, const QString &name)
{
    std::error_code notalink;
    return (name == "boot/extlinux" || name == "extlinux") && !crosseslink(root, name)
           && std::filesystem::read_symlink(QFileInfo(root + name).filesystemFilePath(), notalink) == "syslinux";
}

} // namespace

bool stickforge::unpackisototarget(const QString &image, int wrappers)
{
    markcurrentstep(2);
    const std::optional<imagelisting> listing = readimagelisting(image);
    if (!listing)
        return fail(tr("%1 is not a disk image, or is damaged or empty.").arg(image));
    if (const std::optional<QString> path = findescapingpath(*listing))
        return fail(tr("%1 holds a path that leads out of the target: %2").arg(image, *path));

    if (const QString inner = findwrappedimage(*listing, QFileInfo(image).size()); !inner.isEmpty())
        return unwrapimage(image, inner, wrappers + 1);
    return isrescueimage(*listing) ? unpackrescueiso(image, *listing) : unpackwholeimage(image, *listing);
}

bool stickforge::unwrapimage(const QString &image, const QString &member, int wrappers)
{
    if (wrappers > mostwrappers)
        return fail(tr("%1 is wrapped in too many archives.").arg(member));
    const QString inner = randtmpfile(tmpdir, member.right(3).replace('/', '_')).fileName();
    pdesc1->setText(tr("<b>Extracting compressed iso:</b> %1").arg(member.toHtmlEscaped()));
    if (unpackmember(member, inner, image) != unpackresult::done)
        return failtoextract(member, inner);
    return !aborted && unpackisototarget(inner, wrappers);
}

bool stickforge::unpackwholeimage(const QString &image, const imagelisting &listing)
{
    const topfolder top = findtopfolder(listing);
    topdirprefix = top.name;
    striptopdir = top.holdsall;

    imagelisting tree = allowedontarget(listing);
    if (noextraction)
        tree.members = {};
    // 7z cannot be asked for a name that is not UTF-8. Better to know before the target is touched.
    if (const QStringList garbled = tree.members.files.filter(QString(QChar::ReplacementCharacter)); !garbled.isEmpty())
        return failtoextract(garbled.first(), target.targetmount);
    if (isusbinstall())
        imagesyslinuxcfgs = ownsyslinuxcfgs(tree, strippedtopdir());
    hassyslinuxcfg = !imagesyslinuxcfgs.isEmpty();
    if (!hassyslinuxcfg)
        return unpackwithnewmenu(image, listing, tree);

    pathlist written;
    return claimtarget() && removeoldsyslinuxcfgs() && unpacktree(image, tree, written);
}

bool stickforge::unpackwithnewmenu(const QString &image, const imagelisting &listing, const imagelisting &tree)
{
    readbootdata(image, listing);
    const auto obtainable = [&](const QString &member) {
        return listing.members.files.contains(member) && (isusbinstall() || !isgrubpath(member)) ? member : QString();
    };
    const QString kernel = obtainable(choosekernelfile(image, listing.members));
    const QString initrd = saltmode ? QString() : obtainable(chooseinitrdfile(image, listing.members));

    const auto pathsgiven = [&](const QStringList &names, bool haskernel, bool hasinitrd) {
        bootpaths paths = bootpathsof(names, target);
        if (haskernel && !kernel.isEmpty())
            paths.insert(mainentry.kernelbootpath, mainentry.kernelbootpath);
        if (hasinitrd && !initrd.isEmpty())
            paths.insert(mainentry.initrdbootpath, mainentry.initrdbootpath);
        return paths;
    };

    pathlist written;
    return wouldboot(image, pathsgiven(targetnamesof(tree.members.files, strippedtopdir()), true, true))
           && claimtarget() && removeoldsyslinuxcfgs() && copykernelfromimage(image, target.kernelfile(), kernel)
           && copyinitrdfromimage(image, target.initrdfile(), initrd) && unpacktree(image, tree, written)
           && settleentries(image, pathsgiven(namesontarget(tree, written), QFile::exists(target.kernelfile()),
                                              QFile::exists(target.initrdfile())));
}

QString stickforge::strippedtopdir() const
{
    return striptopdir ? topdirprefix : QString();
}

imagelisting stickforge::allowedontarget(const imagelisting &listing) const
{
    return listing.filtered([this](const QString &path) {
        const QString name = targetnameof(path, strippedtopdir());
        // The installer brings its own ldlinux.sys, and on ext has made that of an earlier installation immutable.
        return isusbinstall() ? name != "ldlinux.sys" : !belongstohost(name);
    });
}

bool stickforge::removeoldsyslinuxcfgs()
{
    if (!isusbinstall())
        return true;
    return std::ranges::all_of(syslinuxcfgnames, [this](const QString &name) {
        const QString path = target.targetfolder + name;
        if (crosseslink(target.targetfolder, name) || !(pathistaken(path) || imagesyslinuxcfgs.contains(name)))
            return true;
        // The loader reads this twin first, so the old menu would still boot.
        return removeorfail(path) && removeorfail(folderof(path) + "extlinux.conf");
    });
}

bool stickforge::createlist(pathlist &list, const QString &name, const QStringList &possiblepaths)
{
    const QString path = target.targetfolder + name;
    const bool created = list.create(path, possiblepaths);
    keepfile(path);
    return created || (isoutofspace(target.targetfolder) && !freespaceguard(target.targetfolder)) || failtowrite(path);
}

bool stickforge::unpacktree(const QString &image, const imagelisting &tree, pathlist &written,
                            const QStringList &furtherfiles)
{
    const QStringList folders = targetfoldersof(tree, strippedtopdir());
    const QStringList names = targetnamesof(tree.members.files, strippedtopdir());

    pathlist created;
    if (!createlist(created, folderlistname, folders) || !createlist(written, filelistname, names + furtherfiles))
        return false;
    for (const QString &folder : folders) {
        if (isusbinstall() && isourlink(target.targetmount, folder) && !removeorfail(target.targetmount + folder))
            return false;
    }
    // Each before its parent, which is the order to remove them in.
    const QStringList newfolders = makefolders(target.targetmount, folders);
    if (!std::all_of(newfolders.rbegin(), newfolders.rend(), [&](const QString &name) { return created.add(name); }))
        return failtowrite(created.filename());
    return unpackmembers(image, target.targetmount, tree, names, written);
}

QStringList stickforge::namesontarget(const imagelisting &tree, const pathlist &written) const
{
    // On a stick, a file that the user has kept stands in for the image's. On the hard disk it is the host's own.
    QStringList names = isusbinstall() ? targetnamesof(tree.members.files, strippedtopdir()) : written.paths();
    names.removeIf([this](const QString &name) { return !QFileInfo(target.targetmount + name).isFile(); });
    return names;
}
