#pragma once

#include <QObject>

// The translation context of the texts that are shown before there is a window.
class uninstaller : public QObject
{
    Q_OBJECT
};

void performuninstall();
