/*
 * Seeds an empty database with a reproducible demo data set and binds client computers to demo
 * users. Fill runs every Fill step inside one Transaction, so a failure anywhere leaves no partial
 * data. It passes one DemoRandom with a fixed seed to the steps that need chance, so the generated
 * values depend on the order of the steps and of the draws inside them. FillItems writes the
 * resimler pictures before the items that point at them, and FillOrders copies columns from
 * stoklar, so it must follow FillItems. BindComputer replaces an earlier binding of the same
 * computer id in its own transaction.
 */
#include "appserver/demo/demodata.h"

#include "appserver/auth/passwordhash.h"
#include "appserver/db/dberror.h"
#include "appserver/db/query.h"
#include "appserver/db/searchkey.h"
#include "appserver/db/transaction.h"
#include "appserver/demo/demopictures.h"
#include "appserver/demo/demorandom.h"
#include "appserver/methods/promomethods.h"

#include <QDateTime>
#include <QSqlError>
#include <QStringList>

namespace demodata {
namespace {

// Customers get numbers 1 to CustomerCount; with 20 first names in FirmFirst, numbers 1 to 20 end
// in A.Ş. and 21 to 40 in Ltd. Şti.
constexpr int CustomerCount = 40;
constexpr int PicturesPerPart = 2; // pictures of a part kind, told apart by colour and angle

// Three salespersons, stored as saticilar rows 1 to 3 by FillFirm; customers are spread over them
// by (carino - 1) % 3 + 1.
const QStringList Salespersons = {"Kerem Yalınay", "Sevda Orhuner", "Bora Tezcanlı"};
const QStringList FirmFirst = {"Akdere", "Bayrakçı", "Cevizli", "Doruk", "Erdemir", "Fırat", "Gökova", "Hisar",
                               "Ilgaz", "Karaca", "Lale", "Meriç", "Nazilli", "Olgun", "Pınar", "Sarıkaya",
                               "Tekin", "Uludere", "Yavuz", "Zeytinli"};
const QStringList FirmSecond = {"Otomotiv", "Oto Yedek Parça", "Motorlu Araçlar"};
const QStringList Cities = {"İstanbul", "Ankara", "İzmir", "Bursa", "Konya", "Kayseri", "Eskişehir", "Samsun"};
const QStringList Brands = {"Tervola", "Marsek", "Dorvin", "Kaltex", "Ruvena", "Sonmar", "Pelkan", "Vigorta",
                            "Astrel", "Norvik"};
const QStringList Models = {"Tarsa 1.6", "Velda 2.0 TDI", "Korin 1.4", "Mistral 1.5 dCi", "Aruna 1.3 CDTI",
                            "Pegaso 2.2", "Lumo 1.2", "Boreal 1.9 D", "Serin 1.6 16V", "Kadena 2.5"};
using demopictures::Product;
// One kind of spare part: name becomes the item's digeradi and the start of its adi, group becomes
// its anagrup, and picture picks the drawing for its resimler entries.
struct PartKind
{
    const char *name;
    const char *group;
    Product picture;
};
// 26 kinds. An item's position in this list also sets its picture numbers and its dpkod, so
// reordering or inserting entries changes the generated items.
const QList<PartKind> Parts = {
    {"FREN BALATASI ÖN", "FREN", Product::BrakePads}, {"FREN BALATASI ARKA", "FREN", Product::BrakePads},
    {"FREN DİSKİ ÖN", "FREN", Product::BrakeDisc}, {"FREN KALİPERİ", "FREN", Product::BrakeCaliper},
    {"YAĞ FİLTRESİ", "FİLTRE", Product::OilFilter}, {"HAVA FİLTRESİ", "FİLTRE", Product::AirFilter},
    {"POLEN FİLTRESİ", "FİLTRE", Product::CabinFilter}, {"YAKIT FİLTRESİ", "FİLTRE", Product::FuelFilter},
    {"AMORTİSÖR ÖN", "SÜSPANSİYON", Product::FrontShock}, {"AMORTİSÖR ARKA", "SÜSPANSİYON", Product::RearShock},
    {"ROT BAŞI", "SÜSPANSİYON", Product::TieRodEnd}, {"SALINCAK ALT", "SÜSPANSİYON", Product::ControlArm},
    {"Z ROT", "SÜSPANSİYON", Product::StabiliserLink}, {"SU POMPASI", "SOĞUTMA", Product::WaterPump},
    {"TERMOSTAT", "SOĞUTMA", Product::Thermostat}, {"RADYATÖR", "SOĞUTMA", Product::Radiator},
    {"TRİGER SETİ", "MOTOR", Product::TimingKit}, {"DEBRİYAJ SETİ", "ŞANZIMAN", Product::ClutchKit},
    {"ŞANZIMAN KULAĞI", "ŞANZIMAN", Product::GearboxMount}, {"BUJİ", "ELEKTRİK", Product::SparkPlug},
    {"ALTERNATÖR", "ELEKTRİK", Product::Alternator}, {"MARŞ MOTORU", "ELEKTRİK", Product::StarterMotor},
    {"FAR AMPULÜ H7", "AYDINLATMA", Product::Bulb}, {"STOP LAMBASI SOL", "AYDINLATMA", Product::TailLamp},
    {"MOTOR KULAĞI", "MOTOR", Product::EngineMount}, {"SİLİNDİR KAPAK CONTASI", "MOTOR", Product::HeadGasket}};
// Discount percentages that customers other than number 1 draw for their ind1 to ind4 columns.
const QList<double> Rates = {2, 3, 5, 7.5, 10, 12.5, 15, 20};

// Random code text of the given length, drawn from an alphabet of digits and capital letters
// without I, O and Q.
QString Alnum(DemoRandom &random, int length)
{
    static const QString chars = QStringLiteral("0123456789ABCDEFGHJKLMNPRSTUVWXYZ");
    QString text;
    // The first character is drawn with bound 10, the count of digits at the front of chars, so
    // every code starts with a digit as long as Below stays under its bound.
    for (int i = 0; i < length; ++i)
        text += chars[random.Below(i == 0 ? 10 : int(chars.size()))];
    return text;
}

QString OemNumber(DemoRandom &random)
{
    // Written as makers print them, with dots, blanks or dashes, so that search ignores them.
    static const QStringList separators = {".", " ", "-", ""};
    // One separator is chosen per number and used between every group. A dash gives something like
    // "4KT-123-456-X", and the empty separator with no suffix gives "4KT123456".
    const QString separator = random.Pick(separators);
    return Alnum(random, 3) + separator + QString::number(random.Between(100, 999)) + separator
           + QString::number(random.Between(100, 999)) + (random.Chance(40) ? separator + Alnum(random, 1) : QString());
}

// Builds a 13-digit barcode from the item number: a fixed three-digit prefix, then stokno
// zero-padded to nine digits, then the check digit.
QString Ean13(int stokno)
{
    QString digits = QStringLiteral("869") + QStringLiteral("%1").arg(stokno, 9, 10, QLatin1Char('0'));
    // EAN-13 check digit: digits at even positions weigh 1 and odd ones weigh 3. For stokno 1 the
    // digits are 869000000001, the sum is 8 + 18 + 9 + 3 = 38, and (10 - 8) % 10 = 2 gives
    // 8690000000012.
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += digits[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    return digits + QString::number((10 - sum % 10) % 10);
}

// ISO timestamp of a fixed base day minus daysAgo, at 09:00 plus the given minutes; Stamp(9, 3) is
// nine days before the base at 09:03. The fixed base keeps the data the same on every run.
QString Stamp(int daysAgo, int minute)
{
    return QDateTime(QDate(2026, 12, 1).addDays(-daysAgo), QTime(9, 0).addSecs(minute * 60)).toString(Qt::ISODate);
}

// The single firma row with id 1. IsEmpty looks for a firma row, so this row is what marks a
// database as already filled.
void FillFirm(const QSqlDatabase &db)
{
    Run(db,
        "INSERT INTO firma (id, adi, adres1, adres2, ilce, sehir, telefon, gsm, mail) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)",
        {"Zelvan Oto Parça San. ve Tic. A.Ş.", "Yedek Parçacılar Sitesi 14. Blok No: 22",
         "Organize Sanayi Bölgesi", "Başakşehir", "İstanbul", "0212 555 40 40", "0532 555 40 41",
         "siparis@zelvanoto.example"});
    // Salesperson numbers start at 1 to match the saticino values that customers and users refer
    // to.
    for (int i = 0; i < Salespersons.size(); ++i)
        Run(db, "INSERT INTO saticilar (sirano, adi, mail, telefon) VALUES (?, ?, ?, ?)",
            {i + 1, Salespersons[i], QStringLiteral("satici%1@zelvanoto.example").arg(i + 1),
             QStringLiteral("0532 555 41 %1").arg(10 + i)});
}

// Inserts CustomerCount customers, then four login users, each bound either to a customer or to a
// salesperson.
void FillCustomers(const QSqlDatabase &db, DemoRandom &random)
{
    for (int carino = 1; carino <= CustomerCount; ++carino) {
        double rates[4] = {0, 0, 0, 0};
        // Customer 1 gets the fixed discount chain 10 + 5 with no draws, so demo figures for it
        // are predictable.
        if (carino == 1) {
            rates[0] = 10;
            rates[1] = 5;
        } else {
            // Other customers get as many leading rates as Below(5) returns, each picked from
            // Rates. The remaining slots stay 0, so a chain such as 7.5, 3, 0, 0 has no gaps.
            const int count = random.Below(5);
            for (int i = 0; i < count; ++i)
                rates[i] = random.Pick(Rates);
        }
        // Worked example for carino 23: FirmFirst[22 % 20] is "Cevizli", FirmSecond[22 / 20 % 3]
        // is "Oto Yedek Parça", and 23 > 20 adds " Ltd. Şti.", giving "Cevizli Oto Yedek Parça
        // Ltd. Şti.".
        const QString name = FirmFirst[(carino - 1) % FirmFirst.size()] + u' '
                             + FirmSecond[(carino - 1) / FirmFirst.size() % FirmSecond.size()]
                             + (carino > FirmFirst.size() ? QStringLiteral(" Ltd. Şti.") : QStringLiteral(" A.Ş."));
        // carikod is 120.01. followed by the three-digit number, so customer 7 gets 120.01.007.
        // The payment term is picked from four fixed day counts by index. The values must follow
        // the order of the 13 listed columns.
        Run(db,
            "INSERT INTO cariler (carino, carikod, cariadi, saticino, ind1, ind2, ind3, ind4, vadegun, adres, sehir, "
            "telefon, mail) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {carino, QStringLiteral("120.01.%1").arg(carino, 3, 10, QLatin1Char('0')), name, (carino - 1) % 3 + 1,
             rates[0], rates[1], rates[2], rates[3], QList<int>{30, 45, 60, 90}[random.Below(4)],
             QStringLiteral("Sanayi Sitesi %1. Sokak No: %2").arg(random.Between(1, 40)).arg(random.Between(1, 99)),
             random.Pick(Cities), QStringLiteral("0%1 %2 %3 %4").arg(random.Between(212, 488)).arg(random.Between(200, 999))
                                      .arg(random.Between(10, 99)).arg(random.Between(10, 99)),
             QStringLiteral("cari%1@example.com").arg(carino)});
    }
    // A login to create: type goes to musteritipi, and a zero carino or saticino means the user
    // has no such link.
    struct User { const char *name; int type; int carino; int saticino; };
    // BAYI3 and BAYI4 belong to customers 1 and 2, and SATICI1 and SATICI2 to salespersons 1 and
    // 2; all of them share DemoPassword.
    const User users[] = {{"BAYI3", 3, 1, 0}, {"BAYI4", 4, 2, 0}, {"SATICI1", 1, 0, 1}, {"SATICI2", 2, 0, 2}};
    int sirano = 1;
    for (const User &user : users) {
        Run(db,
            "INSERT INTO kullanicilar (sirano, adi, sifreozeti, mail, musteritipi, carino, saticino) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {sirano++, user.name, passwordhash::Hash(QString::fromLatin1(DemoPassword)),
             QString::fromLatin1(user.name).toLower() + "@example.com", user.type,
             user.carino ? QVariant(user.carino) : QVariant(QMetaType::fromType<int>()),
             user.saticino ? QVariant(user.saticino) : QVariant(QMetaType::fromType<int>())});
    }
}

// Inserts the picture table, then itemCount stock items with their search keys, reusing two
// prepared statements for the rows written per item.
void FillItems(const QSqlDatabase &db, DemoRandom &random, int itemCount)
{
    // Pictures are numbered part * PicturesPerPart + variant + 1, so part 0 owns 1 and 2 and the
    // last of the 26 parts owns 51 and 52. An item only picks a number belonging to its own part.
    for (int part = 0; part < Parts.size(); ++part)
        for (int variant = 0; variant < PicturesPerPart; ++variant)
            Run(db, "INSERT INTO resimler (resimno, jpeg) VALUES (?, ?)",
                {part * PicturesPerPart + variant + 1,
                 demopictures::ItemJpeg(Parts[part].picture, part * PicturesPerPart + variant)});

    // Prepared once and bound again for each item. addBindValue binds by position, so the values
    // list below must keep the order of this column list.
    QSqlQuery item(db);
    item.prepare("INSERT INTO stoklar (stokno, kod, adi, digeradi, oem1, oem2, oem3, oem4, oemno, ureticikodu, "
                 "finishkod, barkod, barkodno, dpkod, birim, marka, model, anagrup, ozelkod, kdv, listefiyat, "
                 "kampfiyat, kampanyali, yeni, kalan, alinansiparis, verilensiparis, durum, resimno) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    QSqlQuery key(db);
    key.prepare("INSERT INTO stokanahtarlari (stokno, tur, anahtar) VALUES (?, ?, ?)");
    // The empty code is listed twice, so it holds two of the six slots Pick can choose from.
    const QStringList specialCodes = {"", "", "A1", "B2", "OE", "ORJ"};
    for (int stokno = 1; stokno <= itemCount; ++stokno) {
        const int partIndex = random.Below(int(Parts.size()));
        const PartKind &part = Parts[partIndex];
        const QString brand = random.Pick(Brands);
        const QString model = random.Pick(Models);
        // For example "FREN DİSKİ ÖN TARSA 1.6"; this name is also the source of the name-word
        // search keys written below.
        const QString name = QString::fromUtf8(part.name) + u' ' + model.toUpper();
        // Zero-padded to six digits, so item 42 becomes ZL-000042.
        const QString code = QStringLiteral("ZL-%1").arg(stokno, 6, 10, QLatin1Char('0'));
        QString oem[4];
        oem[0] = OemNumber(random);
        // Extra OEM numbers get rarer from slot to slot: Chance(45), Chance(30) and Chance(15) for
        // slots 1 to 3. A missed slot stays empty and yields no search key.
        for (int i = 1; i < 4; ++i)
            oem[i] = random.Chance(60 - i * 15) ? OemNumber(random) : QStringLiteral("");
        // Maker code: the brand's first three letters in upper case, a blank and five digits, such
        // as "TER 12345".
        const QString maker = brand.left(3).toUpper() + u' ' + QString::number(random.Between(10000, 99999));
        const QString finish = QStringLiteral("F%1").arg(random.Between(1000, 9999));
        const QString barcode = Ean13(stokno);
        // Drawn even for item 1, whose VAT is fixed at 20.
        const int vatRoll = random.Below(100);
        // For other items, rolls below 85 give 20, rolls from 85 to 94 give 10, and the rest give
        // 1.
        const double kdv = stokno == 1 ? 20 : (vatRoll < 85 ? 20 : (vatRoll < 95 ? 10 : 1));
        // Item 1 is fixed at 100.00. Other items take a whole number of cents between 500 and
        // 500000, that is 5.00 to 5000.00.
        const double price = stokno == 1 ? 100.0 : random.Between(500, 500000) / 100.0;
        const bool campaign = stokno != 1 && random.Chance(8);
        // 70 to 90 percent of the list price, rounded to cents: 123.45 at 80 percent gives
        // round(9876) / 100 = 98.76. Items outside a campaign store 0.
        const double campaignPrice = campaign ? std::round(price * random.Between(70, 90)) / 100.0 : 0.0;
        const double onHand = random.Chance(70) ? random.Between(1, 200) : 0;
        // An item in stock is always state 1; an item out of stock takes one of the other states.
        const int state = onHand > 0 ? 1 : random.Pick(QList<int>{0, 2, 3, 4, 5});
        // Each draw takes one number from the generator whatever the bound, so the rest of the data
        // does not depend on how many pictures there are.
        const QVariant picture = random.Chance(60)
                                     ? QVariant(partIndex * PicturesPerPart + random.Below(PicturesPerPart) + 1)
                                     : QVariant(QMetaType::fromType<int>());
        // oemno repeats oem[0], barkodno repeats stokno, and dpkod is D1 to D8 from partIndex % 8.
        const QVariantList values = {stokno, code, name, QString::fromUtf8(part.name), oem[0], oem[1], oem[2], oem[3],
                                     oem[0], maker, finish, barcode, stokno,
                                     QStringLiteral("D%1").arg(partIndex % 8 + 1),
                                     random.Chance(10) ? QStringLiteral("TAKIM") : QStringLiteral("ADET"), brand, model,
                                     QString::fromUtf8(part.group), random.Pick(specialCodes), kdv, price,
                                     campaignPrice, campaign ? 1 : 0, stokno != 1 && random.Chance(6) ? 1 : 0, onHand,
                                     double(random.Below(30)), double(random.Below(20)), state, picture};
        for (const QVariant &value : values)
            item.addBindValue(value);
        // A failed insert aborts the whole fill, and the Transaction in Fill then rolls everything
        // back.
        if (!item.exec())
            throw DbError("demo item insert failed: " + item.lastError().text().toStdString());
        // Indexed by kind - FirstCodeKind, so this order must follow the code kinds from
        // FirstCodeKind to LastCodeKind.
        const QString codes[] = {code, oem[0], oem[1], oem[2], oem[3], maker, barcode, finish};
        QList<QPair<int, QString>> keys;
        for (int kind = FirstCodeKind; kind <= LastCodeKind; ++kind)
            keys.append({kind, SearchKey(codes[kind - FirstCodeKind])});
        for (const QString &word : NameWordKeys(name))
            keys.append({NameWordKind, word});
        for (const auto &[kind, normalised] : keys) {
            // Codes that normalise to nothing, such as the empty OEM slots, get no key row.
            if (normalised.isEmpty())
                continue;
            key.addBindValue(stokno);
            key.addBindValue(kind);
            key.addBindValue(normalised);
            if (!key.exec())
                throw DbError("demo search key insert failed: " + key.lastError().text().toStdString());
        }
    }
}

// Delivery options and cargo types take ids from 1 and sira from 0, and each cargo firm's type
// refers to a cargo type id. FillOrders refers to delivery option 2, cargo type 1 and cargo firm
// 1.
void FillLookups(const QSqlDatabase &db)
{
    const QStringList deliveries = {"Depodan Teslim", "Kargo ile Gönderim", "Servis Aracı ile", "Kurye ile"};
    for (int i = 0; i < deliveries.size(); ++i)
        Run(db, "INSERT INTO teslimsecenekleri (id, adi, sira) VALUES (?, ?, ?)", {i + 1, deliveries[i], i});
    const QStringList types = {"Anlaşmalı Kargo", "Alıcı Ödemeli", "Ambar"};
    for (int i = 0; i < types.size(); ++i)
        Run(db, "INSERT INTO kargoturleri (id, adi, sira) VALUES (?, ?, ?)", {i + 1, types[i], i});
    struct Firm { int type; const char *name; const char *warning; };
    const Firm firms[] = {
        {1, "Hızır Kargo", "Saat 16:00'ya kadar verilen siparişler aynı gün kargoya verilir."},
        {1, "Yelken Lojistik", ""},
        {2, "Hızır Kargo", "Alıcı ödemeli gönderilerde kargo ücreti teslimde tahsil edilir."},
        {2, "Poyraz Kargo", "Ödeme yalnızca nakit kabul edilir."},
        {3, "Kuzey Ambar", "Ambar teslimleri ertesi iş günü yola çıkar."},
        {3, "Güney Nakliyat", "Ağır parçalar için önerilir."},
        {3, "Doğu Ambarı", ""}};
    // One counter runs across all firms, so sira goes 0 to 6 rather than restarting for each cargo
    // type.
    int sira = 0;
    for (const Firm &firm : firms)
        Run(db, "INSERT INTO kargofirmalari (kargotur, adi, uyari, sira) VALUES (?, ?, ?, ?)",
            {firm.type, QString::fromUtf8(firm.name), QString::fromUtf8(firm.warning), sira++});
}

// Writes the scrolling text setting, the three banners, the opening advertisements and the news
// items.
void FillPromotions(const QSqlDatabase &db)
{
    // The value is HTML markup, stored under the key taken from promomethods.
    Run(db, "INSERT INTO ayarlar (anahtar, deger) VALUES (?, ?)",
        {QString::fromLatin1(promomethods::KayanYaziAnahtari),
         "<b>Zelvan Oto</b> yeni sezon kampanyası başladı! <font color=\"#c62828\">Fren grubunda %15 indirim</font>"
         " &nbsp;&bull;&nbsp; <i>16:00'ya kadar verilen siparişler aynı gün kargoda.</i>"});
    // Banner places 1 to 3 each receive a different image format: PNG, animated GIF and BMP.
    Run(db, "INSERT INTO bannerlar (yer, resim) VALUES (1, ?)", {demopictures::TopRightBannerPng()});
    Run(db, "INSERT INTO bannerlar (yer, resim) VALUES (2, ?)", {demopictures::StripBannerGif()});
    Run(db, "INSERT INTO bannerlar (yer, resim) VALUES (3, ?)", {demopictures::BottomBannerBmp()});
    const QStringList titles = {"Kış Bakım Kampanyası", "Yeni Gelen Ürünler", "Fren Balatalarında Fırsat"};
    const QStringList links = {"#KAMPANYA#", "#YENİ#", "FREN BALATASI"};
    // Advertisement i gets AdvertisementJpeg(i), whose design is chosen by i % 3, and takes its
    // arama text from links.
    for (int i = 0; i < titles.size(); ++i)
        Run(db, "INSERT INTO acilisreklamlari (sira, baslik, arama, jpeg) VALUES (?, ?, ?, ?)",
            {i + 1, titles[i], links[i], demopictures::AdvertisementJpeg(i)});
    const QStringList news = {"Yılbaşı tatilinde depomuz 1 Ocak günü kapalıdır.",
                              "Yeni marka Norvik ürünleri stoklarımızda.",
                              "Kargo anlaşmamız yenilendi: Hızır Kargo ile ücretsiz gönderim."};
    // Dates go back 0, 3 and 6 days from the base. The title is the text before the first colon,
    // or the whole text when there is no colon, as in the first two items.
    for (int i = 0; i < news.size(); ++i)
        Run(db, "INSERT INTO duyurular (tarih, baslik, metin) VALUES (?, ?, ?)",
            {Stamp(i * 3, 0), news[i].section(u':', 0, 0), news[i]});
}

// A short history for the type 3 dealer's customer, some of it not yet delivered in full.
void FillOrders(const QSqlDatabase &db, DemoRandom &random, int itemCount)
{
    // Three orders of customer 1, placed by user 1. Order k is stamped 30 - 7k days before the
    // base at 09:0k, which gives 23, 16 and 9 days.
    for (int order = 1; order <= 3; ++order) {
        Run(db,
            "INSERT INTO siparisler (sirano, carino, tarih, durum, teslimid, kargoturid, kargofirmaid, aciklama, "
            "verenid) VALUES (?, 1, ?, ?, 2, 1, 1, ?, 1)",
            {order, Stamp(30 - order * 7, order), order == 3 ? "Onaylandı" : "Sevk Edildi",
             QStringLiteral("Demo sipariş %1").arg(order)});
        for (int line = 0; line < 3; ++line) {
            // The same item may be drawn for more than one line.
            const int stokno = random.Between(1, itemCount);
            const double quantity = random.Between(1, 10);
            // INSERT ... SELECT copies barcode, name, list price and VAT from the item, so a
            // stokno with no stoklar row inserts no line. Discounts are fixed at 10 and 5, like
            // customer 1's chain. Order 3 has nothing delivered. In the shipped orders the first
            // line is one short, so a quantity of 4 shows 3 delivered.
            Run(db,
                "INSERT INTO siparissatirlari (siparis, sepetsirano, stokno, barkod, stokadi, miktar, birimfiyat, kdv, "
                "ind1, ind2, ind3, ind4, kampanyali, eklenme, teslimedilen) "
                "SELECT ?, 0, stokno, barkod, adi, ?, listefiyat, kdv, 10, 5, 0, 0, 0, ?, ? FROM stoklar WHERE stokno = ?",
                {order, quantity, Stamp(30 - order * 7, order), order == 3 ? 0.0 : quantity - (line == 0 ? 1 : 0),
                 stokno});
        }
    }
}

} // namespace

// Relies on the firma row FillFirm writes: an invalid QVariant from Scalar is taken to mean there
// is no such row.
bool IsEmpty(const QSqlDatabase &db)
{
    return !Scalar(db, "SELECT 1 FROM firma").isValid();
}

void Fill(const QSqlDatabase &db, int itemCount)
{
    // A fixed seed, so every Fill with the same itemCount draws the same values.
    DemoRandom random(20261211);
    // If any step below throws, the destructor rolls back all of them.
    Transaction transaction(db);
    FillFirm(db);
    FillCustomers(db, random);
    FillItems(db, random, itemCount);
    FillLookups(db);
    FillPromotions(db);
    FillOrders(db, random, itemCount);
    transaction.Commit();
}

DemoLogin BindComputer(const QSqlDatabase &db, const QString &user, const QString &computerId)
{
    Transaction transaction(db);
    // User names are stored in upper case (BAYI3, SATICI1), so the given name is upper-cased to
    // match.
    QSqlQuery found = Run(db, "SELECT sirano, adi FROM kullanicilar WHERE adi = ?", {user.toUpper()});
    if (!found.next())
        throw DbError("no demo user named " + user.toStdString());
    // Delete, then insert, inside one transaction, so afterwards this computer id has exactly one
    // binding row.
    Run(db, "DELETE FROM bilgisayarlar WHERE bilgisayarid = ?", {computerId});
    Run(db, "INSERT INTO bilgisayarlar (bilgisayarid, kullanici, kayittarihi) VALUES (?, ?, ?)",
        {computerId, found.value(0), QDateTime::currentDateTime().toString(Qt::ISODate)});
    // Read from the query before Commit. The password is the shared DemoPassword, not something
    // derived from the stored hash.
    DemoLogin login{found.value(1).toString(), QString::fromLatin1(DemoPassword), computerId};
    transaction.Commit();
    return login;
}

} // namespace demodata
