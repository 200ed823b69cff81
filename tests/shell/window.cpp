#include "shell/language.h"
#include "shell/stickforge.h"
#include "tests/support/support.h"

#include <QFileDialog>

#include <memory>

class windowtest : public QObject
{
    Q_OBJECT

    std::unique_ptr<stickforge> window;

    bool start(const QStringList &arguments)
    {
        window = std::make_unique<stickforge>();
        return window->initwindow(parseoptions(arguments));
    }

    // An empty path cancels.
    static void choosefile(QPushButton *button, const QString &path)
    {
        QTimer::singleShot(0, [path] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            dialog->findChild<QLineEdit *>("fileNameEdit")->setText(path);
            path.isEmpty() ? dialog->reject() : static_cast<QDialog *>(dialog)->accept();
        });
        button->click();
    }

private slots:
    void cleanup() { window.reset(); }

    void startsontheplaceholder()
    {
        QVERIFY(!start({}));
        QVERIFY(window->radioDistro->isChecked());
        QCOMPARE(window->dverselect->currentText(), "== Select Version ==");
        VERIFY_CONTAINS(window->intromessage->toPlainText(), "Welcome to Stickforge, the Pansticker.");
        QCOMPARE(window->typeselect->currentText(), "USB Drive");
        QVERIFY(window->radioManual->isHidden() && window->secondlayer->isHidden());
    }

    void choosesversions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("distribution=ubuntu") << "18.04_Live_x64";
        QTest::newRow("distribution=FreeNAS") << "0.7.1.5024_Live";
        QTest::newRow("distribution=Debian version=testing_hd") << "Testing_HdMedia";
        QTest::newRow("distribution=Debian version=absent distribution=Ubun") << "Stable_NetInstall";
        QTest::newRow("version=Daily distributionversion=Ubuntu") << "18.04_Live_x64";
    }

    void choosesversions()
    {
        start(QString(QTest::currentDataTag()).split(' '));
        QTEST(window->dverselect->currentText(), "version");
    }

    void appliesoptionsinorder()
    {
        QVERIFY(start({"IMGFILE = /a  b.img", "kernelopts=root=/dev/x", "installtype=hdd", "persistentspace=20000",
                       "persistentspace=many", "skipextraction=Yes", "nodistro=y", "message=<b>Hi</b>",
                       "autoinstall=no", "kernelfile=/k", "autoinstall=y", "initrdfile=/too/late"}));
        QVERIFY(window->radioFloppy->isChecked());
        QCOMPARE(window->diskimagetypeselect->currentText(), "Floppy");
        QCOMPARE(window->FloppyPath->text(), "/a b.img");
        QCOMPARE(window->OptionEnter->text(), "");
        QCOMPARE(window->driveselect->currentText(), "/");
        QCOMPARE(window->persistencevalue->value(), 9999);
        QCOMPARE(window->intromessage->toPlainText(), "Hi");
        QCOMPARE(window->KernelPath->text() + window->InitrdPath->text(), "/k");
        QVERIFY(window->noextraction && window->exitwhendone && window->replaceall && window->distroselect->isHidden());
    }

    void readsoptionsfromaconfiguration()
    {
        const QString folder =
            makefoldertree({{"syslinux.cfg", "include a.cfg\nappend initrd=/i root=LABEL=x archisolabel=y"},
                            {"menu.lst", "kernel /k\nkernel /k ro"}});
        start({"showcustom=y", "cfgfile=" + folder + "syslinux.cfg"});
        QCOMPARE(window->OptionEnter->text(), "root=LABEL=x archisolabel=y");
        choosefile(window->CfgFileSelector, folder + "menu.lst");
        QCOMPARE(window->OptionEnter->text(), "ro");
        QVERIFY(window->radioManual->isChecked());
    }

    void suffixchoosesthetype()
    {
        const QString folder = makefoldertree({{"a.iso.IMG", ""}, {"plain", ""}, {"b.ISO", ""}});
        start({});
        for (const auto &[name, type] : {std::pair{"a.iso.IMG", "Floppy"}, {"plain", "Floppy"}, {"b.ISO", "ISO"}}) {
            choosefile(window->FloppyFileSelector, folder + name);
            QCOMPARE(window->FloppyPath->text(), folder + name);
            QCOMPARE(window->diskimagetypeselect->currentText(), type);
        }
    }

    void cancelleddialogchangesnothing()
    {
        start({"showcustom=y", "isofile=a", "kernelfile=b", "initrdfile=c", "kernelopts=d", "method=distribution"});
        for (QPushButton *button : {window->FloppyFileSelector, window->KernelFileSelector, window->InitrdFileSelector,
                                    window->CfgFileSelector})
            choosefile(button, {});
        QCOMPARE(window->FloppyPath->text() + window->KernelPath->text() + window->InitrdPath->text()
                     + window->OptionEnter->text(),
                 "abcd");
        QVERIFY(window->radioDistro->isChecked());
    }

    void okrefuses_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("installtype=USB") << "Insert a USB flash drive";
        QTest::newRow("targetdrive=/dev/x%1") << "/dev/x%1 not mounted";
        QTest::newRow("installtype=Hard") << "Select a distro";
        QTest::newRow("installtype=Hard method=diskimage") << "Select a disk image file";
        QTest::newRow("installtype=Hard method=custom") << "Select a kernel and/or initrd file";
        QTest::newRow("installtype=Hard isofile=HTTP://a/b") << "Diskimage file not found";
        QTest::newRow("installtype=Hard method=custom kernelfile=/absent") << "Kernel file not found";
        QTest::newRow("installtype=Hard method=custom kernelfile=ftp://a/b initrdfile=/absent")
            << "Initrd file not found";
    }

    void okrefuses()
    {
        start(QString(QTest::currentDataTag()).split(' '));
        const dialoganswers user;
        window->okbutton->click();
        QTEST(user.titles.join('|'), "title");
        QVERIFY(!window->firstlayer->isHidden());
    }

    void installsonceandmarksthesteps()
    {
        const quickstick stick;
        const QString folder = makefoldertree({{"kernel", "new"}, {"initrd", "new"}});
        writefile(stick.folder + "skfkern", "kept");
        writefile(stick.folder + "skfinit", "old");
        start({"targetdrive=" + stick.target, "method=custom", "kernelfile=http://127.0.0.1:1/",
               "initrdfile=" + folder + "initrd"});
        const dialoganswers user({QMessageBox::No, QMessageBox::Yes});
        QTimer::singleShot(0, window.get(), &stickforge::on_okbutton_clicked);
        window->okbutton->click();

        QCOMPARE(user.titles.size(), 2);
        QCOMPARE(contentof(stick.folder + "skfkern") + contentof(stick.folder + "skfinit"), "keptnew");
        QCOMPARE(window->rebootmsgtext->toPlainText(),
                 "After rebooting, select the USB boot option in the BIOS boot menu.");
        QCOMPARE(window->sdesc1->text(), "1. Downloading Files (Done)");
        QCOMPARE(window->sdesc3->text(), "3. Installing Bootloader (Done)");
        QCOMPARE(window->sdesc4->text(), "<b>4. Installation Complete (Current)</b>");
        QVERIFY(window->firstlayer->isHidden() && window->progresslayer->isHidden()
                && !window->rebootlayer->isHidden());
    }

    void failureendsonthefinalpage()
    {
        const quickstick stick;
        const QString image = makefoldertree({{"<b>%1.iso", "junk"}}) + "<b>%1.iso";
        start({"targetdrive=" + stick.target, "isofile=" + image});
        window->okbutton->click();
        QCOMPARE(window->rebootmsgtext->toPlainText(),
                 "Installation failed: " + image + " is not a disk image, or is damaged or empty.");
        QCOMPARE(window->sdesc3->text(), "3. Installing Bootloader");
        QVERIFY(!window->rebootlayer->isHidden());
    }

    void showshugecountsonceasecond()
    {
        start({});
        constexpr qint64 gigabyte = 1 << 30;
        QTRY_VERIFY((window->dlprogressupdate64(3 * gigabyte, 6 * gigabyte), window->tprogress->text() == "50%"));
        QCOMPARE(window->pdesc1->text(), "<b>Downloaded:</b> 3072 MB of 6144 MB");

        QSet<QString> shown;
        for (int count = 0; count < 100; ++count) {
            window->cpprogressupdate64(count, 100);
            shown << window->pdesc1->text();
        }
        QVERIFY(shown.size() <= 3);
    }

    void parseslanguages()
    {
        const auto parsed = [](const char *name) {
            return parselanguage(name).language + '|' + parselanguage(name).country;
        };
        QCOMPARE(parsed("pt_BR"), "pt|BR");
        QCOMPARE(parsed("de_DE.UTF-8"), "de|");
        QCOMPARE(parsed("ast_ES"), "ast|");
        const QStringList names{"other_de.qm", "stickforge_pt.qm", "stickforge_pt_BR.qm"};
        QCOMPARE(picktranslation(names, {"pt", "BR"}), "stickforge_pt_BR.qm");
        QCOMPARE(picktranslation(names, {"de", "BR"}), "stickforge_pt.qm");
    }
};

QTEST_MAIN(windowtest)
#include "window.moc"
