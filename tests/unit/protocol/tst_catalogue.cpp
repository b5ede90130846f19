/*
 * Unit tests for the method catalogue. They check that the table of server methods is numbered
 * from 1 with unique names that Find resolves, and that selected rows have the expected parameter
 * and result shape. They also check that every record name used by a method maps to a wire type,
 * and that CheckArgument and CheckArguments accept or reject JSON values with specific error
 * texts. Two helpers turn a Method into a comparable signature string and turn a thrown
 * ProtocolError into its text, so data-driven rows can compare plain strings.
 */
#include "platform/wire/errors.h"
#include "protocol/catalogue.h"
#include "protocol/recordjson.h"
#include "protocol/records.h"

#include <QJsonObject>
#include <QSet>
#include <QtTest>

#include <limits>

using catalogue::Kind;

// Registering Kind as a metatype lets QTest::addColumn<Kind> and QFETCH carry the enum through the
// checkArgument data table.
Q_DECLARE_METATYPE(catalogue::Kind)

namespace {

// Builds text such as "stokno int32, out boy int64 -> stream". Each out parameter gets an "out "
// prefix, and a record name, when set, replaces the kind name for parameters and result alike. A
// method with no parameters yields " -> X" because joining an empty list gives an empty string.
QString Signature(const catalogue::Method &method)
{
    QStringList params;
    for (const catalogue::Param &p : method.params)
        params << (p.out ? QStringLiteral("out ") : QString()) + p.name + u' '
                      + (p.record.isEmpty() ? catalogue::KindName(p.kind) : p.record);
    return params.join(QStringLiteral(", ")) + QStringLiteral(" -> ")
           + (method.resultRecord.isEmpty() ? catalogue::KindName(method.result) : method.resultRecord);
}

// Returns an empty string when CheckArgument accepts the value and the error text when it throws
// ProtocolError; any other exception propagates and fails the test.
QString CheckError(const catalogue::Param &param, const QJsonValue &value)
{
    try {
        catalogue::CheckArgument(param, value);
    } catch (const wire::ProtocolError &error) {
        return error.Text();
    }
    return {};
}

} // namespace

class tst_catalogue : public QObject
{
    Q_OBJECT

private slots:
    void numberedAndUnique();
    void rows_data();
    void rows();
    void recordTypesResolve();
    void checkArgument_data();
    void checkArgument();
    void checkArgumentsNamesMethodAndParameter();
};

// The catalogue must hold exactly 102 methods whose numbers equal their 1-based position. No name
// may repeat, and Find must return the address of the stored entry itself, so pointer equality is
// compared.
void tst_catalogue::numberedAndUnique()
{
    const QList<catalogue::Method> &methods = catalogue::Methods();
    QCOMPARE(methods.size(), 102);
    QSet<QString> names;
    for (qsizetype i = 0; i < methods.size(); ++i) {
        QCOMPARE(methods[i].number, int(i + 1));
        QVERIFY2(!names.contains(methods[i].name), qPrintable(methods[i].name));
        names.insert(methods[i].name);
        QCOMPARE(catalogue::Find(methods[i].name), &methods[i]);
    }
    // Find is case-sensitive: an all-lowercase spelling of the existing StokAraGetir finds
    // nothing.
    QVERIFY(!catalogue::Find(u"stokaragetir"));
    // CommandText prefixes the method name with the server class name and a dot.
    QCOMPARE(catalogue::CommandText(*catalogue::Find(u"StokAraPelvo2")),
             QStringLiteral("TServerMethods1.StokAraPelvo2"));
}

