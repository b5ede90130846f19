#pragma once

#include "protocol/tacilisekran.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <optional>

class MethodRegistry;

namespace promomethods {

enum class BannerYeri { UstSag = 1, Serit = 2, Alt = 3 };

inline constexpr auto KayanYaziAnahtari = "kayanyazi";

QString KayanYaziGetir(const QSqlDatabase &db);
QByteArray BannerResimVer(const QSqlDatabase &db, BannerYeri yer); // empty when there is none
int AcilisReklamAdet(const QSqlDatabase &db);

// The advertisement at the zero-based position sira, its JPEG as hexadecimal text; none when
// the position is outside the list.
std::optional<TAcilisEkran> AcilisREklamVer(const QSqlDatabase &db, int sira);

void AddHandlers(MethodRegistry &registry);

} // namespace promomethods
