#pragma once

#include <QStringList>
#include <QTranslator>

struct languagecode {
    QString language;
    QString country; // may be empty
};

// Takes "de" or "pt_BR"; an empty name stands for the system's locale.
languagecode parselanguage(const QString &name);
// Among the translation files beside the program, the one that fits best; empty when there are none.
QString picktranslation(const QStringList &names, const languagecode &code);

// Translates the application, and lays it out in the language's direction, for as long as it lives.
class translators
{
public:
    explicit translators(const languagecode &code);

private:
    QTranslator besideprogram; // any file will do here, which is how a custom catalogue gets loaded
    QTranslator bylanguage;
};
