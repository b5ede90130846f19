/*
 * Tests FittingFont, which returns the given font unchanged when the text fits the room and a
 * smaller pixel size, not below 8, when it does not. The data rows give the room as a share of the
 * text's own width at 13 px.
 */
#include "platform/grid/fittingfont.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

class TstFittingFont : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fitsOrShrinks_data()
    {
        QTest::addColumn<int>("roomPercent"); // room as a share of the text's width at 13 px
        QTest::addColumn<bool>("same");
        QTest::newRow("wider room") << 150 << true;
        QTest::newRow("exact") << 100 << true;
        QTest::newRow("a little short") << 80 << false;
        QTest::newRow("far too short") << 10 << false;
    }
    void fitsOrShrinks()
    {
        QFETCH(int, roomPercent);
        QFETCH(bool, same);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        const QString text = QStringLiteral("1.234.567,89");
        // For example, 80 gives 80% of the measured width, truncated by integer division.
        const int room = QFontMetrics(font).horizontalAdvance(text) * roomPercent / 100;
        const QFont fitted = FittingFont(font, text, room);
        if (same) {
            QCOMPARE(fitted, font);
            return;
        }
        QVERIFY(fitted.pixelSize() < 13);
        QVERIFY(fitted.pixelSize() >= 8); // never below the smallest legible size
        // At 8 px the text may still overflow, so the width is checked only above the floor, with
        // 2 px of slack.
        if (fitted.pixelSize() > 8)
            QVERIFY(QFontMetrics(fitted).horizontalAdvance(text) <= room + 2);
    }

    void nothingToFit()
    {
        QFont font;
        font.setPixelSize(13);
        // Empty text or zero room returns the font unchanged.
        QCOMPARE(FittingFont(font, QString(), 10), font);
        QCOMPARE(FittingFont(font, QStringLiteral("12"), 0), font);
    }
};

QTEST_MAIN(TstFittingFont)
#include "tst_fittingfont.moc"
