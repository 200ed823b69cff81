/*
 * Checks the built-in download recipes as data: addresses, name filters and notes are examined as
 * text, and nothing is fetched. One test walks the whole catalogue and asks only that each version
 * has a recipe with well-formed addresses. The table-driven tests pin down exact paths and filter
 * scores, taking the distribution, version and sometimes a file name from the row's tag. Two small
 * helpers flatten a recipe into its sources and a source into its addresses, so recipes of
 * different kinds can be handled alike. The last test covers fields that only some recipes set.
 */
#include "install/recipe.h"
#include "install/servers.h"
#include "shell/catalogue.h"
#include "tests/support/support.h"

#include <QUrl>

class recipestest : public QObject
{
    Q_OBJECT

    static QList<filesource> sourcesof(const recipe &plan)
    {
        // Kernel and initrd keep this order, which fixes the order of paths and scores in the
        // expected text. Both remaining kinds have a single source in "image".
        if (plan.kind == recipekind::kernelandinitrd)
            return {plan.kernel, plan.initrd};
        return {plan.image};
    }

    static QStringList addressesof(const filesource &source)
    {
        // A source is either a search, with several folders to look in, or one fixed address,
        // returned as a list of one. std::get throws if the source holds neither.
        const auto *search = std::get_if<remotesearch>(&source);
        return search != nullptr ? search->folders : QStringList(std::get<QString>(source));
    }

    // The data tag is "name/version".
    static recipe currentrecipe()
    {
        // Names and versions may contain spaces but no slash. A third part, the file name in the
        // scoring rows, is ignored here. value() throws when no recipe exists, so a mistyped tag
        // cannot pass unnoticed.
        const QStringList words = QString(QTest::currentDataTag()).split('/');
        return builtinrecipe(words[0], distroversion(words[1])).value();
    }

private slots:
    void everyversionhaswellformedaddresses()
    {
        // The catalogue's first entry is left out. The count has to be changed along with the
        // catalogue; it keeps the loop from passing on a list that has lost entries.
        const QList<distroentry> entries = builtincatalogue().mid(1);
        QCOMPARE(entries.size(), 43);
        for (const distroentry &entry : entries) {
            // A default outside the list of versions is accepted for one entry only, exempted here
            // by name.
            QVERIFY2(entry.versions().contains(entry.defaultversion()) || entry.name == "FreeNAS",
                     qPrintable(entry.name));
            for (const QString &version : entry.versions()) {
                // Every version on offer must lead to a recipe, or a user could select something
                // that cannot be installed.
                const std::optional<recipe> plan = builtinrecipe(entry.name, distroversion(version));
                QVERIFY2(plan.has_value(), qPrintable(entry.name));
                for (const filesource &source : sourcesof(*plan)) {
                    // A search without folders would otherwise pass, because the loop below would
                    // have nothing to check.
                    QVERIFY(!addressesof(source).isEmpty());
                    for (const QString &address : addressesof(source)) {
                        // Matches the address from end to end. The host is lower case and ends in
                        // letters, and each slash needs a path part after it unless it is the last
                        // character. A doubled slash in the path, a space or a leftover %1
                        // therefore fails, and so does https. An ampersand is not allowed either,
                        // so a query can have just simple name=value text.
                        static const QRegularExpression form(R"(^(http|ftp)://[a-z0-9.-]+\.[a-z]+(/[\w.?=-]+)*/?$)");
                        QVERIFY2(address.contains(form), qPrintable(address));
                    }
                    // An invalid expression matches nothing, so the search would quietly lose one
                    // of its criteria. Fixed addresses have no filters and are skipped.
                    if (const auto *search = std::get_if<remotesearch>(&source))
                        QVERIFY(std::ranges::all_of(search->filters, &QRegularExpression::isValid));
                }
            }
        }
    }

