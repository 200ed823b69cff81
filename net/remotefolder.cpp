#include "net/remotefolder.h"

#include "net/download.h"

#include <QUrl>

namespace {

bool isftpfolder(const QString &folderurl)
{
    return folderurl.startsWith("ftp");
}

} // namespace

void nDirListStor::sAppendSelfUrlInfoList(const remoteentry &curDirUrl)
{
    const bool fits = curDirUrl.isfile && curDirUrl.size > minsize && curDirUrl.size < maxsize;
    if (curDirUrl.isreadable && (fits || (keepsymlinks && curDirUrl.issymlink)))
        listedentries << curDirUrl.name;
}

QString withtrailingslash(const QString &folderurl)
{
    return folderurl.endsWith('/') ? folderurl : folderurl + '/';
}

QStringList pagelinks(const QString &page)
{
    static const QRegularExpression doublequoted = anycase(R"re(<a href="(?!\?)([^\s<>]+)">)re");
    static const QRegularExpression singlequoted = anycase(R"(<a href='(?!\?)([^\s<>]+)'>)");
    QStringList links = allcaptures(doublequoted, page) + allcaptures(singlequoted, page);
    links.removeIf([](const QString &link) { return link.endsWith('/'); });
    return links;
}

QStringList listftpnames(const QString &folderurl, qint64 minsize, qint64 maxsize, bool keepsymlinks)
{
    nDirListStor collector{{}, minsize, maxsize, keepsymlinks};
    for (const remoteentry &entry : listftpfolder(withtrailingslash(folderurl)))
        collector.sAppendSelfUrlInfoList(entry);
    return collector.listedentries;
}

QStringList listhttplinks(const QString &folderurl)
{
    return pagelinks(fetchpagetext(folderurl));
}

QStringList listremotenames(const QString &folderurl, qint64 minsize, qint64 maxsize, bool keepsymlinks)
{
    return isftpfolder(folderurl) ? listftpnames(folderurl, minsize, maxsize, keepsymlinks)
                                  : listhttplinks(withtrailingslash(folderurl));
}

searchhit bestmatchbyfilters(const QStringList &names, const patternlist &filters)
{
    searchhit best;
    for (const QString &name : names) {
        const QString basename = basenameof(name);
        const auto matches = [&](const QRegularExpression &filter) { return basename.contains(filter); };
        if (const auto score = static_cast<int>(std::ranges::count_if(filters, matches)); score >= best.score)
            best = {name, score};
    }
    return best;
}

QString serverof(const QString &url)
{
    return url.section('/', 0, 2);
}

QString addressofname(const QString &folderurl, const QString &name)
{
    static const QRegularExpression wholeaddress = anycase("^[a-z][a-z0-9+.-]*://");
    // An FTP server lists plain names; a link is written as an address already.
    if (isftpfolder(folderurl))
        return folderurl + QUrl::toPercentEncoding(name, "+");
    if (name.contains(wholeaddress))
        return name;
    if (name.startsWith("//"))
        return folderurl.section('/', 0, 0) + name;
    return (name.startsWith('/') ? serverof(folderurl) : folderurl) + name;
}
