/*
 * Tests for record JSON. Records serialise to objects with "type", "id" and "fields", nested list
 * objects get ids of their own, and a "ref" points back to an earlier id. Malformed input throws
 * ProtocolError with a message naming the record and field path. Filler sets every field listed in
 * RecordTraits<R>::Fields to a distinct value, and Cases maps each wire type name to a writer and
 * a comparer used by the round-trip rows.
 */
#include "platform/wire/errors.h"
#include "protocol/recordjson.h"
#include "protocol/records.h"

#include <QJsonDocument>
#include <QtTest>

#include <functional>

namespace {

// Gives every field a value of its own, unlike any default, so a swapped or dropped field shows.
struct Filler
{
    // seed separates records from one another; next counts the fields set so far, so two fields of
    // one type never get the same value.
    int seed;
    int next = 0;

    void Set(QString &value) { value = QStringLiteral("değer-%1-%2").arg(seed).arg(++next); }
    // For seed 3, the first field set gives -3000 - 1 = -3001; next is shared across all types, so
    // later fields move further from it.
    void Set(qint32 &value) { value = -1000 * seed - ++next; }
    // For seed 3 and next 2, this gives 3002.25; the fraction exposes a double written or read as
    // an integer.
    void Set(double &value) { value = seed * 1000.0 + ++next + 0.25; }
    // Booleans alternate as next grows; for seed 3 the first field set (next 1) gives (1 + 3) % 2
    // == 0, so true.
    void Set(bool &value) { value = (++next + seed) % 2 == 0; }
    template<class E>
    void Set(QList<E> &items) { items = {Filled<E>(seed + 1), Filled<E>(seed + 2)}; }

    // A fold expression applies Set to each member pointer in Fields, in declaration order, on a
    // fresh record.
    template<class R>
    static R Filled(int seed)
    {
        R record;
        Filler filler{seed};
        std::apply([&](const auto &...field) { (filler.Set(record.*(field.member)), ...); },
                   RecordTraits<R>::Fields);
        return record;
    }
};

// Wrapping the value in an array lets any JSON value form a document; the round trip through
// compact text makes tests read what a real peer would send.
QJsonValue ThroughText(const QJsonValue &value)
{
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QJsonDocument::fromJson(text).array().first();
}

struct RecordCase
{
    QString type;
    std::function<QJsonValue()> write;
    std::function<bool(const QJsonValue &)> readsBack;
};

// Both lambdas capture the same filled record by value: write serialises it, and readsBack parses
// JSON and compares the result with == to that record.
template<class R>
RecordCase CaseFor()
{
    const R original = Filler::Filled<R>(3);
    return {recordjson::TypeName<R>(), [original] { return RecordToJson(original); },
            [original](const QJsonValue &json) { return RecordFromJson<R>(json) == original; }};
}

// Keyed by TypeName, which the roundTrip rows expect to be the qualified wire name such as
// "baglantiu.TSonucBilgisi".
QHash<QString, RecordCase> Cases()
{
    QHash<QString, RecordCase> cases;
    for (const RecordCase &c : {CaseFor<TSonucBilgisi>(), CaseFor<TSiparisDipAyrinti>(),
                                CaseFor<TTusSonuclari>(), CaseFor<TMobilStok>(),
                                CaseFor<TMobilStoklar>(), CaseFor<TMobilSepet>(),
                                CaseFor<TMobilSepetler>(), CaseFor<TMobilCariBilgisi>(),
                                CaseFor<TAcilisEkran>(), CaseFor<TAcilisEkranlar>(),
                                CaseFor<TAcilisEkranlariki>()})
        cases.insert(c.type, c);
    return cases;
}

// Texts empty, numbers 0 and Booleans false except the named fields.
template<class R>
void CheckPlainDefaults(const R &record, const QStringList &exceptions)
{
    // Compares every field not named in exceptions with a value-initialised value of its own type,
    // using the field name as the failure message.
    std::apply(
        [&](const auto &...field) {
            auto check = [&](const char *name, const auto &value) {
                if (exceptions.contains(QLatin1String(name)))
                    return;
                using T = std::decay_t<decltype(value)>;
                QVERIFY2(value == T{}, name);
            };
            (check(field.name, record.*(field.member)), ...);
        },
        RecordTraits<R>::Fields);
}

// Brackets wrap the input so that any JSON value, even a bare array such as [1], parses as a
// document. Any record name other than TAcilisEkranlariki is read as TSonucBilgisi.
QString ReadError(const QString &recordType, const QByteArray &json)
{
    const QJsonValue value = QJsonDocument::fromJson("[" + json + "]").array().first();
    try {
        if (recordType == QLatin1String("TAcilisEkranlariki"))
            RecordFromJson<TAcilisEkranlariki>(value);
        else
            RecordFromJson<TSonucBilgisi>(value);
    } catch (const wire::ProtocolError &error) {
        return error.Text();
    }
    return {};
}

// Builds a list element with a chosen id and FSiraNo, so elements can be told apart after a ref is
// resolved.
QJsonObject EkranJson(int id, int siraNo)
{
    return QJsonObject{{"type", "mobilstokunit.TAcilisEkran"},
                       {"id", id},
                       {"fields", QJsonObject{{"FSiraNo", siraNo},
                                              {"FResim", "FFD8"},
                                              {"FBaslik", "Kampanya"},
                                              {"FArama", "#KAMPANYA#"}}}};
}

} // namespace