    void fetches_data()
    {
        // The kind; the path of each file, or of the first folder searched for it; the kernel options.
        QTest::addColumn<QString>("summary");
        // The rows sample each way an address is derived from a version. "_x64" selects the 64-bit
        // folder, and without it Debian's Unstable_NetInstall goes to installer-i386. Some parts
        // are translated: 18.04 becomes bionic and 17.10 artful in the installer paths. Others are
        // shortened: Salix 13.1.2 is looked up in folder 13.1 while the file name keeps the full
        // number. A summary with two paths has the kernel first, and any kernel options follow the
        // last path.
        const std::pair<const char *, const char *> rows[] = {
            {"Arch Linux/core_x64", "iso /archlinux/iso/latest/"},
            {"BackTrack/5R1-GNOME_x64", "iso /ajax/download_redirect.php?id=BT5R1-GNOME-64.iso"},
            {"CentOS/6_Live_x64", "iso /centos/6/isos/x86_64/"},
            {"CentOS/5", "kernel /centos/5/os/i386/images/pxeboot/vmlinuz /centos/5/os/i386/images/pxeboot/initrd.img "
                         "splash=silent showopts"},
            {"CloneZilla/1.1.0-8", "iso /clonezilla/clonezilla-live-1.1.0-8.iso"},
            {"Debian/Testing_HdMedia_x64",
             "kernel /debian/dists/testing/main/installer-amd64/current/images/hd-media/vmlinuz "
             "/debian/dists/testing/main/installer-amd64/current/images/hd-media/initrd.gz"},
            {"Debian/Unstable_NetInstall",
             "kernel /debian/dists/unstable/main/installer-i386/current/images/netboot/debian-installer/i386/linux "
             "/debian/dists/unstable/main/installer-i386/current/images/netboot/debian-installer/i386/initrd.gz"},
            {"Elive/Stable_Live", "iso /isos/stable/"},
            {"Fedora/26_Live_x64", "iso /pub/fedora/linux/releases/26/Workstation/x86_64/iso/"},
            {"Fedora/25_NetInstall",
             "kernel /pub/fedora/linux/releases/25/Workstation/i386/os/images/pxeboot/vmlinuz "
             "/pub/fedora/linux/releases/25/Workstation/i386/os/images/pxeboot/initrd.img splash=silent showopts"},
            {"Fedora/Rawhide_NetInstall_x64",
             "kernel /pub/fedora/linux/development/rawhide/Workstation/x86_64/os/images/pxeboot/vmlinuz "
             "/pub/fedora/linux/development/rawhide/Workstation/x86_64/os/images/pxeboot/initrd.img splash=silent "
             "showopts"},
            {"FreeBSD/8.0_x64", "disk /sourceforge/vorq/freebsd-8.0-x64.img.gz"},
            {"FreeBSD/6.3", "disk /sourceforge/vorq/freebsd-6.3.img.gz"},
            {"FreeNAS/0.7.1.4997_Live_x64", "disk /sourceforge/vorq/FreeNAS-amd64-LiveCD-0.7.1.4997.img.gz"},
            {"Frugalware/Testing_x64",
             "kernel /distro/frugalware/frugalware-testing/boot/ /distro/frugalware/frugalware-testing/boot/ "
             "load_ramdisk=1 prompt_ramdisk=0 ramdisk_size=100000 rw root=/dev/ram quiet vga=791"},
            {"GeeXboX/2.0-x86_64", "iso /wp-content/plugins/download-monitor/download.php?id=geexbox-2.0-x86_64.iso"},
            {"Gujin/2.4", "disk /sourceforge/vorq/gujin-2.4.img.gz"},
            {"Kaspersky Rescue Disk/8_Live", "iso /devbuilds/RescueDisk/"},
            {"Kaspersky Rescue Disk/10_Live", "iso /devbuilds/RescueDisk10/"},
            {"LinuxConsole/1.0.2010-cd", "iso /official/linuxconsole1.0.2010-cd.iso"},
            {"Linux Mint/17.2_Live_x64", "iso /pub/linuxmint.com/stable/17.2/"},
            {"Mandriva/2008.0_NetInstall",
             "disk /mirrors/mandriva/MandrivaLinux/official/2008.0/i586/install/images/all.img"},
            {"MEPIS/AntiX", "iso /pub/linux/distributions/mepis/released/antix/"},
            {"NTPasswd/2011.05.11", "kernel /sourceforge/vorq/ntpasswd-2011.05.11-kernel "
                                    "/sourceforge/vorq/ntpasswd-2011.05.11-initrd.gz rw vga=1 init=/linuxrc"},
            {"openSUSE/Factory_x64", "kernel /factory/repo/oss/boot/x86_64/loader/linux "
                                     "/factory/repo/oss/boot/x86_64/loader/initrd splash=silent showopts"},
            {"openSUSE/11.1", "kernel /distribution/11.1/repo/oss/boot/i386/loader/linux "
                              "/distribution/11.1/repo/oss/boot/i386/loader/initrd splash=silent showopts"},
            {"Ophcrack/XP-LiveCD-2.0", "iso /ophcrack/ophcrack-xp-livecd-2.0.iso"},
            {"Salix/Latest_Live_Xfce_x64", "iso /x86_64/salixlive64-xfce.iso"},
            {"Salix/Latest_HdMedia_LXDE", "iso /i486/salix-lxde.iso"},
            {"Salix/13.37_Live_Xfce", "iso /salix/13.37/salixlive-xfce-13.37-32.iso"},
            {"Salix/13.1.2_HdMedia_KDE_x64", "iso /salix/13.1/salix64-kde-13.1.2.iso"},
            {"Salix/13.0.2a_HdMedia", "iso /salix/13.0/salix-13.0.2a.iso"},
            {"SliTaz/Stable_Live", "iso /iso/stable/"},
            {"Smart Boot Manager/3.7", "disk /sourceforge/vorq/sbm-3.7.img.gz"},
            {"xPUD/Unstable_Live", "iso /xpud-latest-snapshot.php"},
            {"Zenwalk/5.2", "iso /pub/linux/zenlive/zenwalk-live-5.2.iso"},
            {"Ubuntu/Daily_Live_x64", "iso /daily-live/current/"},
            {"Xubuntu/Daily_Live", "iso /xubuntu/daily-live/current/"},
            {"Ubuntu/16.04_Live", "iso /16.04"},
            {"Kubuntu/18.04_Live_x64", "iso /kubuntu/releases/18.04/release"},
            {"Kubuntu/18.04_NetInstall_x64",
             "kernel /ubuntu/dists/bionic/main/installer-amd64/current/images/netboot/ubuntu-installer/amd64/linux "
             "/ubuntu/dists/bionic/main/installer-amd64/current/images/netboot/ubuntu-installer/amd64/initrd.gz"},
            {"Lubuntu/17.10_HdMedia", "kernel /ubuntu/dists/artful/main/installer-i386/current/images/hd-media/vmlinuz "
                                      "/ubuntu/dists/artful/main/installer-i386/current/images/hd-media/initrd.gz"},
        };
        // The version text itself is the row name, so a failure names the recipe directly.
        for (const auto &[tag, summary] : rows)
            QTest::newRow(tag) << summary;
    }

