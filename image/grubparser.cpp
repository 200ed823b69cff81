/*
 * Reads the title, kernel and initrd lines of grub legacy menus, either for the first options
 * found or for a menu that menubuilder collects.
 */
#include "image/grubparser.h"

#include "image/kernelopts.h"
#include "services/text.h"

namespace {
// The blank after the path is required, so "kernel /vmlinuz" has no options here, while "kernel
// /vmlinuz ro quiet" yields "ro quiet".
const QRegularExpression kernelandpath = anycase(R"(kernel\s+\S+\s+)");
}

QString grubkernelopts(const QStringList &lines, const configreader &reader)
{
    for (const QString &line : lines) {
        if (const auto options = textafter(kernelandpath, line))
            return reader.adjust(*options);
    }
    return {};
}

bootmenu grubmenuentries(const QStringList &lines, const configreader &reader)
{
    static const QRegularExpression titlekeyword = anycase(R"(title\s+)");
    static const QRegularExpression initrdkeyword = anycase(R"(initrd\s+)");
    static const QRegularExpression kernelkeyword = anycase(R"(kernel\s+)");

    menubuilder menu(reader.preset, "Grub");
    for (const QString &line : lines) {
        if (const auto title = textafter(titlekeyword, line)) {
            menu.begintitle(*title);
        } else if (const auto initrd = textafter(initrdkeyword, line)) {
            menu.current.initrd = firstword(*initrd);
        } else if (const auto kernel = textafter(kernelkeyword, line)) {
            // Comes before the options, as it may replace current with a new entry.
            menu.beginkernel(firstword(*kernel));
            if (const auto options = textafter(kernelandpath, line))
                menu.current.options = reader.adjust(*options);
        }
    }
    return menu.finish();
}
