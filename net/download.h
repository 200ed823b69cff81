#pragma once

#include "net/transfer.h"

class QFile;

// Typed addresses with any other beginning are local paths.
bool isremoteaddress(const QString &path);

struct downloadobserver {
    std::function<void(const QString &url)> requesting; // for the first address and each one it leads to
    progresssink progress;
};

struct downloadresult {
    bool complete = false;
    QString url; // the last one asked for
};

// Follows redirects and refresh pages. The file is open for writing, and unbuffered.
[[nodiscard]] downloadresult downloadtofile(const QString &url, QFile &file, const downloadobserver &observer);

// Follows redirects. Empty when the page cannot be had.
QString fetchpagetext(const QString &url);

// Where an HTML page sends its reader at once, or empty.
QString refreshaddress(const QString &page);
