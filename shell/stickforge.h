#pragma once

#include "bootloader/grubentries.h"
#include "image/configreader.h"
#include "image/layout.h"
#include "install/recipe.h"
#include "services/toolpaths.h"
#include "shell/optionpair.h"
#include "ui_stickforge.h"

#include <QWidget>

class pathlist;

// A skipped member was declined, refused, or given up for lack of space: it is missing, but nothing has failed.
enum class unpackresult { done, skipped, failed };

// The one window, which owns all state and conducts the installation.
//
// A step of the installation returns false to end it. Unless the user has aborted or a download has failed, it has
// then left its reason with fail(), and doinstallation() reports that once everything has been tidied away.
class stickforge : public QWidget, public Ui::stickforgeui
{
    Q_OBJECT

public:
    explicit stickforge(QWidget *parent = nullptr);

    // ---- state

    toolpaths tools;
    QString tmpdir; // ends in "/"

    bool noextraction = false;
    bool exitwhendone = false;
    bool stopafterdownload = false;
    bool replaceall = false;
    bool ignorefullspace = false;

    installtarget target;
    int persistencesize = 0; // MB
    QString chosendistro;
    QString chosenversion;
    bool listsymlinkstoo = false;
    QStringList oldbootfiles; // to be removed as soon as there is something to put in their place
    QSet<QString> keptfiles;  // never replaced; canonical paths

    bool striptopdir = false;
    QString topdirprefix;
    bool hassyslinuxcfg = false;
    QStringList imagesyslinuxcfgs;
    bool saltmode = false;
    QString saltrootdir;
    grub2variables grub2vars;
    mainbootentry mainentry;
    bootmenu extraentries;
    QString afterinstallnote;

    QString currentmark;
    QString donemark;
    QStringList steptitles;
    bool okpressed = false;
    bool aborted = false;
    bool fetchfailed = false;
    QString failurereason;

    // ---- shell

    // True when the installation is to start at once.
    bool initwindow(const QList<optionpair> &options);
    void fillcatalogue();
    void locatetools();
    bool applyoptions(const QList<optionpair> &options, bool &showmanualmode);
    void hidedistrochoice();
    void hidemanualmode();
    void widenforlongtexts();

    void filldrivecombo();
    QString askforfile(const QString &title, const QString &filter);
    QString optionsfromconfig(const QString &path);
    [[nodiscard]] bool checktarget();
    [[nodiscard]] bool checksource();

    static void switchwidget(QWidget *widget, bool on);
    void showprogresspage();
    void markcurrentstep(int step);
    void showtransfer(const QString &activity, const QString &source, const QString &destination,
                      const QString &counter);
    void showcount(int &lastsecond, const QString &counter, qint64 done, qint64 total);
    void cleardetails();
    void showfinalpage(const QString &message, const char *exitstatus);
    [[noreturn]] static void endprocess(const char *exitstatus = nullptr);

    // ---- install

    void doinstallation();
    [[nodiscard]] bool resolveharddisk();
    [[nodiscard]] bool resolveusbdrive();
    [[nodiscard]] bool preparetarget();
    [[nodiscard]] bool claimtarget();
    [[nodiscard]] bool fetchbootfiles(const QString &isotempfile);
    [[nodiscard]] bool runinstallrecipe(const QString &isotempfile);
    [[nodiscard]] bool placebootfile(const QString &source, const QString &destination);
    [[nodiscard]] bool fetchbootfile(const filesource &source, const QString &destination,
                                     int minsize = minimumdownload);
    [[nodiscard]] bool placememdisk();
    void removeleftovers() const;
    [[nodiscard]] bool isusbinstall() const;
    [[nodiscard]] bool fail(const QString &reason);
    [[nodiscard]] bool failtowrite(const QString &path);
    [[nodiscard]] bool failtocopy(const QString &source, const QString &destination);
    [[nodiscard]] bool removeorfail(const QString &path);
    void reportinstallfailure(const QString &reason);
    void reportfailure(const QString &message, const char *exitstatus);

    // ---- image

    [[nodiscard]] std::optional<imagelisting> readimagelisting(const QString &image);
    [[nodiscard]] unpackresult unpackmember(const QString &member, const QString &dstfile, const QString &image,
                                            bool islink = false);
    [[nodiscard]] bool unpackmembers(const QString &image, const QString &dstdir, const imagelisting &listing,
                                     const QStringList &outnames, pathlist &written);
    [[nodiscard]] bool makewayfor(const QString &dstfile);
    [[nodiscard]] bool failtoextract(const QString &member, const QString &dstfile);

