#include "tests/support/support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

constexpr int patience = 240000;

void require(bool condition, const QString &what)
{
    if (!condition)
        qFatal("The test could not be set up: %s", qPrintable(what));
}

bool runbash(QProcess &bash, const QString &script, const QStringList &arguments)
{
    bash.start("bash", QStringList{"-e", "-o", "pipefail", "-c", script, "bash"} + arguments);
    bash.closeWriteChannel();
    return bash.waitForFinished(patience) && bash.exitStatus() == QProcess::NormalExit && bash.exitCode() == 0;
}

QString readlinefrom(QProcess &process)
{
    while (!process.canReadLine())
        require(process.waitForReadyRead(patience), process.program() + " has not started");
    return process.readLine().trimmed();
}

QString runqemu(const QString &image, const QStringList &arguments, const bootplan &plan)
{
    static const QRegularExpression escapes(R"(\x1b(\[[0-9;?]*[A-Za-z]|c)|\r)");
    const QStringList machine{"-nographic", "-nic", "none",   "-no-reboot",
                              "-m",         "768",  "-drive", "if=none,id=disk,format=raw,file=" + image};
    const QStringList usb{"-device", "qemu-xhci", "-device", "usb-storage,drive=disk,bootindex=1"};
    const QStringList ide{"-device", "ide-hd,drive=disk,bootindex=1"};
    backgroundprocess qemu("qemu-system-x86_64", machine + (plan.asusb ? usb : ide) + arguments);

    QByteArray printed;
    QString text;
    bool typed = plan.prompt.isEmpty();
    const QDeadlineTimer deadline(patience);
    while (!text.contains(plan.until) && qemu.waitForReadyRead(static_cast<int>(deadline.remainingTime()))
           && !deadline.hasExpired()) {
        printed += qemu.readAll();
        text = QString::fromUtf8(printed).remove(escapes);
        if (!typed && text.contains(plan.prompt))
            typed = qemu.write(plan.keys) > 0;
    }
    return text;
}

} // namespace

QString shell(const QString &script, const QStringList &arguments)
{
    QProcess bash;
    const bool succeeded = runbash(bash, script, arguments);
    require(succeeded, script + '\n' + bash.readAllStandardError());
    return bash.readAllStandardOutput().trimmed();
}

bool shellsucceeds(const QString &script, const QStringList &arguments)
{
    QProcess bash;
    bash.setProcessChannelMode(QProcess::ForwardedChannels);
    return runbash(bash, script, arguments);
}

QString newfolder()
{
    require(QFile::exists("/.throwaway"), "it has to run through tests/rig/throwaway");
    QTemporaryDir folder("/tmp/testXXXXXX");
    folder.setAutoRemove(false);
    return folder.path() + '/';
}

void writefile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    require(file.open(QIODevice::WriteOnly) && file.write(content) == content.size(), path);
}

void writescript(const QString &path, const QByteArray &lines)
{
    QFile::remove(path);
    writefile(path, "#!/bin/bash\n" + lines + '\n');
    shell(R"(chmod 755 "$1")", {path});
}

QByteArray contentof(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(missing)";
}

QStringList filesbelow(const QString &folder)
{
    return shell(R"(cd "$1"; find . ! -type d -printf '%P\n' | LC_ALL=C sort)", {folder})
        .split('\n', Qt::SkipEmptyParts);
}

QString makefoldertree(const filetree &tree)
{
    const QString root = newfolder();
    for (const auto &[path, content] : tree.asKeyValueRange()) {
        QDir().mkpath(root + path.left(path.lastIndexOf('/') + 1));
        if (content.startsWith("-> "))
            require(QFile::link(content.mid(3), root + path), path);
        else if (!path.endsWith('/'))
            writefile(root + path, content);
    }
    return root;
}

QString makeiso(const filetree &tree)
{
    const QString iso = newfolder() + "image.iso";
    shell(R"(xorriso -as mkisofs -quiet -R -o "$1" "$2")", {iso, makefoldertree(tree)});
    return iso;
}

QString makearchive(const QString &tool, const QList<std::pair<QString, QByteArray>> &members)
{
    const QString folder = newfolder();
    QStringList arguments{folder, tool};
    for (const auto &[name, content] : members) {
        writefile(folder + QString::number(arguments.size() - 2), content);
        arguments << name;
    }
    shell(R"(cd "$1"; python3 - "${@:2}" <<'END'
import io, sys, tarfile, zipfile
tool, names = sys.argv[1], sys.argv[2:]
with zipfile.ZipFile("archive", "w") if tool == "zip" else tarfile.open("archive", "w") as archive:
    for number, name in enumerate(names):
        content = open(str(number), "rb").read()
        if tool == "zip":
            archive.writestr(name, content)
            continue
        member = tarfile.TarInfo(name)
        if content.startswith(b"-> "):
            member.type, member.linkname = tarfile.SYMTYPE, content[3:].decode()
        else:
            member.size = len(content)
        archive.addfile(member, io.BytesIO(content))
END)",
          arguments);
    return folder + "archive";
}

QByteArray fakekernel()
{
    return {700000, 'k'};
}

QByteArray fakeinitrd()
{
    return {200000, 'i'};
}

filetree payloadsystem()
{
    return {{"live/vmlinuz", contentof(mediafolder + "vmlinuz")},
            {"live/initrd.gz", contentof(mediafolder + "payload.gz")}};
}

