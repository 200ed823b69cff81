#pragma once

#include <QList>

// One row of the built-in catalogue. The description and the notes are translatable rich text.
struct distribution {
    const char *name;
    const char *homepage;
    const char *defaultversion;
    const char *versions; // separated by blanks
    const char *description;
    const char *installnotes; // may be null
};

extern const QList<distribution> distributions;
