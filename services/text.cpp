#include "services/text.h"

QRegularExpression anycase(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

patternlist anycaseall(const QStringList &patterns)
{
    patternlist expressions;
    for (const QString &pattern : patterns)
        expressions << anycase(pattern);
    return expressions;
}

QStringList allcaptures(const QRegularExpression &pattern, const QString &text)
{
    QStringList captures;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        captures << match.captured(1);
    return captures;
}

QString basenameof(const QString &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QString folderof(const QString &path)
{
    return path.left(path.lastIndexOf('/') + 1);
}

QString asoneline(QString text)
{
    static const QRegularExpression control(R"([\x00-\x08\x0a-\x1f\x7f])");
    return text.replace(control, " ");
}

QString singlequoted(const QString &text)
{
    return '\'' + QString(text).replace('\'', R"('\'')") + '\'';
}

QString formatbytesize(quint64 bytes)
{
    if (bytes < 10000)
        return QString("%1 B").arg(bytes);
    if (bytes < 10240000)
        return QString("%1 KB").arg(bytes >> 10);
    return QString("%1 MB").arg(bytes >> 20);
}
