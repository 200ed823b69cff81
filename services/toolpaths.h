#pragma once

#include <QString>

struct toolpaths {
    QString sevenzippath;
    QString fdiskpath;
    QString sfdiskpath; // empty when absent
    QString dfpath;
    QString blkidpath;
    QString volidpath; // empty when absent; blkid serves then
    QString syslinuxpath;
    QString extlinuxpath;
    QString mke2fspath;
    QString mlabelpath;
    QString e2labelpath;
};
