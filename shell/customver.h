#pragma once

#include "install/recipe.h"
#include "shell/catalogue.h"

#include <QObject>

// A translation file that translates this context replaces the catalogue with one of its own. None of ours does.
class customver : public QObject
{
    Q_OBJECT
};

bool iscustombuild();
std::optional<QString> customwindowtitle();
QList<distroentry> customcatalogue();
std::optional<recipe> customrecipe(const QString &name, const distroversion &version);
