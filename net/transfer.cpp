#include "net/transfer.h"

#include "services/worker.h"

#include <QThread>
#include <QTimer>

#include <atomic>
#include <curl/curl.h>
#include <memory>

namespace {

constexpr long connectseconds = 30;
constexpr long receivebuffersize = 512L * 1024;
constexpr long partialcontent = 206;
constexpr int progressmilliseconds = 200;

using curlhandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using headerlist = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

class address
{
public:
    explicit address(const QString &url) : valid(moveto(url)) {}

    // Takes a whole address, or one relative to the present one.
    bool moveto(const QString &reference)
    {
        const QByteArray encoded = reference.trimmed().toUtf8().replace(' ', "%20");
        return curl_url_set(handle.get(), CURLUPART_URL, encoded.constData(), CURLU_PATH_AS_IS) == CURLUE_OK;
    }

    [[nodiscard]] QString part(CURLUPart which) const
    {
        char *text = nullptr;
        if (!valid || curl_url_get(handle.get(), which, &text, 0) != CURLUE_OK)
            return {};
        const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
        return QString::fromUtf8(text);
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle{curl_url(), curl_url_cleanup};
    bool valid;
};

curlhandle makehandle(const address &url)
{
    curlhandle curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.part(CURLUPART_URL).toUtf8().constData());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(curl.get(), CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, connectseconds);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    // Left to an HTTP proxy, FTP listings and errors would come back as pages.
    if (url.part(CURLUPART_SCHEME) == "ftp")
        curl_easy_setopt(curl.get(), CURLOPT_HTTPPROXYTUNNEL, 1L);
    return curl;
}

headerlist makeheaders(const address &url)
{
    const QString port = url.part(CURLUPART_PORT);
    const skfgetrequestheader header(url.part(CURLUPART_HOST) + (port.isEmpty() ? "" : ':' + port));
    curl_slist *lines = nullptr;
    for (const QString &line : header.lines)
        lines = curl_slist_append(lines, line.toUtf8().constData());
    return {lines, curl_slist_free_all};
}

void runinthread(const std::function<void()> &work)
{
    const std::unique_ptr<QThread> thread(QThread::create(work));
    runandwait(*thread);
}

struct receiver {
    CURL *curl;
    const bodysink &sink;
    bool ishttp;
    std::atomic<qint64> received = 0;
    std::atomic<qint64> total = 0;

    [[nodiscard]] long status() const
    {
        long code = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        return code;
    }

    [[nodiscard]] bool isthefile() const { return !ishttp || (status() / 100 == 2 && status() != partialcontent); }

    [[nodiscard]] QString location() const
    {
        curl_header *header = nullptr;
        if (!ishttp || status() / 100 != 3
            || curl_easy_header(curl, "Location", 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
            return {};
        // Bytes that are not UTF-8 have to survive, and so do the escapes that are there already.
        return QByteArray(header->value).toPercentEncoding("!#$&'()*+,/:;=?@[]").replace("%25", "%");
    }

    static size_t take(char *data, size_t /*one*/, size_t size, void *context)
    {
        auto &self = *static_cast<receiver *>(context);
        if (!self.isthefile() || !self.sink(data, static_cast<qint64>(size)))
            return CURL_WRITEFUNC_ERROR;
        curl_off_t announced = 0;
        curl_easy_getinfo(self.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        self.total = std::max<qint64>(announced, 0);
        self.received += static_cast<qint64>(size);
        return size;
    }
};

long takelistedentry(const void *transferinfo, void *context, int /*remaining*/)
{
    constexpr unsigned int readbits = 0444;
    const auto &info = *static_cast<const curl_fileinfo *>(transferinfo);
    static_cast<QList<remoteentry> *>(context)->append({
        .name = QString::fromUtf8(info.filename),
        .size = info.size,
        .isfile = info.filetype == CURLFILETYPE_FILE,
        .issymlink = info.filetype == CURLFILETYPE_SYMLINK,
        .isreadable = (info.flags & CURLFINFOFLAG_KNOWN_PERM) == 0 || (info.perm & readbits) != 0,
    });
    return CURL_CHUNK_BGN_FUNC_SKIP;
}

// libcurl collects the whole listing before it hands over the first entry.
int stopendlesslisting(void * /*context*/, curl_off_t /*total*/, curl_off_t received, curl_off_t /*tosend*/,
                       curl_off_t /*sent*/)
{
    return received > largestindex ? 1 : 0;
}

} // namespace

skfgetrequestheader::skfgetrequestheader(const QString &host)
    : lines{"HOST: " + host, "User-Agent: Stickforge/" STICKFORGE_VERSION, "Accept: */*", "Connection: Keep-Alive"}
{
}

transferresult transfer(const QString &url, const bodysink &sink, const progresssink &progress)
{
    const address parsed(url);
    const headerlist headers = makeheaders(parsed);
    curlhandle curl = makehandle(parsed);
    receiver body{curl.get(), sink, parsed.part(CURLUPART_SCHEME) != "ftp"};
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(curl.get(), CURLOPT_BUFFERSIZE, receivebuffersize);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, receiver::take);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);

    QTimer ticker;
    if (progress) {
        ticker.callOnTimeout([&] { progress(body.received, body.total); });
        ticker.start(progressmilliseconds);
    }

    transferresult result;
    runinthread([&] {
        result.complete = curl_easy_perform(curl.get()) == CURLE_OK && body.isthefile();
        if (const QString location = body.location(); !location.isEmpty())
            result.location = resolveaddress(url, location);
        // Taking leave of an FTP server can block too.
        curl.reset();
    });
    return result;
}

QList<remoteentry> listftpfolder(const QString &folderurl)
{
    // The wildcard mode is how libcurl hands over a parsed listing; every file is then skipped.
    QList<remoteentry> entries;
    curlhandle curl = makehandle(address(folderurl + '*'));
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl.get(), CURLOPT_WILDCARDMATCH, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_CHUNK_BGN_FUNCTION, takelistedentry);
    curl_easy_setopt(curl.get(), CURLOPT_CHUNK_DATA, &entries);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, stopendlesslisting);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    runinthread([&] {
        curl_easy_perform(curl.get());
        curl.reset();
    });
    return entries;
}

QString resolveaddress(const QString &base, const QString &reference)
{
    address url(base);
    return url.moveto(reference) ? url.part(CURLUPART_URL) : QString();
}

bool mayfollow(const QString &from, const QString &to)
{
    const QString scheme = address(to).part(CURLUPART_SCHEME);
    if (address(from).part(CURLUPART_SCHEME) == "https")
        return scheme == "https";
    return scheme == "http" || scheme == "https" || scheme == "ftp";
}
