#include "image/bootfiles.h"
#include "image/imagemenus.h"
#include "image/kernelopts.h"
#include "services/files.h"
#include "services/volumes.h"
#include "shell/stickforge.h"

#include <QScopedValueRollback>

QString stickforge::choosekernelfile(const QString &image, const sizedfiles &members)
{
    QString kernel = saltmode ? saltkernel : likeliestkernel(members);
    pdesc1->setText(kernel.isEmpty() ? QString() : tr("Locating kernel file in %1").arg(image.toHtmlEscaped()));
    return kernel;
}

QString stickforge::chooseinitrdfile(const QString &image, const sizedfiles &members)
{
    QString initrd = likeliestinitrd(members);
    pdesc1->setText(initrd.isEmpty() ? QString() : tr("Locating initrd file in %1").arg(image.toHtmlEscaped()));
    return initrd;
}

bool stickforge::copykernelfromimage(const QString &image, const QString &dstfile, const QString &kernel)
{
    return copybootfile(image, dstfile, kernel, tr("Copying kernel file from %1"));
}

bool stickforge::copyinitrdfromimage(const QString &image, const QString &dstfile, const QString &initrd)
{
    return copybootfile(image, dstfile, initrd, tr("Copying initrd file from %1"));
}

bool stickforge::copybootfile(const QString &image, const QString &dstfile, const QString &member,
                              const QString &activity)
{
    if (member.isEmpty())
        return true;
    pdesc1->setText(activity.arg(member.toHtmlEscaped()));
    if (unpackmember(member, dstfile, image) == unpackresult::failed)
        return failtoextract(member, dstfile);
    // An image made from an earlier installation has a file of the same name.
    keepfile(dstfile);
    return !aborted;
}

QString stickforge::adjustkernelopts(const QString &options)
{
    const QString fallbacklabel = "LIVE";
    const auto unlabelled = [this] { return target.targetlabel.isEmpty() || target.targetlabel == novalue; };

    if (namesimagelabel(options) && unlabelled() && !target.targetnode.isEmpty()) {
        target.targetlabel = volumelabel(tools, target.targetnode);
        if (const QString label = imagelabelof(options); isusbinstall() && unlabelled() && !label.isEmpty()) {
            setvolumelabel(target.targetnode, label);
            // FAT refuses a long label. Any other serves as well, since the option is rewritten to match.
            if (unlabelled())
                setvolumelabel(target.targetnode, fallbacklabel);
        }
    }
    if (unlabelled() && target.rootref.contains("LABEL") && findsrootbylabel(options))
        setvolumelabel(target.targetnode, fallbacklabel);
    return rewritekernelopts(options, target.rootref, target.targetlabel);
}

configreader stickforge::readconfigsof(const QString &image, const QStringList &files)
{
    pdesc1->setText(tr("Extracting bootloader configuration"));
    const auto readmember = [this, image](const QString &member) {
        randtmpfile copy(tmpdir, "cfg");
        if (unpackmember(member, copy.fileName(), image) != unpackresult::done)
            return QStringList();
        QStringList lines = readconfiglines(copy.fileName());
        std::ignore = deletefilesync(copy);
        return lines;
    };
    configreader reader([this](const QString &options) { return adjustkernelopts(options); }, files, readmember);
    reader.preset.kernel = mainentry.kernelbootpath;
    reader.preset.initrd = mainentry.initrdbootpath;
    return reader;
}

QString stickforge::imagekernelopts(const QString &image, const QStringList &files)
{
    configreader reader = readconfigsof(image, files);
    return defaultkernelopts(reader, grub2vars);
}

bootmenu stickforge::collectbootmenus(const QString &image, const QStringList &files)
{
    configreader reader = readconfigsof(image, files);
    return mergedbootmenus(reader, grub2vars, strippedtopdir());
}

void stickforge::readbootdata(const QString &image, const imagelisting &listing)
{
    mainentry.kernelcmdline = imagekernelopts(image, listing.members.files);
    saltmode = mainentry.kernelcmdline == saltmarker;
    if (!saltmode) {
        extraentries = collectbootmenus(image, listing.members.files);
        return;
    }
    saltrootdir = findsaltroot(listing.folders);
    mainentry.kernelkeyword = "linux";
    mainentry.kernelcmdline.clear();
    mainentry.dropinitrd();
}

bool stickforge::settleentries(const QString &image, const bootpaths &present)
{
    return settlebootentries(mainentry, extraentries, present)
           || fail(tr("%1 holds nothing that can be booted from this target.").arg(image));
}

bool stickforge::wouldboot(const QString &image, const bootpaths &expected)
{
    const QScopedValueRollback keepmain(mainentry);
    const QScopedValueRollback keepextra(extraentries);
    return !aborted && settleentries(image, expected);
}
