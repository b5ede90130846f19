/*
 * Turns Qt network error codes and HTTP statuses into the Turkish sentences the client shows.
 */
#include "client/util/aghatasimetni.h"

QString AgHatasiMetni(QNetworkReply::NetworkError hata)
{
    using E = QNetworkReply::NetworkError;
    switch (hata) {
    // An empty string for NoError lets a caller test isEmpty() instead of comparing codes.
    case E::NoError:
        return {};
    case E::ConnectionRefusedError:
        return QStringLiteral("Sunucu bağlantıyı kabul etmedi.");
    case E::RemoteHostClosedError:
        return QStringLiteral("Sunucu bağlantıyı beklenmedik şekilde kapattı.");
    case E::HostNotFoundError:
        return QStringLiteral("Sunucunun adresi bulunamadı.");
    case E::TimeoutError:
    // A cancelled operation is reported with the same words as a timeout, because to a user both
    // mean the server did not answer in time.
    case E::OperationCanceledError:
        return QStringLiteral("Sunucu belirlenen süre içinde yanıt vermedi.");
    case E::SslHandshakeFailedError:
        return QStringLiteral("Sunucuyla güvenli bağlantı kurulamadı.");
    case E::TemporaryNetworkFailureError:
    case E::NetworkSessionFailedError:
    case E::BackgroundRequestNotAllowedError:
    case E::UnknownNetworkError:
        return QStringLiteral("Ağ bağlantısı kurulamadı; internet bağlantınızı kontrol ediniz.");
    case E::TooManyRedirectsError:
    case E::InsecureRedirectError:
        return QStringLiteral("Sunucu isteği geçersiz bir adrese yönlendirdi.");
    case E::ProxyConnectionRefusedError:
    case E::ProxyConnectionClosedError:
    case E::ProxyNotFoundError:
    case E::ProxyTimeoutError:
    case E::ProxyAuthenticationRequiredError:
    case E::UnknownProxyError:
        return QStringLiteral("Ara sunucuya (proxy) bağlanılamadı.");
    case E::ContentAccessDenied:
    case E::AuthenticationRequiredError:
        return QStringLiteral("Sunucu bu dosyaya erişim izni vermedi.");
    case E::ContentNotFoundError:
    case E::ContentGoneError:
        return QStringLiteral("İstenen dosya sunucuda bulunamadı.");
    case E::InternalServerError:
    case E::OperationNotImplementedError:
    case E::ServiceUnavailableError:
    case E::UnknownServerError:
        return QStringLiteral("Sunucuda bir hata oluştu; lütfen daha sonra tekrar deneyiniz.");
    case E::ContentOperationNotPermittedError:
    case E::ContentReSendError:
    case E::ContentConflictError:
    case E::UnknownContentError:
    case E::ProtocolUnknownError:
    case E::ProtocolInvalidOperationError:
    case E::ProtocolFailure:
        return QStringLiteral("Sunucunun yanıtı anlaşılamadı.");
    }
    // Any enumerator not named in the switch, such as one a newer Qt adds, falls through to this
    // generic sentence.
    return QStringLiteral("Bilinmeyen bir ağ hatası oluştu.");
}

QString HttpDurumMetni(int durum)
{
    // The status is inserted as a decimal number; for example, 404 yields "(HTTP 404)".
    return QStringLiteral("Sunucu beklenmeyen bir yanıt verdi (HTTP %1).").arg(durum);
}
