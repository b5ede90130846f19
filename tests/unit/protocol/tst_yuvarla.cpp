/*
 * Checks that Yuvarla2 and Yuvarla3 round doubles to two and three decimals, with halves going
 * away from zero. The cases include values whose binary form lies just under the half, products
 * and sums that carry floating-point noise, negatives, and magnitudes near 1e11. It also checks
 * that NaN and infinity pass through and that results rounding to zero carry no minus sign.
 */
#include "protocol/yuvarla.h"

#include <QLocale>
#include <QTest>

#include <cmath>

class TstYuvarla : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Separators of the user's settings must not matter: the rounding never parses text.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }

    void yuvarla2_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("half up") << 0.125 << 0.13;
        QTest::newRow("half below the binary value") << 1.005 << 1.01;
        // Third decimal 8 carries into the second: 12.49875 gives 12.50, not 12.49.
        QTest::newRow("discount kept unrounded") << 12.49875 << 12.50;
        // The product is about 34.4088, so the expected value is 34.41.
        QTest::newRow("vat inclusive price") << 29.16 * 1.18 << 34.41;
        QTest::newRow("already two decimals") << 102.6 << 102.60;
        QTest::newRow("below the half") << 2.344999 << 2.34;
        QTest::newRow("negative half away from zero") << -0.125 << -0.13;
        QTest::newRow("tiny") << 0.004 << 0.0;
        QTest::newRow("tiny half") << 0.005 << 0.01;
        QTest::newRow("thousands") << 1234567.125 << 1234567.13;
        QTest::newRow("sum noise") << 0.1 + 0.2 << 0.30;
        QTest::newRow("zero") << 0.0 << 0.0;
        // Near 1e11 the spacing between doubles is about 1.5e-5, so the stored value is not
        // exactly .995, yet it must still round up into the next whole number.
        QTest::newRow("large") << 98765432109.995 << 98765432110.0;
    }
    void yuvarla2()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        // QCOMPARE on doubles compares with a relative fuzzy tolerance, so expected values need
        // only agree to that precision.
        QCOMPARE(Yuvarla2(value), expected);
    }

    void yuvarla3_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        // 18 * 87.49 / 100 is about 15.7482, so three decimals give 15.748.
        QTest::newRow("tax amount") << 18 * 87.49 / 100 << 15.748;
        QTest::newRow("half") << 0.0005 << 0.001;
        // This literal is the double just under 2.0005, and the test expects it to be treated as
        // the half.
        QTest::newRow("noise") << 2.0004999999999997 << 2.001;
        QTest::newRow("negative") << -1.2345 << -1.235;
        QTest::newRow("thousands") << 1234.5675 << 1234.568;
    }
    void yuvarla3()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(Yuvarla3(value), expected);
    }

    void nonFiniteValuesPassThrough()
    {
        QVERIFY(std::isnan(Yuvarla2(std::nan(""))));
        QCOMPARE(Yuvarla2(INFINITY), double(INFINITY));
        // Both -0.0 and -0.001 round to zero, and the result must be a positive zero without the
        // sign bit.
        QVERIFY(!std::signbit(Yuvarla2(-0.0)));
        QVERIFY(!std::signbit(Yuvarla2(-0.001)));
    }
};

// The tests use no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TstYuvarla)
#include "tst_yuvarla.moc"
