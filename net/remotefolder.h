#pragma once

#include "net/transfer.h"
#include "services/text.h"

// Finds a file whose exact name is not known in the folders of mirror servers.

struct remotesearch {
    QStringList folders;
    qint64 minsize = 0; // both bounds are exclusive, and known only for FTP folders
    qint64 maxsize = 0;
    patternlist filters;
};

// Keeps the entries of an FTP listing that are worth downloading.
struct nDirListStor {
    QStringList listedentries;
    qint64 minsize = 0;
    qint64 maxsize = 0;
    bool keepsymlinks = false;

    void sAppendSelfUrlInfoList(const remoteentry &curDirUrl);
};

QString withtrailingslash(const QString &folderurl);

// The targets of the bare anchors of an index page, without folders and sort links.
QStringList pagelinks(const QString &page);

QStringList listftpnames(const QString &folderurl, qint64 minsize, qint64 maxsize, bool keepsymlinks);
QStringList listhttplinks(const QString &folderurl);
QStringList listremotenames(const QString &folderurl, qint64 minsize, qint64 maxsize, bool keepsymlinks);

struct searchhit {
    QString name;
    int score = 0; // the number of filters that the base name matches
};

// Ties go to the later name, which in a sorted listing is the newer release.
searchhit bestmatchbyfilters(const QStringList &names, const patternlist &filters);

// The scheme and the host.
QString serverof(const QString &url);
QString addressofname(const QString &folderurl, const QString &name);