    QString choosekernelfile(const QString &image, const sizedfiles &members);
    QString chooseinitrdfile(const QString &image, const sizedfiles &members);
    [[nodiscard]] bool copykernelfromimage(const QString &image, const QString &dstfile, const QString &kernel);
    [[nodiscard]] bool copyinitrdfromimage(const QString &image, const QString &dstfile, const QString &initrd);
    [[nodiscard]] bool copybootfile(const QString &image, const QString &dstfile, const QString &member,
                                    const QString &activity);
    QString adjustkernelopts(const QString &options);
    configreader readconfigsof(const QString &image, const QStringList &files);
    QString imagekernelopts(const QString &image, const QStringList &files);
    bootmenu collectbootmenus(const QString &image, const QStringList &files);

    [[nodiscard]] bool unpackisototarget(const QString &image, int wrappers = 0);
    [[nodiscard]] bool unwrapimage(const QString &image, const QString &member, int wrappers);
    [[nodiscard]] bool unpackwholeimage(const QString &image, const imagelisting &listing);
    [[nodiscard]] bool unpackwithnewmenu(const QString &image, const imagelisting &listing, const imagelisting &tree);
    [[nodiscard]] bool unpackrescueiso(const QString &image, const imagelisting &listing);
    [[nodiscard]] QString strippedtopdir() const;
    [[nodiscard]] imagelisting allowedontarget(const imagelisting &listing) const;
    void readbootdata(const QString &image, const imagelisting &listing);
    [[nodiscard]] bool removeoldsyslinuxcfgs();
    [[nodiscard]] bool createlist(pathlist &list, const QString &name, const QStringList &possiblepaths);
    [[nodiscard]] bool unpacktree(const QString &image, const imagelisting &tree, pathlist &written,
                                  const QStringList &furtherfiles = {});
    [[nodiscard]] bool placerescuefile(const QString &path, pathlist &written, const std::function<bool()> &write);
    [[nodiscard]] QStringList namesontarget(const imagelisting &tree, const pathlist &written) const;
    [[nodiscard]] bool settleentries(const QString &image, const bootpaths &present);
    [[nodiscard]] bool wouldboot(const QString &image, const bootpaths &expected);

    // ---- net

    [[nodiscard]] bool fetchfile(const QString &url, const QString &path, int minsize);
    void reportdownloadfailure(const QString &url);
    QString addressof(const filesource &source);
    QString searchnetfolders(const remotesearch &search);
    searchhit searchnetfolder(const QString &folderurl, const remotesearch &search);

    // ---- bootloader

    [[nodiscard]] bool setupbootloader();
    [[nodiscard]] bool setupusbbootloader();
    [[nodiscard]] bool writeinstaller(const QString &resource, const QString &path);
    [[nodiscard]] bool runinstaller();
    [[nodiscard]] bool makediskbootable();
    [[nodiscard]] bool adaptimagemenu(const QString &cfg);
    [[nodiscard]] bool writesyslinuxmenu();
    [[nodiscard]] bool writemenumodules(const QString &folder);

    [[nodiscard]] bool checkhostgrub();
    [[nodiscard]] bool configureharddiskgrub();
    [[nodiscard]] bool addgrub2entry();
    [[nodiscard]] bool addentriesto(grubkind kind);

    [[nodiscard]] bool completeinstall();
    [[nodiscard]] bool createpersistencefile();

    // ---- services

    static QString findtoolpath(const QString &tool, const QString &modetext, const QString &package);
    [[nodiscard]] QStringList findtargetdrives() const;
    [[nodiscard]] QStringList targetdrivelist() const;
    void setvolumelabel(const QString &node, const QString &label);

    void keepfile(const QString &path);
    [[nodiscard]] bool confirmoverwrite(const QString &path);
    [[nodiscard]] bool askoverwrite(const QString &path);
    [[nodiscard]] bool writeresourcefile(const QString &resource, const QString &path);
    QString writeresourcetotmp(const QString &resource, const QString &extension);

    [[nodiscard]] bool copywithprogress(const QString &source, const QString &destination);
    // True when the user has chosen to abort.
    bool freespaceguard(const QString &folder);
    bool askonfullspace(const QString &folder);

private slots:
    void on_distroselect_currentIndexChanged(int distroselectIndex);
    void on_typeselect_currentIndexChanged(int typeselectIndex);
    void on_dverselect_currentIndexChanged();
    void on_diskimagetypeselect_currentIndexChanged();
    void on_FloppyFileSelector_clicked();
    void on_KernelFileSelector_clicked();
    void on_InitrdFileSelector_clicked();
    void on_CfgFileSelector_clicked();
    void on_cancelbutton_clicked();
    void on_fexitbutton_clicked();

public slots:
    void dlprogressupdate(int dlbytes, int maxbytes);
    void dlprogressupdate64(qint64 dlbytes, qint64 maxbytes);
    void cpprogressupdate64(qint64 dlbytes, qint64 maxbytes);
    void on_okbutton_clicked();
    void killApplication();
};
