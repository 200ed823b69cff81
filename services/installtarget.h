#pragma once

#include <QString>

// The files that an installation keeps in its target folder.
inline const QString kernelfilename = QStringLiteral("skfkern");
inline const QString initrdfilename = QStringLiteral("skfinit");
inline const QString filelistname = QStringLiteral("skffilel.txt");
inline const QString folderlistname = QStringLiteral("skfpathl.txt");

struct installtarget {
    QString targetmount;  // receives the files of an image; ends in "/"
    QString targetfolder; // receives the boot files; ends in "/"
    QString bootroot;     // the folder that the bootloader sees as "/"; ends in "/"
    QString installmode;  // the translated "USB Drive" or "Hard Disk"
    QString targetnode;
    QString targetdisknode;
    int partitionnumber = 0;
    QString rootref;     // "UUID=..." or "LABEL=..."
    QString targetlabel; // empty until it has been asked for
    bool targetisext = false;

    [[nodiscard]] QString kernelfile() const { return targetfolder + kernelfilename; }
    [[nodiscard]] QString initrdfile() const { return targetfolder + initrdfilename; }
};
