#pragma once

class MethodRegistry;

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

namespace promomethods {

enum class BannerYeri { UstSag = 1, Serit = 2, Alt = 3 };

inline constexpr auto KayanYaziAnahtari = "kayanyazi";

QString KayanYaziGetir(const QSqlDatabase &db);
QByteArray BannerResimVer(const QSqlDatabase &db, BannerYeri yer); // empty when there is none
int AcilisReklamAdet(const QSqlDatabase &db);

void AddHandlers(MethodRegistry &registry);

} // namespace promomethods
