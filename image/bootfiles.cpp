/*
 * Guesses which members of an image are its kernel and its initrd, and finds the file that a path
 * from a configuration means. A guess keeps the members whose size fits, lets narrowbypatterns set
 * unwanted names aside, then takes the first name fragment, in list order, that a base name
 * contains. Lookups need an index from indexfiles first; findinlisting makes its keys with the
 * same two helpers, so both sides agree on slashes and case.
 */
#include "image/bootfiles.h"

namespace {

struct sizewindow {
    quint64 above;
    quint64 atmost;
};

// The lower bound is exclusive and the upper one inclusive: 614400 is too small for a kernel,
// 614401 fits.
constexpr sizewindow kernelsizes{614400, 20971519};
constexpr sizewindow initrdsizes{127999, 314572799};

// clang-format off
const QStringList kernelfragments{
    "vmlinuz", "vmlinux", "bzImage", "kernel", "sabayon", "gentoo", "linux26", "linux24", "bsd", "unix", "linux",
    "rescue", "xpud", "bzI", "kexec"};

// From the specific to the general, as the first fragment found wins: with a.gz and initrd.gz both
// of fitting size, "initrd.gz" is found long before ".gz" could pick a.gz.
const QStringList initrdfragments{
    "initrd.img.gz", "initrd.lz", "initrd.igz", "initrd.gz", "initrd.xz", "initrd.img", "initramfs.gz",
    "initramfs.img", "initrd", "initramfs", "minirt", "miniroot", "sabayon.igz", "gentoo.igz", "archlive.img",
    "rootfs.gz", ".igz", ".cgz", ".img", "rootfs", "fs.gz", "root.gz", ".gz", "initram", "initr", "init", "ram",
    ".lz", ".xz"};
// clang-format on

QString likeliestfile(const sizedfiles &members, sizewindow window, const patternlist &unwanted,
                      const QStringList &fragments)
{
    QStringList candidates;
    // The two lists run in step, so each file needs its size at the same index.
    for (qsizetype index = 0; index < members.files.size(); ++index) {
        if (members.sizes[index] > window.above && members.sizes[index] <= window.atmost)
            candidates << members.files[index];
    }
    candidates = narrowbypatterns(candidates, ignoredfilepatterns + unwanted);

    for (const QString &fragment : fragments) {
        for (const QString &candidate : std::as_const(candidates)) {
            if (basenameof(candidate).contains(fragment, Qt::CaseInsensitive))
                return candidate;
        }
    }
    return {};
}

// One trailing slash goes and a leading one is added: "boot/linux/" becomes "/boot/linux".
QString rooted(QString path)
{
    if (path.endsWith('/'))
        path.chop(1);
    return path.startsWith('/') ? path : '/' + path;
}

QString indexkey(const QString &rootedpath)
{
    return basenameof(rootedpath).toCaseFolded();
}

} // namespace

// clang-format off
const patternlist ignoredfilepatterns = anycaseall({
    "isolinux.bin$", "isolinux.cfg$", "memtest$", "memtest.bin$", "memtest86$", "memtest86.bin$", "memtest+$",
    "memtest+.bin$", "memtest86+$", "memtest86+.bin$", "memtestplus$", "memtestplus.bin$", "memtest86plus$",
    "memtest86plus.bin$", "mt86plus$", "mt86+$", "mt86.bin$", "mt86plus.bin$", "mt86+.bin$", "system.map$",
    ".efimg$", ".html$", ".jpg$", ".png$", ".pdf$", ".pcx$", ".rle$", ".fnt$", ".psd$", ".xcf$", ".bmp$", ".svg$",
    ".md5$", ".md5sum$", ".sha1$", ".sha1sum$", ".c32$", ".sig$", ".msg$", ".cat$", ".txt$", ".tar$", ".exe$",
    ".deb$", ".udeb$", "system.map"});
// clang-format on
const patternlist initrdnamepatterns = anycaseall({"initrd.gz$", "initrd.img$"});
const patternlist kernelnamepatterns = anycaseall({"bzImage$"});

// The order of the patterns decides what survives: of a.txt and b.png, ignoredfilepatterns drops
// b.png first, and a.txt then stays although a later pattern matches it.
QStringList narrowbypatterns(const QStringList &files, const patternlist &patterns)
{
    QStringList remaining = files;
    for (const QRegularExpression &pattern : patterns) {
        if (remaining.size() <= 1)
            break;
        QStringList narrowed = remaining;
        narrowed.removeIf([&](const QString &file) { return file.contains(pattern); });
        if (!narrowed.isEmpty())
            remaining = narrowed;
    }
    return remaining;
}

QString pickbestmatch(const QStringList &files, const patternlist &patterns)
{
    // An empty list gives an empty string.
    return narrowbypatterns(files, patterns).value(0);
}

QString pickbestmatchof(const QString &name, const patternlist &patterns)
{
    return pickbestmatch({name}, patterns);
}

QString likeliestkernel(const sizedfiles &members)
{
    return likeliestfile(members, kernelsizes, initrdnamepatterns, kernelfragments);
}

QString likeliestinitrd(const sizedfiles &members)
{
    return likeliestfile(members, initrdsizes, kernelnamepatterns, initrdfragments);
}

fileindex indexfiles(const QStringList &files)
{
    fileindex index;
    for (const QString &file : files) {
        const QString path = rooted(file);
        index[indexkey(path)] << path;
    }
    return index;
}

QString findinlisting(const QString &path, const fileindex &files)
{
    // The slash in front keeps the match to whole parts: "boot/linux" finds "/cd/boot/linux" but
    // not "/myboot/linux".
    const QString ending = rooted(path);
    QStringList matches = files.value(indexkey(ending));
    matches.removeIf([&](const QString &file) { return !file.endsWith(ending, Qt::CaseInsensitive); });
    return pickbestmatch(matches, ignoredfilepatterns);
}
