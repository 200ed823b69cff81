#include "image/pathlist.h"
#include "services/externalcommand.h"
#include "services/files.h"
#include "shell/stickforge.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>

namespace {

constexpr int displaymilliseconds = 100;

// "-spd" turns wildcards off and "--" switches and list files, for the image and the member alike.
const QString listcommand = "-bd -slt -spd l -- %1";
// Run inside the output folder: in the argument of "-o", 7z would replace a "*".
const QString extractcommand = "-bd  -aos -spd -o. e -- %1 %2";

QString quotedimage(const QString &image)
{
    return quotearg(QFileInfo(image).absoluteFilePath());
}

// 7z exits with 0 also when it has found no such member.
bool isextracted(const QString &path, bool islink)
{
    const QFileInfo file(path);
    if (!islink)
        return file.isFile() && !file.isSymLink();
    // It bends an absolute link into the output folder, which is about to go.
    std::error_code notalink;
    return std::filesystem::read_symlink(file.filesystemFilePath(), notalink).is_relative() && !notalink;
}

} // namespace

std::optional<imagelisting> stickforge::readimagelisting(const QString &image)
{
    // Given a folder, 7z would list every archive in it.
    if (QFileInfo(image).isDir())
        return std::nullopt;
    const externalcommand sevenzip = runcmdcapture(tools.sevenzippath, listcommand.arg(quotedimage(image)));
    imagelisting listing = parseimagelisting(sevenzip.output);
    if (!sevenzip.succeeded() || listing.members.files.isEmpty())
        return std::nullopt;
    return listing;
}

bool stickforge::makewayfor(const QString &dstfile)
{
    // On the hard disk whatever is there belongs to the running system, and the uninstall could not bring it back.
    return !pathistaken(dstfile) || (isusbinstall() && askoverwrite(dstfile));
}

unpackresult stickforge::unpackmember(const QString &member, const QString &dstfile, const QString &image, bool islink)
{
    if (aborted)
        return unpackresult::failed;
    if (!isusbinstall() && isgrubpath(member))
        return unpackresult::skipped;
    // A link may turn out impossible, so nothing makes way for one before it exists.
    if (!islink && !makewayfor(dstfile))
        return unpackresult::skipped;

    // 7z writes the member under its own name, which in the destination's folder may be another file's.
    const QString folder = QFileInfo(dstfile).absolutePath();
    const QTemporaryDir privatefolder(folder + "/.skfXXXXXX");
    const QString extracted = privatefolder.path() + '/' + basenameof(member);
    const QString arguments = extractcommand.arg(quotedimage(image), quotearg(member));
    const bool placed =
        privatefolder.isValid() && runcmdcapture(tools.sevenzippath, arguments, privatefolder.path()).succeeded()
        && isextracted(extracted, islink) && (!islink || makewayfor(dstfile)) && renameover(extracted, dstfile);

    // While a part of the member still takes up the last of the room.
    const bool lackofspace = !placed && isoutofspace(folder);
    freespaceguard(folder);
    if (placed)
        return unpackresult::done;
    return !aborted && (islink || lackofspace) ? unpackresult::skipped : unpackresult::failed;
}

bool stickforge::failtoextract(const QString &member, const QString &dstfile)
{
    return fail(tr("%1 could not be extracted to %2.").arg(member, dstfile));
}

bool stickforge::unpackmembers(const QString &image, const QString &dstdir, const imagelisting &listing,
                               const QStringList &outnames, pathlist &written)
{
    const sizedfiles &members = listing.members;
    const auto count = static_cast<int>(members.files.size());
    tprogress->setRange(0, count);
    tprogress->setValue(0);
    pdesc5->setText(tr("Extracting files, please wait..."));
    pdesc4->setText(tr("<b>Archive:</b> %1").arg(image.toHtmlEscaped()));
    pdesc3->setText(tr("<b>Source:</b>"));
    pdesc2->setText(tr("<b>Destination:</b>"));
    pdesc1->setText(tr("<b>Extracted:</b> 0 of %1 files").arg(count));

    // Laying out the labels for every small file would hold up the extraction.
    int index = 0;
    QTimer display;
    display.callOnTimeout([&] {
        pdesc3->setText(tr("<b>Source:</b> %1 (%2)")
                            .arg(members.files[index].toHtmlEscaped(), formatbytesize(members.sizes[index])));
        pdesc2->setText(tr("<b>Destination:</b> %1%2").arg(dstdir.toHtmlEscaped(), outnames[index].toHtmlEscaped()));
        pdesc1->setText(tr("<b>Extracted:</b> %1 of %2 files").arg(index).arg(count));
        tprogress->setValue(index);
    });
    display.start(displaymilliseconds);

    for (; index < count && !aborted; ++index) {
        const QString &member = members.files[index];
        const QString &outname = outnames[index];
        const unpackresult result = crosseslink(dstdir, outname)
                                        ? unpackresult::failed
                                        : unpackmember(member, dstdir + outname, image, listing.links.contains(member));
        if (result == unpackresult::failed)
            return failtoextract(member, dstdir + outname);
        if (result == unpackresult::done && !written.add(outname))
            return failtowrite(written.filename());
    }
    cleardetails();
    return !aborted;
}