    void fetches()
    {
        const recipe plan = currentrecipe();
        // The kind's number is used as an index, so these words must stay in the order of the
        // recipekind enumerators, and a new kind needs a word here.
        QStringList words{QStringList{"iso", "kernel", "disk"}[static_cast<int>(plan.kind)]};
        // Only the first folder of a search is compared; later ones are covered by the catalogue
        // test alone. Removing scheme and authority leaves path and query, so a server can be
        // exchanged without touching the table, while "?id=..." is still checked.
        for (const filesource &source : sourcesof(plan))
            words << QUrl(addressesof(source).first()).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        // Without kernel options the join ends in a space, which trimmed() removes: "iso
        // /iso/stable/ " becomes "iso /iso/stable/".
        QTEST((words << plan.kernelcmdline).join(' ').trimmed(), "summary");
    }

    void scoresnames_data()
    {
        // The data tag goes on with "/" and a file's name.
        QTest::addColumn<QString>("score");
        // A score is read as points out of the number of filters. The wanted file should score
        // highest, not necessarily in full.
        QTest::newRow("Arch Linux/core_x64/archlinux-2011.08.19-core-x86_64.iso") << "5/5";
        // The same file as in the row above, asked for as netinstall, drops from 5 to 3, which is
        // how the search tells the variants apart.
        QTest::newRow("Arch Linux/netinstall/archlinux-2011.08.19-core-x86_64.iso") << "3/5";
        QTest::newRow("Damn Small Linux/Latest_Live/dsl-4.4.10-initrd.iso") << "5/5";
        QTest::newRow("Dr.Web AntiVirus/Latest_Live/drweb-livecd-600.iso") << "2/2";
        QTest::newRow("Fedora/26_Live_x64/Fedora-Workstation-Live-x86_64-26-1.5.iso") << "3/3";
        // Recipes with two files give two scores. This name gets 5/5 as the kernel but 1/6 as the
        // initrd, and the next row shows the reverse.
        QTest::newRow("Frugalware/Testing_x64/vmlinuz-2.6.37-fw3-x86_64") << "5/5 1/6";
        QTest::newRow("Frugalware/Testing_x64/initrd-x86_64.img.gz") << "1/5 6/6";
        QTest::newRow("gNewSense/Latest_Live/gnewsense-livecd-deltah-i386-2.3.iso") << "4/4";
        QTest::newRow("Linux Mint/17.2_Live_x64/linuxmint-17.2-cinnamon-nocodecs-64bit.iso") << "4/5";
        QTest::newRow("MEPIS/SimplyMEPIS_x64/SimplyMEPIS-CD_8.5_64.iso") << "3/3";
        QTest::newRow("Puppy Linux/Latest_Live/puppy-5.2.5-JP.iso") << "2/3";
        QTest::newRow("Sabayon Linux/5.2_x64/Sabayon_Linux_5.2_amd64_G.iso") << "8/8";
        // The 32-bit name differs from the row above only in its architecture and loses three of
        // eight points.
        QTest::newRow("Sabayon Linux/5.2_x64/Sabayon_Linux_5.2_x86_G.iso") << "5/8";
        QTest::newRow("Ubuntu/16.04_Live/ubuntu-16.04.6-desktop-i386.iso") << "6/6";
        // A Kubuntu search must prefer a file with its own name, so the plain ubuntu image gets 4
        // of 6 although version and type fit.
        QTest::newRow("Kubuntu/16.04_Live/ubuntu-16.04.6-desktop-i386.iso") << "4/6";
        QTest::newRow("Ubuntu/Daily_Live_x64/bionic-desktop-amd64.iso") << "3/3";
    }

