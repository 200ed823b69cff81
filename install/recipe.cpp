#include "install/recipe.h"

distroversion::distroversion(QString name) : release(std::move(name))
{
    const auto taketag = [this](const QString &tag) {
        const bool present = release.contains(tag);
        release.remove(tag);
        return present;
    };
    taglive = taketag("_Live");
    tagnetinstall = taketag("_NetInstall");
    taghdmedia = taketag("_HdMedia");
    tagx64 = taketag("_x64");
    versionkey = release.toLower();
}

recipe isourlrecipe(const QString &url)
{
    recipe made;
    made.image = url;
    return made;
}

recipe mirrorsearchrecipe(const QStringList &folders, qint64 minsize, qint64 maxsize, const QStringList &patterns)
{
    recipe made;
    made.image = remotesearch{folders, minsize, maxsize, anycaseall(patterns)};
    return made;
}

recipe kernelinitrdrecipe(const filesource &kernel, const filesource &initrd, const QString &kernelcmdline,
                          const QString &afterinstallnote)
{
    recipe made;
    made.kind = recipekind::kernelandinitrd;
    made.kernel = kernel;
    made.initrd = initrd;
    made.kernelcmdline = kernelcmdline;
    made.afterinstallnote = afterinstallnote;
    return made;
}

recipe diskimagerecipe(const QString &url, int minsize)
{
    recipe made;
    made.kind = recipekind::diskimage;
    made.image = url;
    made.minsize = minsize;
    return made;
}
