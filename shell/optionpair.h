#pragma once

#include <QStringList>

struct optionpair {
    QString key;
    QString value;

    [[nodiscard]] bool is(const char *word) const { return key.contains(word, Qt::CaseInsensitive); }
    [[nodiscard]] bool says(const char *word) const { return value.contains(word, Qt::CaseInsensitive); }
};

// One pair for each argument with exactly one "=".
QList<optionpair> parseoptions(const QStringList &arguments);
// The first pair whose key holds the word, or an empty one.
optionpair firstoption(const QList<optionpair> &options, const char *word);
