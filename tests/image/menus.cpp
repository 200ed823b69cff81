/*
 * Runs small in-memory images through the boot configuration parsers and compares the default
 * kernel options and the merged menu with expected text. Each image is a map from path to content,
 * wrapped in a reader that serves lines from the map and marks adjusted options with brackets. The
 * options are asked for first, then the menus, with one set of GRUB variables handed to both
 * calls. Separate cases cover the order of variable expansion and configurations that would grow
 * without end.
 */
#include "image/bootfiles.h"
#include "image/grub2parser.h"
#include "image/imagemenus.h"
#include "tests/support/support.h"

class menustest : public QObject
{
    Q_OBJECT

    // Every option line comes back between angle brackets if it has been through the adjustment.
    static configreader readerof(filetree image)
    {
        // Entries are checked against the files present, so these three exist in every image for
        // the menus to name.
        for (const char *file : {"live/vmlinuz", "live/initrd", "live/other"})
            image.insert(file, {});
        // The reader's callback holds its own copy of the image, since the parameter is gone once
        // this function returns. Blank options stay empty, without brackets.
        configreader reader(
            [](const QString &options) { return options.trimmed().isEmpty() ? "" : '<' + options.trimmed() + '>'; },
            image.keys(), [image](const QString &member) { return splitconfiglines(image[member]); });
        // /K and /I show up in an expected entry wherever the menu gave no kernel or initrd that
        // exists.
        reader.preset = {"/K", "/I", {}, {}};
        return reader;
    }

    static void addimage(const char *name, const filetree &image, const QString &options, const QStringList &entries)
    {
        QTest::newRow(name) << image << options << entries;
    }

private slots:
    void readsimages_data()
    {
        QTest::addColumn<filetree>("image");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("entries");

        addimage("nothing", {{"isolinux.cfg", "timeout 5"}, {"menu.lst", ""}, {"grub.cfg", "insmod x"}}, "", {});
        // "#" cuts even inside a word, so c#1 becomes c. initrd=/x names nothing present, so
        // /live/initrd is taken, and the later initrd line does not replace it. Label one is
        // followed at once by another label and gives no entry. A second kernel line under "two"
        // opens an untitled entry, numbered 2 because two precede it. "linux" is not read as a
        // kernel line here, so "three" keeps /K.
        addimage("syslinux",
                 {{"isolinux.cfg", "LABEL live\r\n  MENU LABEL ^Start # now\n  KERNEL vmlinuz ignored\n"
                                   "  APPEND a initrd=/x b initrd=/live/initrd c#1\n  initrd other\n"
                                   "label one\nlabel two\nmenu  label no\ninitrd other\nkernel absent\n"
                                   "kernel other\nlabel three\nlinux vmlinuz"}},
                 "<a b c>",
                 {"^Start|/live/vmlinuz|/live/initrd|<a  b  c>", "two|/K|/live/other|",
                  "Untitled Entry Syslinux 2|/live/other|/I|", "three|/K|/I|"});
        // Included entries land in the middle, yet "append one" after the include still belongs to
        // "first". The default options are the first ones met in reading order, hence "inside". An
        // append naming a configuration file acts as an include. Two files lead back to themselves
        // and must be read once, and "txt.cfg" must not match "subtxt.cfg".
        addimage("lines after an include fill the file's own entries",
                 {{"isolinux/isolinux.cfg", "label first\nkernel vmlinuz\ninclude txt.cfg\nappend one\n"
                                            "label last\nkernel other\nappend /isolinux/more.cfg\nappend two"},
                  {"a/subtxt.cfg", "label decoy\nkernel other\nappend decoy"},
                  {"isolinux/txt.cfg", "include isolinux.cfg\nlabel inner\nkernel vmlinuz\nappend inside"},
                  {"isolinux/more.cfg", "include more.cfg\nlabel more\nkernel other"}},
                 "<inside>",
                 {"first|/live/vmlinuz|/I|<one>", "inner|/live/vmlinuz|/I|<inside>", "last|/live/other|/I|<two>",
                  "more|/live/other|/I|"});
        // The last initrd line wins here, and the first entry without options leaves the default
        // to the second.
        addimage("grub legacy",
                 {{"boot/menu.lst", "title Subtitle test\nkernel /live/vmlinuz\ninitrd other\ninitrd initrd\n"
                                    "TITLE Safe\nKERNEL /live/other ro quiet # rescue"}},
                 "<ro quiet>", {"Subtitle test|/live/vmlinuz|/live/initrd|", "Safe|/live/other|/I|<ro quiet>"});
        // In grubenv a value with a second "=" is not taken, so ${x} stays as written, while "set
        // more=c=d" yields c=d. A title in single quotes is not read. The sourced file refers back
        // to its parent, which must not be read again.
        addimage("grub2",
                 {{"boot/grub/grubenv", "dir=\"/live\"\nx=1=2"},
                  {"boot/grub/grub.cfg",
                   "set opts=\"a b\"\nset more=c=d\n"
                   "menuentry \"The \\\"Live\\\" one\" --class os --id \"x\" {\n"
                   " linux ${dir}/vmlinuz ${opts} initrd=/x ${more} ${x}\n initrd ${dir}/initrd\n}\n"
                   "source /boot/grub/more.cfg\nmenuentry 'single' {\n linuxefi /no\n linux /live/other\n}"},
                  {"boot/grub/more.cfg", "configfile /boot/grub/grub.cfg\nmenuentry \"More\" {\nlinux other\n}"}},
                 "<a b  c=d ${x}>",
                 {"The \"Live\" one|/live/vmlinuz|/live/initrd|<a b  c=d ${x}>", "More|/live/other|/I|",
                  "Untitled Entry Grub 2|/live/other|/I|"});
        // Both menus have an entry called Live; the merged list keeps one, from menu.lst, though
        // the default options come from syslinux.cfg.
        addimage("syslinux options win, legacy titles come first",
                 {{"menu.lst", "title Live\nkernel other legacy"},
                  {"syslinux.cfg", "label Live\nkernel vmlinuz\nappend new"}},
                 "<new>", {"Live|/live/other|/I|<legacy>"});
        addimage("any .cfg gives options only", {{"boot/x.cfg", "label x\nkernel vmlinuz\nappend any"}}, "<any>", {});
        // The folder name grub sends this file to the GRUB 2 parser, which finds nothing in
        // syslinux text.
        addimage("the path picks the parser", {{"grub/isolinux.cfg", "label x\nkernel vmlinuz\nappend no"}}, "", {});
        addimage("salt", {{"boot/grub2-linux.img", ""}, {"BOOT/GRUB/SALT.ENV", ""}}, saltmarker, {});
    }

