#pragma once

#include "services/bootentries.h"

#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

inline const QString program = BUILD_FOLDER "/stickforge";
inline const QString rigfolder = SOURCE_FOLDER "/tests/rig/";
inline const QString mediafolder = SOURCE_FOLDER "/build/media/";

#define VERIFY_CONTAINS(text, part)                                                                                    \
    do {                                                                                                               \
        const QString whole = (text);                                                                                  \
        QVERIFY2(whole.contains(part), qPrintable(whole.right(3000)));                                                 \
    } while (false)

// ---- files and commands; everything here ends the test at once when it cannot do its job

// Runs the lines in bash, with the arguments as $1 and so on, and returns the trimmed output.
QString shell(const QString &script, const QStringList &arguments = {});
bool shellsucceeds(const QString &script, const QStringList &arguments = {});

// Ends in "/". Only inside a throwaway root, which cleans up.
QString newfolder();
void writefile(const QString &path, const QByteArray &content);
void writescript(const QString &path, const QByteArray &lines);
QByteArray contentof(const QString &path);
// Everything but folders, sorted.
QStringList filesbelow(const QString &folder);

// ---- images

// Content by path. A path that ends in "/" is a folder, and content that begins with "-> " a link.
using filetree = QMap<QString, QByteArray>;
QString makefoldertree(const filetree &tree);
QString makeiso(const filetree &tree);
// The tool is "zip" or "tar". Takes any names, in this order, even those that no folder could hold.
QString makearchive(const QString &tool, const QList<std::pair<QString, QByteArray>> &members);

// Of the right size to be taken for what they are called.
QByteArray fakekernel();
QByteArray fakeinitrd();
// The real ones, of a system that prints its command line.
filetree payloadsystem();

// Each entry as "title|kernel|initrd|options".
QStringList describe(const bootmenu &menu);

// A translation file that holds just these texts of the context "customver".
void makecustomtranslation(const QString &path, const QMap<QString, QString> &texts);

// ---- dialogs of a window in this process

// Answers the message boxes in turn, the last answer serving for all further ones.
class dialoganswers
{
public:
    explicit dialoganswers(QList<QMessageBox::StandardButton> answers = {QMessageBox::Ok});
    QStringList titles;

private:
    QTimer timer;
};

// ---- disks

// The partitions are a script for sfdisk.
QString makediskimage(const QString &partitions, int megabytes = 128);

class loopdisk
{
public:
    explicit loopdisk(const QString &imagepath);
    [[nodiscard]] QString partition(int number) const;

    const QString image;
    const QString node;

private:
    QFile holder;
};

// Real to every tool that works on the device, while its files go to memory: this kernel may have no FAT.
class quickstick : public loopdisk
{
public:
    explicit quickstick(const QString &mkfs = "mkfs.vfat", const QString &partitions = ",,c", int number = 1);
    ~quickstick();

    const QString target;
    const QString folder; // ends in "/"

private:
    QFile inuse; // as a mounted partition is, so that the kernel does not drop it when the table changes
};

// ---- the program, from outside

// Returns its standard output, with a remark added unless it has ended by itself with status 0.
QString runprogram(const QStringList &arguments, const QStringList &command = {program});
QString finishprogram(QProcess &process);

// Ends with the test.
class backgroundprocess : public QProcess
{
public:
    backgroundprocess(const QString &command, const QStringList &arguments);
    ~backgroundprocess() override;
};

class loopbackservers
{
public:
    loopbackservers();
    const QString folder = newfolder();

private:
    backgroundprocess process;
};

// An X server, which the programs started from now on use.
class xdisplay
{
public:
    xdisplay();
    ~xdisplay();
    // Both wait for the window whose title matches.
    [[nodiscard]] static bool close(const QString &title);
    [[nodiscard]] static bool press(const QString &title, const QString &key);

private:
    backgroundprocess server;
};

// ---- emulated machines; each call returns what the machine has printed

// Runs the script under a kernel that has the image plugged in as the USB drive /dev/sda.
QString runinguest(const QString &image, const QString &script);

struct bootplan {
    QString until;
    QString prompt = {}; // the keys are typed when this shows
    QByteArray keys = {};
    bool asusb = true;
};
QString bootpc(const QString &image, const bootplan &plan);