QStringList describe(const bootmenu &menu)
{
    QStringList lines;
    for (const bootentry &entry : menu.entries())
        lines << QStringList{entry.title, entry.kernel, entry.initrd, entry.options}.join('|');
    return lines;
}

void makecustomtranslation(const QString &path, const QMap<QString, QString> &texts)
{
    QString ts = R"(<TS version="2.1"><context><name>customver</name>)";
    for (const auto &[source, translation] : texts.asKeyValueRange()) {
        ts += QString("<message><source>%1</source><translation>%2</translation></message>")
                  .arg(source.toHtmlEscaped(), translation.toHtmlEscaped());
    }
    const QString tsfile = newfolder() + "custom.ts";
    writefile(tsfile, (ts + "</context></TS>").toUtf8());
    shell(R"("$1" "$2" -qm "$3")", {LRELEASE, tsfile, path});
}

dialoganswers::dialoganswers(QList<QMessageBox::StandardButton> answers)
{
    timer.callOnTimeout([this, answers = std::move(answers)] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            QAbstractButton *button = box->button(answers.value(titles.size(), answers.last()));
            require(button != nullptr, "an unexpected question: " + box->text());
            titles << box->windowTitle();
            button->click();
        }
    });
    timer.start(10);
}

QString makediskimage(const QString &partitions, int megabytes)
{
    const QString image = newfolder() + "disk.img";
    shell(R"(truncate -s "$2M" "$1"; [ -z "$3" ] || sfdisk -q "$1" <<<"$3")",
          {image, QString::number(megabytes), partitions});
    return image;
}

loopdisk::loopdisk(const QString &imagepath)
    : image(imagepath), node(shell(R"("$1"attachdisk "$2")", {rigfolder, imagepath})), holder(node)
{
    // Detached while it is open, the device goes when its last user does, however the test ends.
    require(holder.open(QIODevice::ReadOnly), node);
    shell(R"(losetup -d "$1")", {node});
}

QString loopdisk::partition(int number) const
{
    return number == 0 ? node : node + 'p' + QString::number(number);
}

quickstick::quickstick(const QString &mkfs, const QString &partitions, int number)
    : loopdisk(makediskimage(partitions)), target(partition(number)), folder(newfolder() + "josé's \"stick\" (1)/"),
      inuse(target)
{
    require(inuse.open(QIODevice::ReadOnly), target);
    shell(mkfs + R"( "$1"; mkdir "$2"; mount -t tmpfs -o size=64m "$1" "$2")", {target, folder});
}

quickstick::~quickstick()
{
    shell(R"(umount -l "$1")", {folder});
}

QString runprogram(const QStringList &arguments, const QStringList &command)
{
    require(QFile::exists("/.throwaway"), "it has to run through tests/rig/throwaway");
    backgroundprocess process(command.first(), command.mid(1) + arguments);
    return finishprogram(process);
}

QString finishprogram(QProcess &process)
{
    process.waitForFinished(60000);
    const bool clean = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit
                       && process.exitCode() == 0;
    return process.readAllStandardOutput() + (clean ? "" : "(did not end with status 0)");
}

backgroundprocess::backgroundprocess(const QString &command, const QStringList &arguments)
{
    setProcessChannelMode(ForwardedErrorChannel);
    start(command, arguments);
    require(waitForStarted(), command);
}

backgroundprocess::~backgroundprocess()
{
    kill();
    waitForFinished();
}

loopbackservers::loopbackservers() : process(rigfolder + "servers.py", {folder})
{
    readlinefrom(process);
}

xdisplay::xdisplay() : server("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "800x600x24"})
{
    qputenv("DISPLAY", ':' + readlinefrom(server).toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

xdisplay::~xdisplay()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool xdisplay::press(const QString &title, const QString &key)
{
    // Without a window manager nothing else hands out the focus, and Qt takes a moment to notice it.
    return shellsucceeds(R"(window=$(timeout 60 xdotool search --sync --onlyvisible --name "$1")
                            xdotool windowfocus --sync "$window" sleep 1 key "$2")",
                         {title, key});
}

bool xdisplay::close(const QString &title)
{
    // What a window manager sends for its close button.
    return shellsucceeds(R"sh(/usr/bin/python3 - "$(timeout 60 xdotool search --sync --onlyvisible --name "$1")" <<'END'
import sys, Xlib.display, Xlib.protocol.event
x = Xlib.display.Display()
window = x.create_resource_object("window", int(sys.argv[1]))
window.send_event(Xlib.protocol.event.ClientMessage(
    window=window, client_type=x.intern_atom("WM_PROTOCOLS"), data=(32, [x.intern_atom("WM_DELETE_WINDOW"), 0, 0, 0, 0])))
x.sync()
END)sh",
                         {title});
}

QString runinguest(const QString &image, const QString &script)
{
    const QString path = newfolder() + "script";
    writefile(path, script.toUtf8());
    return runqemu(image,
                   {"-kernel", mediafolder + "vmlinuz", "-initrd", mediafolder + "guest.gz", "-append",
                    "console=ttyS0 quiet panic=-1 script=" + path, "-virtfs",
                    "local,path=/,mount_tag=host,security_model=none,readonly=on,multidevs=remap"},
                   {.until = "reboot: Power down"});
}

QString bootpc(const QString &image, const bootplan &plan)
{
    return runqemu(image, {"-snapshot"}, plan);
}
