#pragma once

#include <QStringList>

bool runsasroot();
// Starts the program again through a graphical su tool. False when there is none.
[[nodiscard]] bool relaunchasroot(const QStringList &arguments);
