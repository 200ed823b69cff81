/*
 * Turns configuration text into lines, follows includes and gathers menu entries. For an include,
 * a parser passes the name and a callback to itself; followinclude picks the candidates, reads
 * them through linesof and calls back with the chain grown by that file. The include and line
 * budgets belong to the reader, so a second parse goes on with what the first has left.
 * menubuilder works on a copy in current, which finish must write back.
 */
#include "image/configreader.h"

#include <QFile>
#include <QRegularExpression>

namespace {

constexpr qint64 largestconfig = 1 << 20;
constexpr qsizetype deepestinclude = 16;
const QString untitled = "Untitled Entry";

// "/boot/a.cfg" gives "boot/a.cfg"; a name without a slash stays whole, as indexOf then returns
// -1.
QString includekey(QString file)
{
    if (file.endsWith('/'))
        file = file.chopped(1).trimmed();
    return file.mid(file.indexOf('/') + 1);
}

} // namespace

QStringList readconfiglines(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? splitconfiglines(file.read(largestconfig)) : QStringList();
}

QStringList splitconfiglines(const QByteArray &content)
{
    QStringList lines;
    for (const QString &rawline : QFile::decodeName(content).split('\n')) {
        // Without a '#' indexOf gives -1, for which left returns the whole line.
        const QString line = rawline.left(rawline.indexOf('#')).trimmed();
        if (!line.isEmpty() && line.size() <= longestconfigline)
            lines << line;
    }
    return lines;
}

std::optional<QString> textafter(const QRegularExpression &keyword, const QString &line)
{
    // Anchored, so the patterns need no "^": "title" does not match inside "subtitle".
    const QRegularExpressionMatch match =
        keyword.match(line, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch())
        return std::nullopt;
    return line.mid(match.capturedEnd());
}

QStringList includecandidates(const QString &name, const QStringList &files)
{
    const QString wanted = name.startsWith('/') ? name.mid(1).trimmed() : name;
    // A file whose key equals the name also contains it.
    const QStringList containing = files.filter(wanted, Qt::CaseInsensitive);
    QStringList bykey = containing;
    bykey.removeIf([&](const QString &file) { return includekey(file).compare(wanted, Qt::CaseInsensitive) != 0; });
    return bykey.isEmpty() ? containing : bykey;
}

configreader::configreader(optionadjuster adjuster, QStringList imagefiles, memberreader reader)
    : adjust(std::move(adjuster)), files(std::move(imagefiles)), readmember(std::move(reader))
{
}

QStringList configreader::linesof(const QString &member)
{
    if (!alreadyread.contains(member))
        alreadyread.insert(member, readmember(member));
    return alreadyread.value(member);
}

template <typename result>
result configreader::followinclude(const QString &name, const QStringList &visited, const parser<result> &parse)
{
    if (includesleft <= 0 || visited.size() > deepestinclude)
        return {};
    --includesleft;
    for (const QString &candidate : includecandidates(name, files)) {
        // This ends a loop of files that include each other, and costs nothing of the budget.
        if (visited.contains(candidate))
            continue;
        if (--includesleft < 0 || includedlinesleft <= 0)
            break;
        const QStringList lines = linesof(candidate);
        includedlinesleft -= lines.size();
        // A menu from menubuilder has at least one entry and so ends the search at once; empty
        // options let the next candidate try.
        if (result found = parse(lines, visited + QStringList(candidate)); found.size() > 0)
            return found;
    }
    return {};
}

QString configreader::includedoptions(const QString &name, const QStringList &visited, const parser<QString> &parse)
{
    return followinclude(name, visited, parse);
}

bootmenu configreader::includedmenu(const QString &name, const QStringList &visited, const parser<bootmenu> &parse)
{
    return followinclude(name, visited, parse);
}

menubuilder::menubuilder(const bootentry &presetentry, QString dialectname)
    : preset{presetentry.kernel, presetentry.initrd, {}, {}}, dialect(std::move(dialectname))
{
    openentry("Grub");
}

void menubuilder::begintitle(const QString &title)
{
    // Must come first, because it stores current and may replace it; a title set earlier would
    // land in the finished entry.
    leavecompleteentry();
    current.title = title;
    haskernel = false;
}

void menubuilder::beginkernel(const QString &kernel)
{
    // A second kernel without a title in between opens an untitled entry of its own.
    leavecompleteentry();
    current.kernel = kernel;
    haskernel = true;
}

bootmenu menubuilder::finish()
{
    menu.replace(currentindex, current);
    return menu;
}

void menubuilder::openentry(const QString &titleword)
{
    // The entry is appended now to hold its place, and its index is kept, since addincluded may
    // put others behind it.
    currentindex = menu.size();
    current = preset;
    current.title = QString("%1 %2 %3").arg(untitled, titleword, QString::number(currentindex));
    menu.append(current);
}

void menubuilder::leavecompleteentry()
{
    if (!haskernel)
        return;
    menu.replace(currentindex, current);
    openentry(dialect);
}

bool isuntouchedpreset(const bootentry &entry, const bootentry &preset)
{
    return entry.kernel == preset.kernel && entry.initrd == preset.initrd && entry.title.contains(untitled)
           && entry.options.isEmpty();
}
