#include "services/externalcommand.h"

#include "services/worker.h"

#include <QFile>
#include <QProcess>

namespace {

QByteArray uptonul(const QByteArray &bytes)
{
    return bytes.constData();
}

externalcommand runblocking(externalcommand command)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setWorkingDirectory(command.workingfolder);
    process.start(command.program, QProcess::splitCommand(command.arguments));
    if (!command.input.isEmpty())
        process.write(uptonul(QFile::encodeName(command.input)));
    // Also without input: a program that asks a question must not wait for an answer that never comes.
    process.closeWriteChannel();
    process.waitForFinished(-1);

    if (process.error() == QProcess::FailedToStart)
        return command;
    command.output = QFile::decodeName(uptonul(process.readAllStandardOutput()));
    if (process.exitStatus() == QProcess::NormalExit)
        command.exitcode = process.exitCode();
    return command;
}

externalcommand runinthread(callexternappT &thread, externalcommand command)
{
    thread.cmdfile = command.program;
    thread.cmdargs = command.arguments;
    thread.cmdfolder = command.workingfolder;
    runandwait(thread);
    command.output = thread.cmdoutput;
    command.exitcode = thread.cmdexitcode;
    return command;
}

} // namespace

void callexternappT::run()
{
    runwithinput({});
}

void callexternappT::runwithinput(const QString &input)
{
    const externalcommand done = runblocking({cmdfile, cmdargs, input, cmdfolder, {}});
    cmdoutput = done.output;
    cmdexitcode = done.exitcode;
}

void callexternappWriteToStdinT::run()
{
    runwithinput(cmdinput);
}

QString quotearg(const QString &text)
{
    return '"' + QString(text).replace('"', R"(""")") + '"';
}

externalcommand runcmdcapture(const QString &program, const QString &arguments, const QString &workingfolder)
{
    callexternappT thread;
    return runinthread(thread, {program, arguments, {}, workingfolder, {}});
}

externalcommand runcmdwithinput(const QString &program, const QString &arguments, const QString &input)
{
    callexternappWriteToStdinT thread;
    thread.cmdinput = input;
    return runinthread(thread, {program, arguments, input, {}, {}});
}

QString whichpath(const QString &name)
{
    const QString path = runblocking({"which", quotearg(name), {}, {}, {}}).output.trimmed();
    return QFile::exists(path) ? path : commandnotfound;
}
