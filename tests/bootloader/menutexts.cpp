#include "bootloader/grubentries.h"
#include "bootloader/syslinuxmenu.h"
#include "tests/support/support.h"

class menutextstest : public QObject
{
    Q_OBJECT

    mainbootentry main;
    bootmenu extra;

private slots:
    void init()
    {
        main = mainbootentry::inbootfolder("boot/");
        main.kernelcmdline = "ro  x=%2";
        extra = {};
        extra.append({"/k", "/i", "^Live %2", "a=b,c"});
        extra.append({"/m", "", "Memory\rtest", ""});
    }

    void writessyslinuxmenu()
    {
        QCOMPARE(syslinuxmenutext(main, extra),
                 "default menu.c32\nprompt 0\nmenu title Stickforge\ntimeout 100\n\nlabel stickforgedefault\n"
                 "menu label Default\nkernel /boot/skfkern\nappend initrd=/boot/skfinit ro  x=%2\n"
                 "\nlabel skfentry0\nmenu label ^Live %2\nkernel /k\nappend initrd=/i a=b,c\n"
                 "\nlabel skfentry1\nmenu label Memory test\nkernel /m\nappend  \n");
        main.dropinitrd();
        VERIFY_CONTAINS(syslinuxmenutext(main, extra), "\nappend  ro  x=%2\n");
        VERIFY_CONTAINS(syslinuxmenutext(main, extra), "\nappend initrd=/i a=b,c\n");
    }

    void appendsgrub2entries()
    {
        const QStringList entries = grubentrytexts(grubkind::grub2, "set root=(hd0,1)", main, extra);
        QCOMPARE(withgrubentries(grubkind::grub2, "# caf\xe9\r\nset timeout=-1\n  SET timeout=10 # s\nset timeout=5\n",
                                 entries),
                 "# caf\xe9\r\nset timeout=-1\nset timeout=15\nset timeout=5\n\n\n"
                 "menuentry \"Stickforge\" {\n\tset root=(hd0,1)\n\tlinux  /boot/skfkern ro  x=%2\n\tinitrd "
                 "/boot/skfinit \n}\n"
                 "\nmenuentry \"Live %2\" {\n\tset root=(hd0,1)\n\tlinux /k a=b,c\n\tinitrd /i\n}\n"
                 "\nmenuentry \"Memory test\" {\n\tset root=(hd0,1)\n\tlinux /m \n}\n\n");
    }

    void appendslegacyentries()
    {
        const QStringList entries = grubentrytexts(grubkind::legacy, "root (hd0,0)", main, extra);
        QCOMPARE(
            withgrubentries(grubkind::legacy, "#hiddenmenu\nHiddenMenu\ntimeout=5\ntimeout 5 # s\ntimeout 6", entries),
            "#hiddenmenu\n#hiddenmenu\ntimeout=5\ntimeout\t\t15\ntimeout 6\n\n\n"
            "title Stickforge\nroot (hd0,0)\nkernel  /boot/skfkern ro  x=%2\ninitrd /boot/skfinit \nboot\n"
            "\ntitle Live %2\nroot (hd0,0)\nkernel /k a=b,c\ninitrd /i\nboot\n"
            "\ntitle Memory test\nroot (hd0,0)\nkernel /m \nboot\n\n");
    }

    void timeouteditkeepstheendofablock()
    {
        QVERIFY(withgrubentries(grubkind::grub2, "if true; then\n set timeout=5; fi\n", {})
                    .startsWith("if true; then\nset timeout=15; fi\n"));
    }

    void takesentriesoutofachangedconfiguration()
    {
        const QStringList entries = grubentrytexts(grubkind::legacy, "root (hd0,0)", main, extra);
        QCOMPARE(withoutgrubentries(withgrubentries(grubkind::legacy, "old\n", entries) + "new\n", entries),
                 "old\n\n\nnew\n");
        QCOMPARE(withoutgrubentries("old" + entries[0].toUtf8() + "new\n", entries), "old\nnew\n");
    }

    void findsthepartition_data()
    {
        QTest::addColumn<QString>("grub2");
        QTest::addColumn<QString>("legacy");
        QTest::newRow("/dev/sda1") << "set root=(hd0,1)"
                                   << "root (hd0,0)";
        QTest::newRow("/dev/vdc9") << "set root=(hd2,9)"
                                   << "root (hd2,8)";
        for (const char *node :
             {"/dev/sda10", "/dev/sdaa1", "/dev/mmcblk0p1", "/dev/nvme0n1p2", "/dev/dm-0", "/dev/md1"})
            QTest::newRow(node) << "search --no-floppy --fs-uuid --set=root 12-34"
                                << "";
    }

    void findsthepartition()
    {
        QTEST(grubrootcommand(grubkind::grub2, QTest::currentDataTag(), "UUID=12-34"), "grub2");
        QTEST(grubrootcommand(grubkind::legacy, QTest::currentDataTag(), "UUID=12-34"), "legacy");
        QCOMPARE(grubrootcommand(grubkind::grub2, "NOT FOUND", "LABEL=None"), "");
    }
};

QTEST_GUILESS_MAIN(menutextstest)
#include "menutexts.moc"
