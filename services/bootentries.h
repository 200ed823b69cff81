#pragma once

#include <QStringList>

// What is to be booted: the image analysis and the recipes fill these in, the bootloaders write them out.

struct mainbootentry {
    QString kernelkeyword;
    QString kernelprefixarg;
    QString kernelbootpath;
    QString kernelcmdline;
    QString initrdkeyword;
    QString initrdbootpath;
    QString initrdtailarg;
    QString initrdprefix;
    bool ismemdisk = false;

    // The entry that boots skfkern and skfinit from the given folder of the partition ("" or "boot/").
    static mainbootentry inbootfolder(const QString &bootprefix);
    void setinitrd(const QString &path);
    void moveunder(const QString &folder);
    void dropinitrd() { setinitrd({}); }
};

struct bootentry {
    QString kernel;
    QString initrd; // empty for an entry without one
    QString title;
    QString options;

    bool operator==(const bootentry &) const = default;
};

// Four parallel lists, one element for each entry.
struct bootmenu {
    [[nodiscard]] qsizetype size() const { return kernels.size(); }
    [[nodiscard]] bootentry at(qsizetype index) const;
    [[nodiscard]] QList<bootentry> entries() const;

    void append(const bootentry &entry);
    void append(const bootmenu &menu);
    void replace(qsizetype index, const bootentry &entry);
    void addoption(const QString &option);
    void moveunder(const QString &folder);

private:
    QStringList kernels;
    QStringList initrds;
    QStringList titles;
    QStringList optionlines;
};
