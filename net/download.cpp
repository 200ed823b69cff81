#include "net/download.h"

#include <QFile>

namespace {

constexpr int mostredirects = 20;
constexpr qint64 largestrefreshpage = 4096;

downloadresult followredirects(QString url, const std::function<transferresult(const QString &)> &request)
{
    for (int redirects = 0;; ++redirects) {
        const transferresult result = request(url);
        if (result.location.isEmpty())
            return {result.complete, url};
        if (redirects == mostredirects || !mayfollow(url, result.location))
            return {false, url};
        url = result.location;
    }
}

} // namespace

bool isremoteaddress(const QString &path)
{
    return path.startsWith("http://") || path.startsWith("ftp://");
}

downloadresult downloadtofile(const QString &url, QFile &file, const downloadobserver &observer)
{
    return followredirects(url, [&](const QString &current) -> transferresult {
        observer.requesting(current);
        // Only after a refresh page: ext4 flushes a file that has been truncated when it is closed.
        if (file.pos() > 0 && !(file.resize(0) && file.seek(0)))
            return {};

        QByteArray beginning;
        const auto write = [&](const char *data, qint64 size) {
            beginning.append(data, std::min<qint64>(size, largestrefreshpage - beginning.size()));
            return file.write(data, size) == size;
        };
        transferresult result = transfer(current, write, observer.progress);

        if (result.complete && file.pos() <= largestrefreshpage) {
            if (const QString refresh = refreshaddress(QString::fromUtf8(beginning)); !refresh.isEmpty())
                return {false, resolveaddress(current, refresh)};
        }
        return result;
    });
}

QString fetchpagetext(const QString &url)
{
    QByteArray page;
    const auto collect = [&](const char *data, qint64 size) {
        page.append(data, size);
        return page.size() <= largestindex;
    };
    const downloadresult result =
        followredirects(url, [&](const QString &current) { return transfer(current, collect); });
    return result.complete ? QString::fromLatin1(page.constData()) : QString();
}

QString refreshaddress(const QString &page)
{
    for (const QString &line : page.split('\n')) {
        for (const QChar quote : {u'"', u'\''}) {
            const QString opening = QString("content=%1").arg(quote) + "0;url=";
            if (const qsizetype start = line.indexOf(opening); start >= 0)
                return line.mid(start + opening.size()).section(quote, 0, 0).trimmed();
        }
    }
    return {};
}
