/*
 * Checks AramaHarfi, which maps one typed character to the letter used for searching, and
 * AramaMetni, which applies that mapping to a whole string and upper-cases it. Both tests are data
 * driven, with one row for each case.
 */
#include "client/catalogue/harfcevirici.h"

#include <QTest>

class TstHarfCevirici : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mapping_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("eklenen");
        // Turkish letters lose their marks, keeping their case. Dotless ı becomes capital I, while
        // dotted i stays i. Other characters, including é, pass through unchanged.
        const QList<std::pair<QString, QString>> tablo = {
            {"ğ", "g"}, {"ü", "u"}, {"ş", "s"}, {"ö", "o"}, {"ç", "c"}, {"Ğ", "G"},
            {"Ü", "U"}, {"Ş", "S"}, {"İ", "I"}, {"Ö", "O"}, {"Ç", "C"}, {"ı", "I"},
            {"i", "i"}, {"a", "a"}, {"-", "-"}, {"7", "7"}, {"é", "é"}};
        for (const auto &[yazilan, eklenen] : tablo)
            QTest::newRow(qPrintable(yazilan)) << yazilan << eklenen;
    }
    void mapping()
    {
        QFETCH(QString, yazilan);
        QFETCH(QString, eklenen);
        QCOMPARE(QString(AramaHarfi(yazilan.at(0))), eklenen);
    }

    void boxText_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("kutu");
        QTest::newRow("turkish letters") << "şğüöçı" << "SGUOCI";
        // The dotted i upper-cases to a plain I, not to the Turkish İ.
        QTest::newRow("dotted i") << "filtre" << "FILTRE";
        QTest::newRow("code") << "0 986 452 041-ş" << "0 986 452 041-S";
        QTest::newRow("empty") << "" << "";
    }
    void boxText()
    {
        QFETCH(QString, yazilan);
        QFETCH(QString, kutu);
        QCOMPARE(AramaMetni(yazilan), kutu);
    }
};

QTEST_GUILESS_MAIN(TstHarfCevirici)
#include "tst_harfcevirici.moc"
