#include "net/download.h"
#include "services/files.h"
#include "shell/stickforge.h"

#include <QFileInfo>

bool stickforge::fetchfile(const QString &url, const QString &path, int minsize)
{
    QFile file(isusbinstall() ? makerandname(tmpdir, "tmp") : path);
    if (url.isEmpty() || !deletefilesync(path) || !createexclusively(file)) {
        reportdownloadfailure(url);
        return false;
    }

    const auto requesting = [&](const QString &current) {
        showtransfer(tr("Downloading files, please wait..."), current, path, tr("<b>Downloaded:</b> 0 bytes"));
    };
    const downloadresult result =
        downloadtofile(url, file, {requesting, std::bind_front(&stickforge::dlprogressupdate64, this)});
    file.close();

    const bool arrived = result.complete && (renameover(file.fileName(), path) || copyfile(file.fileName(), path));
    if (!arrived || file.fileName() != path)
        file.remove();
    if (!arrived || QFileInfo(path).size() < minsize) {
        reportdownloadfailure(result.url);
        return false;
    }

    cleardetails();
    if (stopafterdownload)
        endprocess("downloadcomplete");
    return true;
}

void stickforge::reportdownloadfailure(const QString &url)
{
    fetchfailed = true;
    reportfailure(tr("Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly "
                     "and supply it via the diskimage option.")
                      .arg(chosendistro, chosenversion, url),
                  "downloadfailed");
}

QString stickforge::addressof(const filesource &source)
{
    const auto *search = std::get_if<remotesearch>(&source);
    return search != nullptr ? searchnetfolders(*search) : std::get<QString>(source);
}

QString stickforge::searchnetfolders(const remotesearch &search)
{
    searchhit best;
    for (const QString &folder : search.folders) {
        const searchhit hit = searchnetfolder(folder, search);
        if (hit.score == search.filters.size())
            return hit.name;
        if (hit.score > best.score)
            best = hit;
    }
    return best.name;
}

searchhit stickforge::searchnetfolder(const QString &folderurl, const remotesearch &search)
{
    const QString folder = withtrailingslash(folderurl);
    pdesc1->setText(tr("Searching in <a href=\"%1\">%1</a>").arg(folder.toHtmlEscaped()));
    const searchhit hit =
        bestmatchbyfilters(listremotenames(folder, search.minsize, search.maxsize, listsymlinkstoo), search.filters);
    const QString url = addressofname(folder, hit.name);
    const QString place = url.startsWith(folder) ? folder : serverof(url);
    pdesc2->setText(
        tr("%1/%2 matches in <a href=\"%3\">%3</a>")
            .arg(QString::number(hit.score), QString::number(search.filters.size()), place.toHtmlEscaped()));
    return {url, hit.score};
}
