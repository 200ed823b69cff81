#pragma once

#include <QSet>
#include <QStringList>

#include <optional>

// Two parallel lists.
struct sizedfiles {
    QStringList files;
    QList<quint64> sizes;

    void append(const QString &file, quint64 size);
};

// Paths are relative to the image's root, as 7z prints them, in its order.
struct imagelisting {
    sizedfiles members;
    QStringList folders;
    QSet<QString> links; // the members that are symbolic links

    // Only what passes the test.
    [[nodiscard]] imagelisting filtered(const std::function<bool(const QString &)> &wanted) const;
};

// Takes the output of "7z l -slt".
imagelisting parseimagelisting(const QString &output);

// The first path that would lead out of the folder it is unpacked in.
std::optional<QString> findescapingpath(const imagelisting &listing);

bool isrescueimage(const imagelisting &listing);
// The member that is the real image when the listed one only wraps it; otherwise empty.
QString findwrappedimage(const imagelisting &listing, quint64 imagesize);
