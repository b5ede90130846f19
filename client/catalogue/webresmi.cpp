/*
 * Fetches an item's picture with one blocking GET, allowing 15 seconds each to connect and to
 * read, and returns the body or empty bytes.
 */
#include "client/catalogue/webresmi.h"

#include "client/util/httpgetir.h"

namespace {

constexpr int BeklemeSuresiMs = 15000;

} // namespace

QByteArray GosterYeni(const QString &webSitesi, int stokno)
{
    HttpIstegi istek;
    // The site text is joined as is, so it must already end with "/".
    istek.adres = QUrl(webSitesi + QStringLiteral("resimgoster.ashx?id=") + QString::number(stokno));
    istek.baglanmaSuresiMs = BeklemeSuresiMs;
    istek.okumaSuresiMs = BeklemeSuresiMs;
    const HttpCevabi cevap = HttpGetir(istek);
    return cevap.basarili ? cevap.govde : QByteArray();
}
