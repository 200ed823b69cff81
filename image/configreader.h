#pragma once

#include "services/bootentries.h"

#include <QHash>
#include <QMap>

#include <functional>
#include <optional>

class QRegularExpression;

// What the syslinux, grub legacy and grub2 parsers have in common.

using grub2variables = QMap<QString, QString>;

// No kernel takes a longer line, and an image could otherwise keep the patterns busy for hours.
constexpr qsizetype longestconfigline = 8192;

// Trimmed and without comments. A file that cannot be read has no lines.
QStringList readconfiglines(const QString &path);
QStringList splitconfiglines(const QByteArray &content);

// The rest of the line when the pattern matches its start.
std::optional<QString> textafter(const QRegularExpression &keyword, const QString &line);

// The files that an include of this name may mean.
QStringList includecandidates(const QString &name, const QStringList &files);

// One pass over the configurations of an image.
class configreader
{
public:
    using memberreader = std::function<QStringList(const QString &member)>;
    using optionadjuster = std::function<QString(const QString &options)>;

    // Without files, includes are not followed.
    explicit configreader(optionadjuster adjuster, QStringList imagefiles = {}, memberreader reader = {});

    const optionadjuster adjust;
    const QStringList files;
    bootentry preset; // the kernel and initrd of an entry that names none

    // Each member is taken out of the image only once.
    QStringList linesof(const QString &member);

    // The visited list is the chain of includes that has led here.
    template <typename result>
    using parser = std::function<result(const QStringList &lines, const QStringList &visited)>;

    // The first non-empty options among the files that the name may mean.
    QString includedoptions(const QString &name, const QStringList &visited, const parser<QString> &parse);
    // The entries of the first such file.
    bootmenu includedmenu(const QString &name, const QStringList &visited, const parser<bootmenu> &parse);

private:
    template <typename result>
    result followinclude(const QString &name, const QStringList &visited, const parser<result> &parse);

    const memberreader readmember;
    QHash<QString, QStringList> alreadyread;
    // Far beyond any real image, but one built to multiply its includes runs out in a moment.
    int includesleft = 1000; // a lookup counts, and so does each file it leads to
    qsizetype includedlinesleft = 100000;
};

// Collects the entries of one file. Lines fill the entry that the file itself opened last, never an included one.
class menubuilder
{
public:
    // The dialect is the word in the title of an entry that has none.
    menubuilder(const bootentry &presetentry, QString dialectname);

    bootentry current;

    // Each opens a new entry when the current one has had its kernel.
    void begintitle(const QString &title);
    void beginkernel(const QString &kernel);

    void addincluded(const bootmenu &included) { menu.append(included); }
    bootmenu finish();

private:
    void openentry(const QString &titleword);
    void leavecompleteentry();

    const bootentry preset;
    const QString dialect;
    bootmenu menu;
    qsizetype currentindex = 0;
    bool haskernel = false;
};

bool isuntouchedpreset(const bootentry &entry, const bootentry &preset);
