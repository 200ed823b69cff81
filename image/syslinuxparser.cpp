#include "image/syslinuxparser.h"

#include "image/kernelopts.h"
#include "services/text.h"

namespace {

const QRegularExpression appendkeyword = anycase(R"(append\s+)");

// An append line that names only a configuration hands it to a menu module, which amounts to an include.
std::optional<QString> includedname(const QString &line, const configreader &reader)
{
    static const QRegularExpression keyword = anycase(R"((include|append)\s+(?=\S+.cfg$))");
    return reader.files.isEmpty() ? std::nullopt : textafter(keyword, line);
}

void readappendline(QString options, bootentry &entry, const configreader &reader)
{
    static const QRegularExpression lastinitrd = anycase(R"(.*initrd=)");
    static const QRegularExpression initrdoption = anycase(R"(initrd=\S*)");
    if (const auto initrd = textafter(lastinitrd, options))
        entry.initrd = firstword(*initrd);
    entry.options = reader.adjust(options.remove(initrdoption));
}

} // namespace

QString sysappendopts(const QStringList &lines, configreader &reader, const QStringList &visited)
{
    static const QRegularExpression initrdoption = anycase(R"(\s?initrd=\S*)");
    for (const QString &line : lines) {
        if (const auto name = includedname(line, reader)) {
            if (QString options = sysappendoptsinclude(*name, reader, visited); !options.isEmpty())
                return options;
        } else if (auto options = textafter(appendkeyword, line)) {
            return reader.adjust(options->remove(initrdoption));
        }
    }
    return {};
}

QString sysappendoptsinclude(const QString &name, configreader &reader, const QStringList &visited)
{
    return reader.includedoptions(
        name, visited, [&](const auto &lines, const auto &chain) { return sysappendopts(lines, reader, chain); });
}

bootmenu sysmenuentries(const QStringList &lines, configreader &reader, const QStringList &visited)
{
    static const QRegularExpression menulabelkeyword = anycase(R"(menu label\s+)");
    static const QRegularExpression labelkeyword = anycase(R"(label\s+)");
    static const QRegularExpression kernelkeyword = anycase(R"(kernel\s+)");
    static const QRegularExpression initrdkeyword = anycase(R"(initrd\s+)");

    menubuilder menu(reader.preset, "Syslinux");
    for (const QString &line : lines) {
        if (const auto name = includedname(line, reader)) {
            menu.addincluded(sysmenuentriesinclude(*name, reader, visited));
        } else if (const auto title = textafter(menulabelkeyword, line)) {
            menu.current.title = *title;
        } else if (const auto options = textafter(appendkeyword, line)) {
            readappendline(*options, menu.current, reader);
        } else if (const auto label = textafter(labelkeyword, line)) {
            menu.begintitle(*label);
        } else if (const auto kernel = textafter(kernelkeyword, line)) {
            menu.beginkernel(firstword(*kernel));
        } else if (const auto initrd = textafter(initrdkeyword, line)) {
            if (menu.current.initrd == reader.preset.initrd)
                menu.current.initrd = firstword(*initrd);
        }
    }
    return menu.finish();
}

bootmenu sysmenuentriesinclude(const QString &name, configreader &reader, const QStringList &visited)
{
    return reader.includedmenu(
        name, visited, [&](const auto &lines, const auto &chain) { return sysmenuentries(lines, reader, chain); });
}
