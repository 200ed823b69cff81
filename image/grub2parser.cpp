/*
 * Reads grub2 configurations, either for the options of one linux line or for a whole menu. A raw
 * line goes through prepareline first, which expands variables and swallows assignments; what is
 * left is tested as an include, a title, an initrd or a linux line. The variables are shared by
 * reference with included files, so what an include sets holds for the lines after it, and the
 * order of reading matters. Includes run through configreader, which calls the same parser again
 * with a longer chain.
 */
#include "image/grub2parser.h"

#include "image/kernelopts.h"
#include "services/text.h"

namespace {

// Every line with a reference walks through them all, so an image may not define them without end.
void setvariable(grub2variables &variables, const QString &name, const QString &value)
{
    constexpr qsizetype mostvariables = 500;
    // At the limit, known names can still change, but new ones are dropped.
    if (variables.size() < mostvariables || variables.contains(name))
        variables.insert(name, value);
}

// Once through the variables in the order of their names: a value may bring in a later one, but never loops.
// Empty when the line grows too long.
QString expandvariables(QString line, const grub2variables &variables)
{
    if (!line.contains("${"))
        return line;
    // With a="${b}" and b="x", "${a}" becomes "${b}" and then "x". With b="${a}" instead, "${b}"
    // ends as "${a}", since the turn of a is over.
    for (auto variable = variables.begin(); variable != variables.end(); ++variable) {
        line.replace(QString("${%1}").arg(variable.key()), variable.value());
        if (line.size() > longestconfigline)
            return {};
    }
    return line.trimmed();
}

// The line with its variables expanded; empty when it was an assignment, which is then stored.
QString prepareline(const QString &rawline, grub2variables &variables)
{
    static const QRegularExpression quoted(R"re(^set\s+([^\s=]+)\s*=\s*"(.+)")re");
    static const QRegularExpression plain(R"(^set\s+([^\s=]+)\s*=\s*(\S+))");

    // Expanding first stores a value with its known references resolved: with a=boot, the line set
    // b=${a}/x stores boot/x.
    QString line = expandvariables(rawline, variables);
    // The quoted form goes first, as the plain one would stop at the first blank inside the
    // quotes.
    for (const QRegularExpression &assignment : {quoted, plain}) {
        if (const QRegularExpressionMatch match = assignment.match(line); match.hasMatch()) {
            setvariable(variables, match.captured(1), match.captured(2));
            return {};
        }
    }
    return line;
}

std::optional<QString> includedname(const QString &line, const configreader &reader)
{
    // The lookahead checks the name without consuming it, so textafter still returns it.
    static const QRegularExpression keyword = anycase(R"((configfile|source)\s+(?=\S+.cfg$))");
    return reader.files.isEmpty() ? std::nullopt : textafter(keyword, line);
}

std::optional<QString> linuxoptions(const QString &line, const configreader &reader)
{
    // The path must be followed by something: "linux /vmlinuz quiet" gives "quiet", while "linux
    // /vmlinuz" gives nothing.
    static const QRegularExpression linuxandpath = anycase(R"(linux\s+\S+\s+)");
    static const QRegularExpression initrdoption(R"(initrd=\S*)");
    const auto options = textafter(linuxandpath, line);
    if (!options)
        return std::nullopt;
    return reader.adjust(*options).remove(initrdoption).trimmed();
}

std::optional<QString> entrytitle(const QString &line)
{
    static const QRegularExpression menuentry = anycase(R"re(^menuentry\s+"((?:[^"\\]|\\.)+)")re");
    // Takes the backslash from an escaped quote, backslash or dollar: "Say \"hi\"" becomes Say
    // "hi".
    static const QRegularExpression escaped(R"(\\(["\\$]))");
    const QRegularExpressionMatch match = menuentry.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).replace(escaped, R"(\1)").trimmed();
}

} // namespace

void collectgrub2vars(const QStringList &lines, grub2variables &variables)
{
    for (const QString &rawline : lines) {
        // A set line has been stored already and comes back empty, so it splits into one side.
        // Just lines with a single '=' are stored here.
        QStringList sides = prepareline(rawline, variables).split('=');
        if (sides.size() == 2)
            setvariable(variables, sides[0].trimmed(), sides[1].remove('"').trimmed());
    }
}

QString grub2kernelopts(const QStringList &lines, configreader &reader, grub2variables &variables,
                        const QStringList &visited)
{
    for (const QString &rawline : lines) {
        const QString line = prepareline(rawline, variables);
        if (const auto name = includedname(line, reader)) {
            // An include without options lets the search go on, but the variables it has set
            // remain.
            if (QString options = followgrub2includeopts(*name, reader, variables, visited); !options.isEmpty())
                return options;
        } else if (const auto options = linuxoptions(line, reader)) {
            return *options;
        }
    }
    return {};
}

QString followgrub2includeopts(const QString &name, configreader &reader, grub2variables &variables,
                               const QStringList &visited)
{
    return reader.includedoptions(name, visited, [&](const auto &lines, const auto &chain) {
        return grub2kernelopts(lines, reader, variables, chain);
    });
}

bootmenu parsegrub2cfg(const QStringList &lines, configreader &reader, grub2variables &variables,
                       const QStringList &visited)
{
    static const QRegularExpression initrdkeyword = anycase(R"(initrd\s+)");
    static const QRegularExpression linuxkeyword = anycase(R"(linux\s+)");

    menubuilder menu(reader.preset, "Grub");
    for (const QString &rawline : lines) {
        const QString line = prepareline(rawline, variables);
        if (const auto name = includedname(line, reader)) {
            menu.addincluded(followgrub2include(*name, reader, variables, visited));
        } else if (const auto title = entrytitle(line)) {
            menu.begintitle(*title);
        } else if (const auto initrd = textafter(initrdkeyword, line)) {
            menu.current.initrd = firstword(*initrd);
        } else if (const auto kernel = textafter(linuxkeyword, line)) {
            // Must run before the options are set, as it may replace current with a new entry. An
            // initrd line goes to whichever entry is open, so without titles it has to follow its
            // kernel.
            menu.beginkernel(firstword(*kernel));
            if (const auto options = linuxoptions(line, reader))
                menu.current.options = *options;
        }
    }
    return menu.finish();
}

bootmenu followgrub2include(const QString &name, configreader &reader, grub2variables &variables,
                            const QStringList &visited)
{
    return reader.includedmenu(name, visited, [&](const auto &lines, const auto &chain) {
        return parsegrub2cfg(lines, reader, variables, chain);
    });
}