// Rows whose shape the client relies on most, and the unusual ones (outs between ins, many outs).
void tst_catalogue::rows_data()
{
    // Each row gives a method, the position it must hold and the signature Signature must produce,
    // so a reordered or retyped catalogue entry fails here.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("signature");
    QTest::newRow("DSServerModuleCreate") << "DSServerModuleCreate" << 1 << "Sender object -> none";
    QTest::newRow("SepetVer2") << "SepetVer2" << 6 << "carino int32 -> packet";
    QTest::newRow("CariEkstreVer2") << "CariEkstreVer2" << 10 << "carino int32, TARIH1 double, TARIH2 double -> table";
    QTest::newRow("BuyukGetir") << "BuyukGetir" << 23 << "idsi text -> TSonucBilgisi";
    // Out parameters appear among the inputs and must keep their place, as here and in BelgeIndir2
    // where an input follows two outs.
    QTest::newRow("ResimVer5") << "ResimVer5" << 24 << "stokno int32, out boy int64 -> stream";
    QTest::newRow("ResimVer6") << "ResimVer6" << 26 << "stokno int32, out boy int64 -> JSON array";
    QTest::newRow("StokAraGetir") << "StokAraGetir" << 28 << "kod text, bilgi TSonucBilgisi -> packet";
    QTest::newRow("SepetEkle2") << "SepetEkle2" << 38
        << "bilgim TSonucBilgisi, carino int32, stokno int32, barkod text, stokadi text, miktar double, "
           "kdv double, fiyat double, ind1 double, verenid int32, k int32, ind2 double, ind3 double, "
           "ind4 double -> int32";
    QTest::newRow("SiparisKaydet") << "SiparisKaydet" << 44
        << "BB TSonucBilgisi, _carino int32, _teslim int32, _kargo int32, _aciklama text, _verenid int32, "
           "_kargoyeni int32 -> bool";
    QTest::newRow("SiparisAytintisiDip") << "SiparisAytintisiDip" << 55 << "carino int32, siranosu int32 -> TSiparisDipAyrinti";
    QTest::newRow("BelgeIndir2") << "BelgeIndir2" << 62 << "sirano int32, out size int64, out adi text, bilgi TSonucBilgisi -> stream";
    QTest::newRow("RaporGetir") << "RaporGetir" << 67
        << "raporno int32, bolum int32, idno int32, carino int32, saticiadi text, tarih1 double, "
           "tarih2 double, out size int64 -> stream";
    QTest::newRow("KurlariAl") << "KurlariAl" << 68 << "out usd double, out eur double -> int32";
    QTest::newRow("SepetSecimGuncelle") << "SepetSecimGuncelle" << 71 << "sirano int32, secim int32 -> none";
    // A method without parameters renders as just " -> " plus its result.
    QTest::newRow("AcilisEkranlarVer2") << "AcilisEkranlarVer2" << 81 << " -> TAcilisEkranlariki";
    QTest::newRow("MobilStokaraGeri") << "MobilStokaraGeri" << 82
        << "kod text, bilgi TSonucBilgisi, neresi int32, nekadar int32, geri callback -> int32";
    QTest::newRow("MobilStokaraAdimli") << "MobilStokaraAdimli" << 83
        << "kod text, bilgi TSonucBilgisi, neresi int32, nekadar int32, ilk int32, Adet int32, "
           "out kalan bool, out toplam int32 -> TMobilStoklar";
    QTest::newRow("BuyukResimVer") << "BuyukResimVer" << 89 << "stokno int32, out boy int32 -> text";
    QTest::newRow("BalonGetir2") << "BalonGetir2" << 93
        << "carino int32, out sepet int32, out yenistok int32, out kampnayali int32, out duyuru int32, "
           "out Bakiye int32, out dosya int32 -> int32";
    QTest::newRow("CarileriVer") << "CarileriVer" << 99 << " -> JSON array";
    QTest::newRow("LomtraVer") << "LomtraVer" << 100 << " -> stream";
    QTest::newRow("CariVadeGunGecmismiBul") << "CariVadeGunGecmismiBul" << 102 << "carino int32 -> text";
}

void tst_catalogue::rows()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(QString, signature);
    // Find returns null for an unknown name; QVERIFY stops the test before the dereference below.
    const catalogue::Method *method = catalogue::Find(name);
    QVERIFY(method);
    QCOMPARE(method->number, number);
    QCOMPARE(Signature(*method), signature);
}

