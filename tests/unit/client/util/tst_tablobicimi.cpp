/*
 * Tests TabloBicimi::Denetle, which checks a received table against the expected fields. It throws
 * VeriHatasi with a Turkish sentence naming the first field that is missing or of the wrong kind.
 * Fields are asked for by name in any letter case, or by zero-based position; the text counts
 * positions from one. Check turns the exception into its text so that each row compares a single
 * string.
 */
#include "client/util/tablobicimi.h"
#include "client/util/verihatasi.h"
#include "platform/data/memtable.h"

#include <QTest>

namespace {

using T = MemTable::FieldType;

// SIRANO integer, TUTAR float, ADI text, BUYUK largeint.
MemTable Table()
{
    MemTable table;
    // Integer, Float and LargeInt fields all pass as numbers, and the text field has a size of 20.
    table.SetFields({{"SIRANO", T::Integer}, {"TUTAR", T::Float}, {"ADI", T::Text, 20}, {"BUYUK", T::LargeInt}});
    table.AppendRow();
    return table;
}

// The text of the error, empty when the table passes.
QString Check(const TabloBicimi &bicim)
{
    try {
        bicim.Denetle(Table());
    } catch (const VeriHatasi &hata) {
        return hata.Metin();
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(TabloBicimi::Alan)

class TstTabloBicimi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesWhatIsMissingOrOfAnotherKind_data()
    {
        QTest::addColumn<TabloBicimi::Alan>("alan");
        QTest::addColumn<QString>("hata");
        using B = TabloBicimi;
        QTest::newRow("integer read as number") << B::Sayi("SIRANO") << "";
        QTest::newRow("float read as number") << B::Sayi("TUTAR") << "";
        QTest::newRow("large integer read as number") << B::Sayi("BUYUK") << "";
        QTest::newRow("text read as text") << B::Metin("ADI") << "";
        QTest::newRow("any letter case") << B::Sayi("sirano") << "";
        QTest::newRow("by position") << B::SiradakiMetin(2) << "";
        QTest::newRow("missing") << B::Sayi("SEC") << "Sunucunun cevabında \"SEC\" alanı yok.";
        QTest::newRow("text read as number") << B::Sayi("ADI") << "Sunucunun cevabında \"ADI\" alanı sayı değil.";
        QTest::newRow("number read as text") << B::Metin("TUTAR") << "Sunucunun cevabında \"TUTAR\" alanı metin değil.";
        // Position 4 lies past the four columns and is reported as the 5th column.
        QTest::newRow("position past the end") << B::SiradakiSayi(4) << "Sunucunun cevabında 5. sütun yok.";
        QTest::newRow("position of another kind") << B::SiradakiSayi(2) << "Sunucunun cevabında 3. sütun sayı değil.";
    }
    void namesWhatIsMissingOrOfAnotherKind()
    {
        QFETCH(TabloBicimi::Alan, alan);
        QFETCH(QString, hata);
        // SIRANO always passes, so any error comes from the row's field.
        QCOMPARE(Check({TabloBicimi::Sayi("SIRANO"), alan}), hata);
    }

    void firstFaultIsNamed()
    {
        // Both fields are missing, and only the first one is named.
        QCOMPARE(Check({TabloBicimi::Sayi("YOK1"), TabloBicimi::Sayi("YOK2")}),
                 QStringLiteral("Sunucunun cevabında \"YOK1\" alanı yok."));
    }
};

QTEST_APPLESS_MAIN(TstTabloBicimi)
#include "tst_tablobicimi.moc"