    void readsimages()
    {
        QFETCH(filetree, image);
        configreader reader = readerof(image);
        grub2variables variables;
        QTEST(defaultkernelopts(reader, variables), "options");
        QTEST(describe(mergedbootmenus(reader, variables, {})), "entries");
    }

    void expandsvariablesonceinorder()
    {
        // Variables are replaced in key order, each once. "${a}" becomes "${b}" and then "x";
        // "${c}" becomes "${a}" after a has had its turn, so it stays.
        grub2variables variables{{"a", "${b}"}, {"b", "x"}, {"c", "${a}"}};
        collectgrub2vars({"forward=${a}", "backward=${c}"}, variables);
        QCOMPARE(variables["forward"], "x");
        QCOMPARE(variables["backward"], "${a}");
    }

    void multiplyingconfigurationsend()
    {
        // Sixty-four doublings of two characters would give 2^65 characters if nothing capped the
        // value.
        filetree image{{"isolinux.cfg", "include n0.cfg\nlabel own\nkernel vmlinuz"},
                       {"grub.cfg", "set a=xx\n" + QByteArray("set a=${a}${a}\n").repeated(64) + "source n0.cfg"}};
        // Each file names the next one ten times per keyword, so following every mention through
        // 40 levels would take about 10^40 reads. The last level names a file that does not exist.
        for (int level = 0; level < 40; ++level) {
            const QString next = QString("include n%1.cfg\nsource n%1.cfg\n").arg(level + 1);
            image.insert(QString("n%1.cfg").arg(level), next.toUtf8().repeated(10));
        }
        QElapsedTimer clock;
        clock.start();
        grub2variables variables;
        configreader foroptions = readerof(image);
        QCOMPARE(defaultkernelopts(foroptions, variables), "");
        configreader formenus = readerof(image);
        // The entry after the include must survive whatever stops the flood.
        QCOMPARE(describe(mergedbootmenus(formenus, variables, {})), QStringList("own|/live/vmlinuz|/I|"));
        QVERIFY(clock.elapsed() < 10000);
    }
};

QTEST_GUILESS_MAIN(menustest)
#include "menus.moc"
