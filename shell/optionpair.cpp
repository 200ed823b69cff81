#include "shell/optionpair.h"

QList<optionpair> parseoptions(const QStringList &arguments)
{
    QList<optionpair> options;
    for (const QString &argument : arguments) {
        if (const QStringList sides = argument.split('='); sides.size() == 2)
            options.append({sides[0].simplified(), sides[1].simplified()});
    }
    return options;
}

optionpair firstoption(const QList<optionpair> &options, const char *word)
{
    const auto found = std::ranges::find_if(options, [&](const optionpair &option) { return option.is(word); });
    return found == options.end() ? optionpair() : *found;
}
