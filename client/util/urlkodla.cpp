#include "client/util/urlkodla.h"

#include <QUrl>

QString UrlKodla(const QString &url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    if (parsed.isValid())
        return QString::fromLatin1(parsed.toEncoded());
    // Text QUrl cannot take apart is still sent, escaped character by character.
    return QString::fromLatin1(QUrl::toPercentEncoding(url, ":/?#[]@!$&'()*+,;=%"));
}
