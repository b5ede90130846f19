#pragma once

#include <QNetworkReply>
#include <QString>

// Why a web request failed, as one Turkish sentence a dealer understands; the caller says
// what failed. Empty for NoError. Qt's own texts are English and name protocol details.
QString AgHatasiMetni(QNetworkReply::NetworkError hata);

// The same for an answer that arrived with an HTTP status outside 200-299 but no reply error.
QString HttpDurumMetni(int durum);
