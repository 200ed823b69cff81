#pragma once

#include <QString>
#include <QThread>

inline const QString commandnotfound = QStringLiteral("REQCNOTFOUND");

// One run of an external program. No shell takes part: the argument string is split at blanks outside quotes.
struct externalcommand {
    static constexpr int noexitcode = -1; // the program could not be started, or crashed

    QString program;
    QString arguments;
    QString input;
    QString workingfolder; // ours when empty
    QString output;
    int exitcode = noexitcode;

    [[nodiscard]] bool succeeded() const { return exitcode == 0; }
};

class callexternappT : public QThread
{
public:
    QString cmdfile;
    QString cmdargs;
    QString cmdfolder;
    QString cmdoutput;
    int cmdexitcode = externalcommand::noexitcode;

protected:
    void run() override;
    void runwithinput(const QString &input);
};

class callexternappWriteToStdinT : public callexternappT
{
public:
    QString cmdinput;

protected:
    void run() override;
};

// The only way for a path, name, label or node to enter an argument string: it arrives as one argument.
// An empty text arrives as no argument at all.
QString quotearg(const QString &text);

externalcommand runcmdcapture(const QString &program, const QString &arguments, const QString &workingfolder = {});
externalcommand runcmdwithinput(const QString &program, const QString &arguments, const QString &input);

// The full path of a program, or commandnotfound. Blocks, and so needs no event loop.
QString whichpath(const QString &name);