    void scoresnames()
    {
        // Takes the part of the tag after its last slash, so the file name itself cannot contain
        // one.
        const QString name = basenameof(QTest::currentDataTag());
        QStringList scores;
        // sourcesof() returns copies, so the list remains valid although the recipe it came from
        // is a temporary that is gone before the loop body runs.
        for (const filesource &source : sourcesof(currentrecipe())) {
            // std::get throws for a fixed address, so only recipes that search for all of their
            // files can have a row here.
            const patternlist filters = std::get<remotesearch>(source).filters;
            // With a single candidate the best match can only be this name, so the result is its
            // own score.
            scores << QString("%1/%2").arg(bestmatchbyfilters({name}, filters).score).arg(filters.size());
        }
        QTEST(scores.join(' '), "score");
    }

    void departuresfromthekinds()
    {
        // The optional is dereferenced without a check, so the names and versions used below must
        // be ones that have a recipe.
        const auto plan = [](const char *name, const char *version) {
            return *builtinrecipe(name, distroversion(version));
        };
        // 81920 bytes is 80 KiB, a limit set for this very small disk image.
        QCOMPARE(plan("Gujin", "2.4").minsize, 81920);
        QVERIFY(plan("Dr.Web AntiVirus", "Latest_Live").listsymlinkstoo);
        // The note has to give server and folder separately, as the installer asks for them. The
        // folder is the same /centos/5/os/i386 that the kernel path in the table above starts
        // with.
        VERIFY_CONTAINS(
            plan("CentOS", "5").afterinstallnote,
            QString("enter '%1' when prompted for a server, and enter '/centos/5/os/i386'").arg(servers::centos1));
        // Installing from HdMedia needs an image from elsewhere, so the note ends with the
        // server's address. A NetInstall of the same family fetches its own packages and has no
        // note.
        QVERIFY(plan("Debian", "Stable_HdMedia").afterinstallnote.endsWith(servers::debiancdimage));
        QVERIFY(plan("Xubuntu", "14.04_HdMedia").afterinstallnote.endsWith(servers::ubuntucdimage));
        QCOMPARE(plan("Ubuntu", "14.04_NetInstall").afterinstallnote, "");
    }
};

// No widgets are used, so the guiless macro is enough and the test runs without a display.
QTEST_GUILESS_MAIN(recipestest)
#include "recipes.moc"