class tst_records : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void loginRecordCarriesAllTwentyFields();
    void defaults();
    void kopyalaCopiesEmptyTexts();
    void listsNumberEveryObject();
    void refResolvesToFirstAppearance();
    void nullMeansNoObject();
    void malformed_data();
    void malformed();
};

void tst_records::roundTrip_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("fieldCount");
    // fieldCount is the number of keys under "fields"; list records have 1 because all their
    // elements sit in a single array field.
    QTest::newRow("TSonucBilgisi") << "baglantiu.TSonucBilgisi" << 20;
    QTest::newRow("TSiparisDipAyrinti") << "baglantiu.TSiparisDipAyrinti" << 8;
    QTest::newRow("TTusSonuclari") << "baglantiu.TTusSonuclari" << 6;
    QTest::newRow("TMobilStok") << "mobilstokunit.TMobilStok" << 35;
    QTest::newRow("TMobilStoklar") << "mobilstokunit.TMobilStoklar" << 1;
    QTest::newRow("TMobilSepet") << "mobilstokunit.TMobilSepet" << 53;
    QTest::newRow("TMobilSepetler") << "mobilstokunit.TMobilSepetler" << 1;
    QTest::newRow("TMobilCariBilgisi") << "mobilstokunit.TMobilCariBilgisi" << 30;
    QTest::newRow("TAcilisEkran") << "mobilstokunit.TAcilisEkran" << 4;
    QTest::newRow("TAcilisEkranlar") << "mobilstokunit.TAcilisEkranlar" << 1;
    QTest::newRow("TAcilisEkranlariki") << "mobilstokunit.TAcilisEkranlariki" << 1;
}

void tst_records::roundTrip()
{
    QFETCH(QString, type);
    QFETCH(int, fieldCount);
    const RecordCase c = Cases().value(type);
    QVERIFY(c.write);

    // The outermost record always gets id 1.
    const QJsonValue json = ThroughText(c.write());
    const QJsonObject object = json.toObject();
    QCOMPARE(object.value("type").toString(), type);
    QCOMPARE(object.value("id").toInt(), 1);
    QCOMPARE(object.value("fields").toObject().size(), fieldCount);
    QVERIFY(c.readsBack(json));
}

// JSON keys are compared after sorting because QJsonObject keeps its keys sorted, while the Fields
// table order is compared exactly. FMusteriTipi was never set, so its 1 comes from the record's
// default.
void tst_records::loginRecordCarriesAllTwentyFields()
{
    TSonucBilgisi bilgi;
    bilgi.FSIFRE = QStringLiteral("gizli şifre");
    bilgi.FCARINO = 4711;
    bilgi.FVarmi = true;
    const QJsonObject fields = RecordToJson(bilgi).toObject().value("fields").toObject();

    const QStringList expected = {
        "FBILGISAYARID", "FSaticiMail", "FSirano", "FCariAdi", "FSIFRE",
        "FSaticiNo", "FCARINO", "FAKTIF", "FKullanicimail", "FADI",
        "FSaticiTelefon", "Fcarikod", "FVarmi", "FSaticiAdi", "FBilgiSayarAdi",
        "FDisip", "FIcip", "FBilgisayarKullanici", "FMusteriTipi", "FVersion"};
    QStringList keys = fields.keys();
    QStringList sortedExpected = expected;
    keys.sort();
    sortedExpected.sort();
    QCOMPARE(keys, sortedExpected);
    QCOMPARE(fields.value("FSIFRE").toString(), QStringLiteral("gizli şifre"));
    QCOMPARE(fields.value("FCARINO").toInt(), 4711);
    QCOMPARE(fields.value("FVarmi").toBool(), true);
    QCOMPARE(fields.value("FMusteriTipi").toInt(), 1);

    QStringList tableOrder;
    std::apply([&](const auto &...field) { (tableOrder.append(QLatin1String(field.name)), ...); },
               RecordTraits<TSonucBilgisi>::Fields);
    QCOMPARE(tableOrder, expected);
}

