#include "image/listing.h"

#include "services/text.h"

namespace {

constexpr qsizetype mostfilesinwrapper = 9;
constexpr quint64 smallestwrapper = 13;

struct listingrecord {
    QString path;
    quint64 size = 0;
    bool isfolder = false;
    bool islink = false;
};

// Which fields a record has, and in which order, depends on the format of the image.
void readfield(listingrecord &record, QStringView name, QStringView value)
{
    if (name == u"Size") {
        record.size = value.trimmed().toULongLong();
    } else if (name == u"Folder") {
        record.isfolder = value == u"+" || value == u"1";
    } else if (name == u"Symbolic Link") {
        record.islink |= !value.isEmpty();
    } else if (name == u"Attributes" || name == u"Mode") {
        record.isfolder |= value.startsWith(u'D');
        record.islink |= value.mid(value.lastIndexOf(u' ') + 1).startsWith(u'l');
    }
}

QList<listingrecord> readrecords(QStringView output)
{
    constexpr QStringView separator = u" = ";
    QList<listingrecord> records;
    // Above this rule 7z describes the image itself.
    const qsizetype rule = output.indexOf(u"\n----------\n");
    if (rule < 0)
        return records;

    for (const QStringView line : output.mid(rule).tokenize(u'\n')) {
        const qsizetype split = line.indexOf(separator);
        if (split < 0)
            continue;
        const QStringView name = line.left(split);
        const QStringView value = line.mid(split + separator.size());
        if (name == u"Path")
            records.append({value.toString()});
        else if (!records.isEmpty())
            readfield(records.last(), name, value);
    }
    return records;
}

} // namespace

void sizedfiles::append(const QString &file, quint64 size)
{
    files << file;
    sizes << size;
}

imagelisting imagelisting::filtered(const std::function<bool(const QString &)> &wanted) const
{
    imagelisting part{{}, {}, links};
    for (qsizetype index = 0; index < members.files.size(); ++index) {
        if (wanted(members.files[index]))
            part.members.append(members.files[index], members.sizes[index]);
    }
    std::ranges::copy_if(folders, std::back_inserter(part.folders), wanted);
    return part;
}

imagelisting parseimagelisting(const QString &output)
{
    imagelisting listing;
    for (const listingrecord &record : readrecords(output)) {
        // The pseudo-folder in which 7z shows the boot images of a CD.
        if (record.path.startsWith("[BOOT]"))
            continue;
        if (record.isfolder) {
            listing.folders << record.path;
            continue;
        }
        listing.members.append(record.path, record.size);
        if (record.islink)
            listing.links << record.path;
    }
    return listing;
}

std::optional<QString> findescapingpath(const imagelisting &listing)
{
    for (const QString &path : listing.members.files + listing.folders) {
        if (path.startsWith('/') || path.split('/').contains(".."))
            return path;
    }
    return std::nullopt;
}

bool isrescueimage(const imagelisting &listing)
{
    return listing.members.files.contains("rescue/KRD.VERSION", Qt::CaseInsensitive);
}

QString findwrappedimage(const imagelisting &listing, quint64 imagesize)
{
    const QStringList &files = listing.members.files;
    if (files.size() == 1)
        return files.first();
    if (files.size() > mostfilesinwrapper || imagesize < smallestwrapper || isrescueimage(listing))
        return {};

    static const QRegularExpression isoname = anycase(".*.iso");
    const qsizetype index = files.indexOf(isoname);
    return index >= 0 && listing.members.sizes[index] > imagesize / 4 * 3 ? files[index] : QString();
}
