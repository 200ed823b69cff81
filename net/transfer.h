#pragma once

#include <QStringList>

#include <functional>

// HTTP, HTTPS and FTP through libcurl. Each call returns when its transfer has ended, and handles the caller's events
// meanwhile.

// Far beyond any real index page or listing. One that goes on past this cannot be had.
constexpr qint64 largestindex = 32LL << 20;

// The header lines of every HTTP request. libcurl writes the request line.
struct skfgetrequestheader {
    // The host carries its port when the address names one.
    explicit skfgetrequestheader(const QString &host);

    QStringList lines;
};

using bodysink = std::function<bool(const char *data, qint64 size)>;
using progresssink = std::function<void(qint64 done, qint64 total)>;

struct transferresult {
    bool complete = false; // the whole body has gone to the sink
    QString location;      // where a redirect points, made absolute
};

// One request; redirects are the caller's to follow. The body of an error or a redirect never reaches the sink,
// which is called in another thread.
[[nodiscard]] transferresult transfer(const QString &url, const bodysink &sink, const progresssink &progress = {});

struct remoteentry {
    QString name;
    qint64 size = 0;
    bool isfile = false;
    bool issymlink = false;
    bool isreadable = false;
};

// The folder's address ends in "/". A folder that cannot be listed is empty.
QList<remoteentry> listftpfolder(const QString &folderurl);

// Empty when the reference makes no address.
QString resolveaddress(const QString &base, const QString &reference);
// A server may send us on to http, https and ftp, but never from https to anything else.
bool mayfollow(const QString &from, const QString &to);
