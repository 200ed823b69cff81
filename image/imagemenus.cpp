/*
 * Picks the configurations of an image by name, sends each to a parser and combines the results
 * into default options or one merged menu. Legacy files are read first, then the others in the
 * order of the name lists, with one set of variables shared by them all. For the menu, the entries
 * are pooled as the parsers give them, and only then are duplicates dropped and paths turned into
 * names on the target.
 */
#include "image/imagemenus.h"

#include "image/bootfiles.h"
#include "image/grub2parser.h"
#include "image/grubparser.h"
#include "image/layout.h"
#include "image/syslinuxparser.h"

namespace {

const QStringList legacynames{"menu.lst", "grub.conf"};
const QStringList menunames{"syslinux.cfg", "isolinux.cfg",  "extlinux.cfg", "pxelinux.cfg",
                            "grubenv",      "extlinux.conf", "grub.cfg"};
// The order is a ranking. "grubenv" stands before "grub.cfg" so that its variables are known by
// then, and ".cfg" comes last to catch the rest.
const QStringList optionnames{"syslinux.cfg", "isolinux.cfg", "extlinux.cfg",  "pxelinux.cfg", "grubenv",
                              "menu_en.cfg",  "en.cfg",       "extlinux.conf", "grub.cfg",     ".cfg"};

QStringList selectfiles(const QStringList &files, const QStringList &names)
{
    QStringList selected;
    // A file that fits several names is listed again for each: "syslinux.cfg" also fits ".cfg".
    for (const QString &name : names)
        selected << files.filter(name, Qt::CaseInsensitive);
    return selected;
}

bool issaltimage(const QStringList &files)
{
    return !selectfiles(files, {saltkernel}).isEmpty() && !selectfiles(files, {"boot/grub/salt.env"}).isEmpty();
}

QString firstlegacyopts(configreader &reader)
{
    for (const QString &file : selectfiles(reader.files, legacynames)) {
        if (QString options = grubkernelopts(reader.linesof(file), reader); !options.isEmpty())
            return options;
    }
    return {};
}

QString firstotheropts(configreader &reader, grub2variables &variables)
{
    // The whole path is tested, so a folder named grub also selects the grub2 parser. The chain
    // starts with the file itself, so an include that leads back to it is skipped.
    for (const QString &file : selectfiles(reader.files, optionnames)) {
        const QStringList lines = reader.linesof(file);
        QString options;
        if (file.contains("grubenv"))
            collectgrub2vars(lines, variables);
        else if (file.contains("grub"))
            options = grub2kernelopts(lines, reader, variables, {file});
        else
            options = sysappendopts(lines, reader, {file});
        if (!options.isEmpty())
            return options;
    }
    return {};
}

bootmenu allentries(configreader &reader, grub2variables &variables)
{
    bootmenu pool;
    // Legacy entries enter the pool first and so win when a title occurs twice.
    for (const QString &file : selectfiles(reader.files, legacynames))
        pool.append(grubmenuentries(reader.linesof(file), reader));
    for (const QString &file : selectfiles(reader.files, menunames)) {
        const QStringList lines = reader.linesof(file);
        if (file.contains("grubenv"))
            collectgrub2vars(lines, variables);
        else if (file.contains("grub"))
            pool.append(parsegrub2cfg(lines, reader, variables, {file}));
        else
            pool.append(sysmenuentries(lines, reader, {file}));
    }
    return pool;
}

} // namespace

QString defaultkernelopts(configreader &reader, grub2variables &variables)
{
    if (issaltimage(reader.files))
        return saltmarker;
    const QString legacy = firstlegacyopts(reader);
    // These options take precedence; the legacy ones serve when there are none.
    const QString other = firstotheropts(reader, variables);
    return other.isEmpty() ? legacy : other;
}

bootmenu mergedbootmenus(configreader &reader, grub2variables &variables, const QString &topdir)
{
    const fileindex index = indexfiles(reader.files);
    const auto ontarget = [&](const QString &path, const QString &fallback) {
        const QString found = path.isEmpty() ? path : findinlisting(path, index);
        // The slash in front is taken off for targetnameof and put back after: "/top/boot/linux"
        // with the top folder "top" becomes "/boot/linux".
        return found.isEmpty() ? fallback : '/' + targetnameof(found.mid(1), topdir);
    };

    bootmenu merged;
    QSet<QString> titles;
    for (const bootentry &entry : allentries(reader, variables).entries()) {
        // The entry is compared before its paths are mapped, because a file that is not found gets
        // the preset's path and could then pass for an untouched preset.
        if (titles.contains(entry.title) || isuntouchedpreset(entry, reader.preset))
            continue;
        titles << entry.title;
        merged.append({ontarget(entry.kernel, reader.preset.kernel), ontarget(entry.initrd, reader.preset.initrd),
                       entry.title, entry.options});
    }
    return merged;
}

QString configfileopts(const QString &path, const configreader::optionadjuster &adjust)
{
    // This reader has no files, so neither parser follows an include.
    configreader reader(adjust);
    const QStringList lines = readconfiglines(path);
    const QString options = sysappendopts(lines, reader);
    return options.isEmpty() ? grubkernelopts(lines, reader) : options;
}
