#pragma once

#include "net/remotefolder.h"

#include <optional>
#include <variant>

constexpr int minimumdownload = 524288;

// A version of the catalogue, such as "Testing_HdMedia_x64", taken apart.
struct distroversion {
    explicit distroversion(QString name);

    QString release;    // the name without its tags
    QString versionkey; // the same in lower case
    bool taglive;
    bool tagnetinstall;
    bool taghdmedia;
    bool tagx64;

    [[nodiscard]] QString archword(const QString &x64, const QString &other) const { return tagx64 ? x64 : other; }
};

// An address, or the search that finds one.
using filesource = std::variant<QString, remotesearch>;

enum class recipekind { isoimage, kernelandinitrd, diskimage };

// What to fetch for one version of one distribution.
struct recipe {
    recipekind kind = recipekind::isoimage;
    filesource image;
    filesource kernel;
    filesource initrd;
    int minsize = minimumdownload;
    bool listsymlinkstoo = false;
    QString kernelcmdline;
    QString afterinstallnote;
};

recipe isourlrecipe(const QString &url);
// The patterns ignore case.
recipe mirrorsearchrecipe(const QStringList &folders, qint64 minsize, qint64 maxsize, const QStringList &patterns);
recipe kernelinitrdrecipe(const filesource &kernel, const filesource &initrd, const QString &kernelcmdline = {},
                          const QString &afterinstallnote = {});
recipe diskimagerecipe(const QString &url, int minsize = minimumdownload);

std::optional<recipe> builtinrecipe(const QString &name, const distroversion &version);