void tst_records::defaults()
{
    const TSonucBilgisi bilgi;
    QCOMPARE(bilgi.FMusteriTipi, 1);
    QCOMPARE(bilgi.FVersion, 1);
    // FMusteriTipi and FVersion default to 1 and are excluded from the plain-default check.
    CheckPlainDefaults(bilgi, {"FMusteriTipi", "FVersion"});

    const TMobilStok stok;
    QCOMPARE(stok.FBirim, QStringLiteral("ADET"));
    QCOMPARE(stok.FKDV, 20.0);
    CheckPlainDefaults(stok, {"FBirim", "FKDV"});

    CheckPlainDefaults(TTusSonuclari(), {});
    CheckPlainDefaults(TSiparisDipAyrinti(), {});
    CheckPlainDefaults(TMobilSepet(), {});
    CheckPlainDefaults(TMobilCariBilgisi(), {});
    CheckPlainDefaults(TAcilisEkran(), {});
}

// Kopyala must also copy empty texts, overwriting filled values, so the target ends up equal to
// the empty source.
void tst_records::kopyalaCopiesEmptyTexts()
{
    TSonucBilgisi target = Filler::Filled<TSonucBilgisi>(1);
    const TSonucBilgisi empty;
    target.Kopyala(empty);
    QCOMPARE(target, empty);
    QVERIFY(target.FSIFRE.isEmpty());
    QVERIFY(target.FBILGISAYARID.isEmpty());

    TMobilCariBilgisi cari = Filler::Filled<TMobilCariBilgisi>(2);
    const TMobilCariBilgisi source = Filler::Filled<TMobilCariBilgisi>(5);
    cari.Kopyala(source);
    QCOMPARE(cari, source);
}

// Ids follow writing order: the list gets 1 and its elements 2 and 3. Equal elements still get
// separate ids rather than a ref.
void tst_records::listsNumberEveryObject()
{
    TAcilisEkranlariki ekranlar;
    ekranlar.FEkranlar = {TAcilisEkran{1, "a", "b", "c"}, TAcilisEkran{1, "a", "b", "c"}};
    const QJsonObject object = RecordToJson(ekranlar).toObject();
    const QJsonArray items = object.value("fields").toObject().value("FEkranlar").toArray();
    QCOMPARE(items.size(), 2);
    QCOMPARE(object.value("id").toInt(), 1);
    QCOMPARE(items[0].toObject().value("id").toInt(), 2);
    QCOMPARE(items[1].toObject().value("id").toInt(), 3);
    QCOMPARE(items[1].toObject().value("type").toString(), QStringLiteral("mobilstokunit.TAcilisEkran"));
}

// The third element refers to id 2, which is the first element (FSiraNo 7), not the second, so it
// must read back equal to element 0.
void tst_records::refResolvesToFirstAppearance()
{
    const QJsonObject list{
        {"type", "mobilstokunit.TAcilisEkranlariki"},
        {"id", 1},
        {"fields", QJsonObject{{"FEkranlar", QJsonArray{EkranJson(2, 7), EkranJson(3, 8),
                                                        QJsonObject{{"type", "mobilstokunit.TAcilisEkran"},
                                                                    {"ref", 2}}}}}}};
    const TAcilisEkranlariki read = RecordFromJson<TAcilisEkranlariki>(list);
    QCOMPARE(read.FEkranlar.size(), 3);
    QCOMPARE(read.FEkranlar[2], read.FEkranlar[0]);
    QCOMPARE(read.FEkranlar[2].FSiraNo, 7);
    QCOMPARE(read.FEkranlar[1].FSiraNo, 8);
}