// Every record named as a result or parameter type must resolve to a non-empty wire type; the
// method name is the failure message, so the offending entry is named.
void tst_catalogue::recordTypesResolve()
{
    for (const catalogue::Method &method : catalogue::Methods()) {
        if (!method.resultRecord.isEmpty())
            QVERIFY2(!catalogue::RecordWireType(method.resultRecord).isEmpty(), qPrintable(method.name));
        for (const catalogue::Param &param : method.params)
            if (!param.record.isEmpty())
                QVERIFY2(!catalogue::RecordWireType(param.record).isEmpty(), qPrintable(method.name));
    }
    // The wire type is the record name qualified by a unit prefix that differs between records; an
    // unknown record yields an empty string.
    QCOMPARE(catalogue::RecordWireType("TSonucBilgisi"), QStringLiteral("baglantiu.TSonucBilgisi"));
    QCOMPARE(catalogue::RecordWireType("TAcilisEkranlariki"), QStringLiteral("mobilstokunit.TAcilisEkranlariki"));
    QVERIFY(catalogue::RecordWireType("TYok").isEmpty());
}

void tst_catalogue::checkArgument_data()
{
    // kind, out and record describe the parameter, value is the JSON to check, and error is a
    // substring the message must contain.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("out");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("error"); // empty: accepted

    // A default-constructed record serialised by RecordToJson provides a well-formed record object
    // for the Object rows.
    const QJsonValue login = RecordToJson(TSonucBilgisi());
    const QJsonValue table = QJsonObject{{"columns", QJsonArray()}, {"rows", QJsonArray()}};
    const double nan = std::numeric_limits<double>::quiet_NaN();

    QTest::newRow("text") << Kind::Text << false << "" << QJsonValue("ŞÇ") << "";
    QTest::newRow("text as number") << Kind::Text << false << "" << QJsonValue(5) << "expected a string, got the number 5";
    QTest::newRow("text null") << Kind::Text << false << "" << QJsonValue() << "expected a string, got null";
    // These rows bracket the range: -2147483648 is accepted, 2147483648 (one past the int32
    // maximum) is rejected, and 1.5 is rejected although it lies in range.
    QTest::newRow("int32") << Kind::Int32 << false << "" << QJsonValue(-2147483648.0) << "";
    QTest::newRow("int32 too big") << Kind::Int32 << false << "" << QJsonValue(2147483648.0) << "expected an integer, got the number 2147483648";
    QTest::newRow("int32 fraction") << Kind::Int32 << false << "" << QJsonValue(1.5) << "expected an integer, got the number 1.5";
    QTest::newRow("int32 as text") << Kind::Int32 << false << "" << QJsonValue("7") << "expected an integer, got a string";
    QTest::newRow("int64") << Kind::Int64 << false << "" << QJsonValue(qint64(1) << 40) << "";
    QTest::newRow("double") << Kind::Double << false << "" << QJsonValue(46000.5) << "";
    // NaN is a double value, yet it must be refused as not finite.
    QTest::newRow("double NaN") << Kind::Double << false << "" << QJsonValue(nan) << "expected a finite number";
    QTest::newRow("bool") << Kind::Bool << false << "" << QJsonValue(true) << "";
    QTest::newRow("bool as number") << Kind::Bool << false << "" << QJsonValue(1) << "expected true or false";
    QTest::newRow("table") << Kind::Table << false << "" << QJsonValue(table) << "";
    // A packet needs both "columns" and "rows" arrays; this one lacks "rows".
    QTest::newRow("packet without rows") << Kind::Packet << false << "" << QJsonValue(QJsonObject{{"columns", QJsonArray()}}) << "\"columns\" and \"rows\" arrays";
    QTest::newRow("stream") << Kind::Stream << false << "" << QJsonValue("R0lGODlh") << "";
    // "*" is outside the base64 alphabet, so the string is refused.
    QTest::newRow("stream not base64") << Kind::Stream << false << "" << QJsonValue("R0l*GOD") << "not valid base64";
    QTest::newRow("JSON array") << Kind::JsonArray << false << "" << QJsonValue(QJsonArray{1, "a"}) << "";
    QTest::newRow("JSON array as object") << Kind::JsonArray << false << "" << QJsonValue(QJsonObject()) << "expected an array";
    QTest::newRow("callback") << Kind::Callback << false << "" << QJsonValue("geri") << "";
    QTest::newRow("record") << Kind::Object << false << "TSonucBilgisi" << login << "";
    // Null is accepted for a record parameter and stands for no object.
    QTest::newRow("record null") << Kind::Object << false << "TSonucBilgisi" << QJsonValue() << "";
    // A record whose "type" names another record is rejected, and the message quotes both the
    // expected and the received wire type.
    QTest::newRow("record of another type") << Kind::Object << false << "TTusSonuclari" << login << "expected an object of type baglantiu.TTusSonuclari, got type \"baglantiu.TSonucBilgisi\"";
    QTest::newRow("record as text") << Kind::Object << false << "TSonucBilgisi" << QJsonValue("x") << "expected an object or null";
    QTest::newRow("any object") << Kind::Object << false << "" << QJsonValue(QJsonObject{{"a", 1}}) << "";
    // An out parameter may be passed as null, but a non-null value must still match its kind.
    QTest::newRow("out null") << Kind::Int64 << true << "" << QJsonValue() << "";
    QTest::newRow("out of the wrong kind") << Kind::Int64 << true << "" << QJsonValue("x") << "expected an integer";
}

