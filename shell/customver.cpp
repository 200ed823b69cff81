#include "shell/customver.h"

namespace {

constexpr int slotcount = 9;
constexpr int versionsperslot = 9;

QString translated(const QString &key)
{
    return customver::tr(key.toUtf8().constData());
}

// In the key of a slot, "#" stands for the slot's digit.
QString slotkey(QString key, int slot)
{
    return key.replace('#', QString::number(slot));
}

QString slottext(const QString &key, int slot)
{
    return translated(slotkey(key, slot));
}

const QString namekey = "Distro Name #";
const QString descriptionkey =
    "<b>Homepage:</b> <a href=\"http://distro#.example/\">http://distro#.example</a><br/><b>Description:</b> This "
    "distro # is unique and great in these ways.<br/><b>Install Notes:</b> You will have to do this to install this "
    "distribution #.";
const QString addresskey = "http://download.distro#.example/distro-release-%1/distro-architecture%2.iso";

distroentry slotentry(int slot)
{
    distroinfolist info{slottext("default-distro#version-1.0", slot), slottext(descriptionkey, slot),
                        slottext("distro#version-1.0", slot)};
    for (int version = 1; version <= versionsperslot; ++version) {
        for (const char *tags : {"", "_x64", "_Live", "_Live_x64"})
            info << slottext("someotherversion#-" + QString::number(version) + tags, slot);
    }
    return {slottext(namekey, slot), info};
}

// A real address may lack either placeholder, and "%2F" or "%20" in it is an escape, not the architecture.
QString filladdress(const QString &address, const QString &versionkey, const QString &archword)
{
    static const QRegularExpression placeholder("%(1|2(?![0Ff]))");
    QString filled;
    qsizetype position = 0;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(address)) {
        filled += address.mid(position, match.capturedStart() - position);
        filled += match.captured() == "%1" ? versionkey : archword;
        position = match.capturedEnd();
    }
    return filled + address.mid(position);
}

} // namespace

bool iscustombuild()
{
    return translated("iscustomver-no") == "iscustomver-yes";
}

std::optional<QString> customwindowtitle()
{
    const QString key = "Custom Stickforge Build";
    const QString title = translated(key);
    return title == key ? std::nullopt : std::optional(title);
}

QList<distroentry> customcatalogue()
{
    QList<distroentry> entries{slotentry(1)};
    for (int slot = 2; slot <= slotcount; ++slot) {
        if (const distroentry entry = slotentry(slot); !entry.name.isEmpty() && entry.name != slotkey(namekey, slot))
            entries << entry;
    }
    return entries;
}

std::optional<recipe> customrecipe(const QString &name, const distroversion &version)
{
    const QString archkey = version.archword("amd64", "i386");
    const QString archword = translated(archkey).isEmpty() ? archkey : translated(archkey);
    for (int slot = 1; slot <= slotcount; ++slot) {
        if (name != slottext(namekey, slot))
            continue;
        const QString url = filladdress(slottext(addresskey, slot), version.versionkey, archword);
        return slottext("distro#format-iso", slot).contains("img") ? diskimagerecipe(url) : isourlrecipe(url);
    }
    return std::nullopt;
}
