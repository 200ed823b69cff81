#include "image/pathlist.h"
#include "services/files.h"
#include "shell/stickforge.h"

// A rescue image boots from its own boot tree, and then looks for the whole image file beside a marker.
bool stickforge::unpackrescueiso(const QString &image, const imagelisting &listing)
{
    mainentry.kernelbootpath = '/' + choosekernelfile(image, listing.members);
    mainentry.initrdbootpath = '/' + chooseinitrdfile(image, listing.members);
    mainentry.kernelcmdline = imagekernelopts(image, listing.members.files);
    for (const bootentry &entry : collectbootmenus(image, listing.members.files).entries()) {
        if (!entry.options.isEmpty())
            extraentries.append(entry);
    }

    imagelisting tree = allowedontarget(listing).filtered(
        [](const QString &path) { return path.startsWith("boot", Qt::CaseInsensitive); });
    tree.folders << "rescue";

    const QString marker = target.targetmount + "liveusb";
    const QString copyname = "rescue/rescue.iso";
    const QString copy = target.targetmount + copyname;
    const auto writemarker = [&] { return replacefile(marker, {}) || failtowrite(marker); };
    const auto copyimage = [&] {
        pdesc1->setText(QString("Copying %1 to %2").arg(image, copy).toHtmlEscaped());
        return copywithprogress(image, copy) || failtocopy(image, copy);
    };
    if (crosseslink(target.targetmount, copyname))
        return failtocopy(image, copy);

    // There is no skfinit to fall back to.
    const bool initrdrefused = !isusbinstall() && belongstohost(mainentry.initrdbootpath.mid(1));
    pathlist written;
    return wouldboot(image, initrdrefused ? bootpaths() : bootpathsof(tree.members.files, target)) && claimtarget()
           && unpacktree(image, tree, written, {marker, copy}) && placerescuefile(marker, written, writemarker)
           && placerescuefile(copy, written, copyimage)
           && settleentries(image, bootpathsof(namesontarget(tree, written), target));
}

bool stickforge::placerescuefile(const QString &path, pathlist &written, const std::function<bool()> &write)
{
    // Only a file that was not there before is ours to remove.
    if (pathistaken(path))
        return !makewayfor(path) || write();
    return (written.add(path) || failtowrite(written.filename())) && write();
}