void tst_catalogue::checkArgument()
{
    QFETCH(Kind, kind);
    QFETCH(bool, out);
    QFETCH(QString, record);
    QFETCH(QJsonValue, value);
    QFETCH(QString, error);
    // Param is aggregate-initialised as name, kind, out, record; the name "deger" is what the
    // message prefix must quote.
    const catalogue::Param param{QStringLiteral("deger"), kind, out, record};
    const QString actual = CheckError(param, value);
    if (error.isEmpty()) {
        QVERIFY2(actual.isEmpty(), qPrintable(actual));
    } else {
        // Each rejection must begin with parameter "deger" (kind name) and then contain the
        // specific reason.
        QVERIFY2(actual.startsWith(QStringLiteral("parameter \"deger\" (") + catalogue::KindName(kind) + u')'),
                 qPrintable(actual));
        QVERIFY2(actual.contains(error), qPrintable(actual));
    }
}

// CheckArguments checks the number of arguments against the method's parameters and checks each
// argument. Its messages begin with the command text and then add the parameter details.
void tst_catalogue::checkArgumentsNamesMethodAndParameter()
{
    const catalogue::Method &method = *catalogue::Find(u"ResimVer5");
    QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, catalogue::CheckArguments(method, {1}));
    try {
        // The out parameter is given as null, so only the text stock number can cause the
        // rejection.
        catalogue::CheckArguments(method, {"12", QJsonValue()});
        QFAIL("accepted a text stock number");
    } catch (const wire::ProtocolError &error) {
        QCOMPARE(error.Text(), QStringLiteral("TServerMethods1.ResimVer5: parameter \"stokno\" (int32): "
                                              "expected an integer, got a string"));
    }
    try {
        catalogue::CheckArguments(method, {1});
        QFAIL("accepted a short parameter list");
    } catch (const wire::ProtocolError &error) {
        QCOMPARE(error.Text(), QStringLiteral("TServerMethods1.ResimVer5: expected 2 parameters, got 1"));
    }
    // An integer stock number with a null out value is accepted; a throw here would fail the test.
    catalogue::CheckArguments(method, {12, QJsonValue()});
}

QTEST_GUILESS_MAIN(tst_catalogue)
#include "tst_catalogue.moc"
