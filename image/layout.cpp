/*
 * Works out under which names the files of an image land on the target, which of those names
 * belong to the host, and how the boot entries reach them. A top folder that holds the whole image
 * can be stripped by targetnameof, whose names the later steps build on. bootpathsof then maps
 * them to paths as seen from the boot root, and settlebootentries replaces the paths of the
 * entries with these.
 */
#include "image/layout.h"

#include "image/bootfiles.h"

topfolder findtopfolder(const imagelisting &listing)
{
    static const QStringList bootfolders{"boot", "syslinux", "grub", "isolinux", "extlinux", "pxelinux"};
    if (listing.folders.isEmpty())
        return {};

    // If one folder holds all the others, it is the shortest, as their paths begin with its own.
    const QString shortest = *std::ranges::min_element(listing.folders, {}, &QString::size);
    const QString prefix = shortest + '/';
    const auto isinside = [&](const QString &path) { return path.startsWith(prefix); };
    const auto isinsideoritself = [&](const QString &path) { return path == shortest || isinside(path); };
    // The flag needs everything to lie inside: {top, top/boot} with top/a passes, but a file
    // "readme" beside it does not. A lone "boot" is no wrapper, as its name matters on the target.
    return {shortest, !bootfolders.contains(shortest) && std::ranges::all_of(listing.folders, isinsideoritself)
                          && std::ranges::all_of(listing.members.files, isinside)};
}

QString targetnameof(const QString &path, const QString &topdir)
{
    // With a slash on both sides "top" matches itself and "top/a", but not "top2/a".
    const bool strip = !topdir.isEmpty() && (path + '/').startsWith(topdir + '/');
    QStringList parts = (strip ? path.mid(topdir.size()) : path).split('/', Qt::SkipEmptyParts);
    parts.removeAll(".");
    return parts.join('/');
}

QStringList targetnamesof(const QStringList &paths, const QString &topdir)
{
    QStringList names;
    for (const QString &path : paths)
        names << targetnameof(path, topdir);
    return names;
}

QStringList targetfoldersof(const imagelisting &listing, const QString &topdir)
{
    QStringList folders;
    const auto addparents = [&](const QString &name) {
        // "a/b/c" adds "a" and "a/b". Starting at 1 skips the lone "/" that comes from the top
        // folder itself.
        for (qsizetype slash = name.indexOf('/', 1); slash >= 0; slash = name.indexOf('/', slash + 1))
            folders << name.left(slash);
    };
    for (const QString &folder : listing.folders)
        addparents(targetnameof(folder, topdir) + '/');
    for (const QString &file : listing.members.files)
        addparents(targetnameof(file, topdir));
    // The first of each name stays, so a parent still comes before its children.
    folders.removeDuplicates();
    return folders;
}

bool isgrubpath(const QString &member)
{
    return member.contains("boot/grub");
}

// Expects a name without a slash in front, as the patterns start at its beginning.
// "boot/vmlinuz-6" counts as the host's, "boot/vmlinuz" does not.
bool belongstohost(const QString &targetname)
{
    // One new file is enough to stop a system (etc/ld.so.preload) or open it up (root/.ssh/authorized_keys).
    static const QRegularExpression hostpath =
        anycase("^(bin|dev|etc|home|lib|lib32|lib64|libx32|media|mnt|opt|proc|root|run|sbin|snap|srv|sys|tmp|usr|var"
                "|boot/efi|boot/loader)(/|$)|^boot/grub");
    // What the next grub-mkconfig would put into the host's own entries, which the uninstall would then break. Only
    // the beginnings count: for most of these a folder passes too, and FAT drops the points that end a name.
    static const QRegularExpression mkconfigpath =
        anycase(R"(^(boot/)?((vmlinu[xz]|kernel|initrd|initrd\.img|initramfs|config)-)"
                R"(|(intel|amd)-uc(ode)?\.img|(early_u|micro)code\.cpio)|^boot/xen([^/]*$|policy-))");
    return isgrubpath(targetname) || targetname.contains(hostpath) || targetname.contains(mkconfigpath);
}

QString findsaltroot(const QStringList &folders)
{
    // The slash belongs to the search: "salt/modules" gives "salt", but a bare "modules" does not
    // count.
    const QString modules = "/modules";
    for (const QString &folder : folders) {
        if (folder.endsWith(modules, Qt::CaseInsensitive))
            return folder.chopped(modules.size());
    }
    return {};
}

bootpaths bootpathsof(const QStringList &targetnames, const installtarget &target)
{
    bootpaths paths;
    for (const QString &name : targetnames) {
        // The mount must end in a slash. With "/mnt/" and the boot root "/mnt/boot/", "boot/a" is
        // stored as "/boot/a" leading to "/a".
        const QString file = target.targetmount + name;
        if (file.startsWith(target.bootroot) && !name.contains(' '))
            paths.insert('/' + name, '/' + file.mid(target.bootroot.size()));
    }
    return paths;
}

bool settlebootentries(mainbootentry &main, bootmenu &extra, const bootpaths &present)
{
    // The main paths are settled first, because the extra entries fall back on them. A path not in
    // the map becomes empty.
    main.kernelbootpath = present.value(main.kernelbootpath);
    main.setinitrd(present.value(main.initrdbootpath));

    bootmenu settled;
    QStringList kernels;
    for (bootentry entry : extra.entries()) {
        entry.kernel = present.value(entry.kernel, main.kernelbootpath);
        entry.initrd = present.value(entry.initrd, main.initrdbootpath);
        if (!entry.kernel.isEmpty()) {
            settled.append(entry);
            kernels << entry.kernel;
        }
    }
    extra = settled;

    // Each kernel has the same index as its entry in extra, so the best name leads to an entry,
    // whose options and initrd are taken along with it.
    if (main.kernelbootpath.isEmpty() && !kernels.isEmpty()) {
        const bootentry best = extra.at(kernels.indexOf(pickbestmatch(kernels, ignoredfilepatterns)));
        main.kernelbootpath = best.kernel;
        main.kernelcmdline = best.options;
        main.setinitrd(best.initrd);
    }
    return !main.kernelbootpath.isEmpty();
}
