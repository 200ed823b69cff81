#pragma once

#include <QStringList>

// The default version, the description in rich text, and then the versions.
using distroinfolist = QStringList;

struct distroentry {
    QString name;
    distroinfolist info;

    [[nodiscard]] QString defaultversion() const { return info.value(0); }
    [[nodiscard]] QString description() const { return info.value(1); }
    // Without the places that a custom catalogue has left unused.
    [[nodiscard]] QStringList versions() const;
};

QString placeholdername();
// The placeholder, then the distributions. Their names and versions select the recipes and are never translated.
QList<distroentry> builtincatalogue();