void tst_records::nullMeansNoObject()
{
    // The optional read and write treat null as no record, while the plain read rejects null.
    QVERIFY(!OptionalRecordFromJson<TSonucBilgisi>(QJsonValue::Null).has_value());
    QVERIFY(RecordToJson(std::optional<TTusSonuclari>()).isNull());
    QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, RecordFromJson<TSonucBilgisi>(QJsonValue::Null));
}

void tst_records::malformed_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");

    // ekran is a valid element with id 2, and liste wraps elements in a list with id 1. loginWith
    // edits the compact serialised default record by text replacement, so each row changes one
    // thing; this relies on the exact compact spellings such as "FCARINO":0.
    const QByteArray ekran = R"({"type":"mobilstokunit.TAcilisEkran","id":2,"fields":{"FSiraNo":1,"FResim":"","FBaslik":"","FArama":""}})";
    auto liste = [](const QByteArray &items) {
        return R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":[)" + items + "]}}";
    };
    QByteArray login = QJsonDocument(RecordToJson(TSonucBilgisi()).toObject()).toJson(QJsonDocument::Compact);
    auto loginWith = [&](const char *from, const char *to) { return QByteArray(login).replace(from, to); };

    QTest::newRow("not an object") << "TSonucBilgisi" << QByteArray("[1]") << "TSonucBilgisi: expected a baglantiu.TSonucBilgisi object, got an array";
    QTest::newRow("wrong type") << "TSonucBilgisi" << loginWith("baglantiu.TSonucBilgisi", "baglantiu.TTusSonuclari") << "expected \"type\" baglantiu.TSonucBilgisi, got baglantiu.TTusSonuclari";
    QTest::newRow("no id") << "TSonucBilgisi" << loginWith("\"id\":1", "\"idx\":1") << "\"id\" must be a positive integer";
    QTest::newRow("fields not an object") << "TSonucBilgisi" << QByteArray(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":[]})") << "\"fields\" must be an object, got an array";
    QTest::newRow("missing field") << "TSonucBilgisi" << loginWith("\"FSIFRE\"", "\"FSIFRE2\"") << "TSonucBilgisi: field FSIFRE is missing";
    QTest::newRow("text as number") << "TSonucBilgisi" << loginWith("\"FADI\":\"\"", "\"FADI\":5") << "TSonucBilgisi.FADI: expected a string, got a number";
    QTest::newRow("fractional integer") << "TSonucBilgisi" << loginWith("\"FCARINO\":0", "\"FCARINO\":1.5") << "TSonucBilgisi.FCARINO: expected a 32-bit integer, got 1.5";
    QTest::newRow("integer out of range") << "TSonucBilgisi" << loginWith("\"FCARINO\":0", "\"FCARINO\":2147483648") << "TSonucBilgisi.FCARINO: expected a 32-bit integer, got 2147483648";
    QTest::newRow("Boolean as number") << "TSonucBilgisi" << loginWith("\"FVarmi\":false", "\"FVarmi\":0") << "TSonucBilgisi.FVarmi: expected true or false, got a number";
    QTest::newRow("list not an array") << "TAcilisEkranlariki" << QByteArray(R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":{}}})") << "TAcilisEkranlariki.FEkranlar: expected an array, got an object";
    QTest::newRow("null element") << "TAcilisEkranlariki" << liste("null") << "TAcilisEkranlariki.FEkranlar[0]: expected a mobilstokunit.TAcilisEkran object, got null";
    // Id 9 never appears, and id 1 is the enclosing list, which is still being read when the ref
    // is met.
    QTest::newRow("ref to unknown id") << "TAcilisEkranlariki" << liste(R"({"type":"mobilstokunit.TAcilisEkran","ref":9})") << "FEkranlar[0]: \"ref\" 9 names no earlier object";
    QTest::newRow("ref to the enclosing list") << "TAcilisEkranlariki" << liste(R"({"type":"mobilstokunit.TAcilisEkran","ref":1})") << "\"ref\" 1 names an object that contains this one";
    QTest::newRow("duplicate id") << "TAcilisEkranlariki" << liste(ekran + "," + ekran) << "FEkranlar[1]: object id 2 appears twice";
}

void tst_records::malformed()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    // The message only has to appear within the error text, so a row can check a field path
    // without the whole message.
    const QString error = ReadError(record, json);
    QVERIFY2(error.contains(message), qPrintable(error));
}

QTEST_GUILESS_MAIN(tst_records)
#include "tst_records.moc"
