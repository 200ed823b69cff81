#include "bootloader/grubentries.h"

#include "services/text.h"

#include <QFile>

namespace {

int characterindex(const QString &node, qsizetype fromend)
{
    const QChar character = node.size() >= fromend ? node[node.size() - fromend] : QChar();
    return character.isLetter() ? letterindex(character) : character.digitValue() - 1;
}

// Between single quotes grub2 gives no character a meaning.
QString grub2word(const QString &word)
{
    static const QRegularExpression special(R"([\s"'\\$;{}|&<>*?]|^#)");
    return word.contains(special) ? singlequoted(word) : word;
}

QString grub2options(const QString &options)
{
    // The quotes around a value would reach the kernel with backslashes. Without them it is one word, which grub2
    // quotes again for the kernel if it holds a blank.
    static const QRegularExpression piece(R"re(([^\s"]*"[^"]*"(?!\S))|(\S+)|\s+)re");
    QString quoted;
    for (const QRegularExpressionMatch &match : piece.globalMatch(asoneline(options))) {
        if (match.hasCaptured(1))
            quoted += grub2word(match.captured().remove('"'));
        else
            quoted += match.hasCaptured(2) ? grub2word(match.captured()) : match.captured();
    }
    return quoted;
}

QString grub2title(const QString &title)
{
    static const QRegularExpression special(R"((["\\$]))");
    const QString endofswitches = title.startsWith('-') ? "-- " : "";
    return endofswitches + '"' + QString(title).replace(special, R"(\\1)") + '"';
}

QString grub2entry(const QString &title, const QString &root, const QString &kernel, const QString &initrd)
{
    const QString initrdline = initrd.isEmpty() ? "" : '\t' + initrd + '\n';
    return QString("\nmenuentry %1 {\n\t%2\n\t%3\n%4}\n").arg(grub2title(title), root, kernel, initrdline);
}

QString legacyentry(const QString &title, const QString &root, const QString &kernel, const QString &initrd)
{
    // The only character that means something to grub legacy is a backslash that joins a line to the next.
    const auto line = [](const QString &text) { return text + (text.endsWith('\\') ? " \n" : "\n"); };
    return '\n' + line("title " + title) + line(root) + line(kernel) + (initrd.isEmpty() ? "" : line(initrd))
           + "boot\n";
}

struct grubdialect {
    QString kernelkeyword;
    QString (*path)(const QString &);
    QString (*options)(const QString &);
    QString (*entry)(const QString &title, const QString &root, const QString &kernel, const QString &initrd);
};

const grubdialect grub2dialect{"linux", [](const QString &path) { return grub2word(asoneline(path)); }, grub2options,
                               grub2entry};
const grubdialect legacydialect{"kernel", [](const QString &path) { return asoneline(path); },
                                [](const QString &options) { return asoneline(options); }, legacyentry};

struct lineedit {
    QRegularExpression pattern;
    QByteArray replacement;
};

QList<lineedit> timeoutedits(grubkind kind)
{
    if (kind == grubkind::grub2)
        return {{anycase(R"(^\s*set\s+timeout=\d)"), "set timeout=15"}};
    return {{anycase(R"(^\s*hiddenmenu)"), "#hiddenmenu"}, {anycase(R"(^\s*timeout\s+\d)"), "timeout\t\t15"}};
}

// What follows a ";" may close a block, without which grub2 would reject the file.
QByteArray furthercommands(grubkind kind, const QByteArray &line)
{
    const qsizetype semicolon = line.split('#').first().indexOf(';');
    return kind == grubkind::grub2 && semicolon >= 0 ? line.mid(semicolon) : QByteArray();
}

} // namespace

int letterindex(QChar letter)
{
    constexpr int caselessletter = 999;
    if (letter.isLower())
        return letter.unicode() - 'a';
    return letter.isUpper() ? letter.unicode() - 'A' : caselessletter;
}

int diskindex(const QString &node)
{
    return characterindex(node, 2);
}

int partindex(const QString &node)
{
    return characterindex(node, 1);
}

QString grubdevname(const QString &node)
{
    return QString("(hd%1,%2)").arg(diskindex(node)).arg(partindex(node));
}

QString grub2devname(const QString &node)
{
    return QString("(hd%1,%2)").arg(diskindex(node)).arg(partindex(node) + 1);
}

QString grubrootcommand(grubkind kind, const QString &node, const QString &rootref)
{
    // In mmcblk0p1, md1 or vg-lv1 the letter before the digit numbers no disk.
    static const QRegularExpression lettered("/(sd|hd|vd|xvd)[a-z][1-9]$");
    if (node.contains(lettered))
        return kind == grubkind::grub2 ? "set root=" + grub2devname(node) : "root " + grubdevname(node);
    if (kind == grubkind::grub2 && rootref.startsWith("UUID="))
        return "search --no-floppy --fs-uuid --set=root " + grub2word(rootref.section('=', 1));
    return {};
}

QStringList grubentrytexts(grubkind kind, const QString &rootcommand, const mainbootentry &main, const bootmenu &extra)
{
    const grubdialect &grub = kind == grubkind::grub2 ? grub2dialect : legacydialect;
    // memdisk needs the BIOS, which the ordinary linux command of grub2 has left behind.
    const QString mode = kind == grubkind::grub2 && main.ismemdisk ? "16" : "";

    const QString mainkernel =
        QStringList{QString(main.kernelkeyword).replace("kernel", grub.kernelkeyword) + mode, main.kernelprefixarg,
                    grub.path(main.kernelbootpath), grub.options(main.kernelcmdline)}
            .join(' ');
    QString maininitrd;
    if (!main.initrdbootpath.isEmpty())
        maininitrd =
            QStringList{main.initrdkeyword + mode, grub.path(main.initrdbootpath), main.initrdtailarg}.join(' ');
    QStringList texts{grub.entry("Stickforge", rootcommand, mainkernel, maininitrd)};

    for (const bootentry &entry : extra.entries()) {
        const QString kernel =
            QStringList{grub.kernelkeyword, grub.path(entry.kernel), grub.options(entry.options)}.join(' ');
        const QString initrd = entry.initrd.isEmpty() ? "" : "initrd " + grub.path(entry.initrd);
        texts << grub.entry(asoneline(entry.title).remove('^'), rootcommand, kernel, initrd);
    }
    return texts;
}

QByteArray withgrubentries(grubkind kind, const QByteArray &config, const QStringList &entries)
{
    QByteArrayList lines = (config.endsWith('\n') ? config.chopped(1) : config).split('\n');
    for (const lineedit &edit : timeoutedits(kind)) {
        const auto line = std::ranges::find_if(
            lines, [&](const QByteArray &candidate) { return QString::fromLatin1(candidate).contains(edit.pattern); });
        if (line != lines.end())
            *line = edit.replacement + furthercommands(kind, *line);
    }
    return lines.join('\n') + "\n\n" + QFile::encodeName(entries.join("")) + '\n';
}

QByteArray withoutgrubentries(QByteArray config, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QByteArray text = QFile::encodeName(entry);
        const qsizetype start = config.lastIndexOf(text);
        if (start < 0)
            continue;
        // The text begins with a line break, which has to stay if the empty line before it is gone.
        const bool afteremptyline = start == 0 || config[start - 1] == '\n';
        config.replace(start, text.size(), afteremptyline ? "" : "\n");
    }
    return config;
}
