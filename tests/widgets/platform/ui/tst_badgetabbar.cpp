/*
 * Checks that BadgeTabWidget's tab bar gives every tab the same fixed size and icon size whatever
 * its caption. It also checks that a badge in the badge colour is painted only in the top-right
 * quarter of a tab whose caption starts with a positive whole number and '='. BadgePixels counts
 * near-badge-colour pixels in a grabbed image of the bar, and the drawing test compares those
 * counts region by region.
 */
#include "platform/ui/badgetabbar.h"
#include "platform/ui/badgetabwidget.h"

#include <QImage>
#include <QTest>

namespace {

// Pixels close to the badge colour inside a rectangle of the rendered tab bar.
int BadgePixels(const QImage &image, const QRect &area)
{
    const QColor badge = BadgeTabBar::BadgeColor();
    // Clipping to the image keeps pixelColor inside the grabbed bar when a tab rectangle reaches
    // past its edge.
    const QRect inside = area & image.rect();
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel matches when every channel is within 23 of the badge colour, so anti-aliased
            // edges still count; if the badge red were 200, reds from 177 to 223 would pass.
            if (qAbs(c.red() - badge.red()) < 24 && qAbs(c.green() - badge.green()) < 24
                && qAbs(c.blue() - badge.blue()) < 24)
                ++count;
        }
    }
    return count;
}

} // namespace

class tst_BadgeTabBar : public QObject
{
    Q_OBJECT

private slots:
    void fixedTabSize();
    void badgeDrawnTopRight_data();
    void badgeDrawnTopRight();
};

void tst_BadgeTabBar::fixedTabSize()
{
    BadgeTabWidget tabs;
    tabs.addTab(new QWidget, "Stok Listesi");
    // A 300-character caption would widen any tab sized by its text, so the fixed size must hold
    // even here.
    tabs.addTab(new QWidget, "12=" + QString(300, u'x'));
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    for (int i = 0; i < tabs.count(); ++i)
        QCOMPARE(tabs.tabBar()->tabRect(i).size(), BadgeTabBar::TabSize);
    QCOMPARE(tabs.tabBar()->iconSize(), BadgeTabBar::TabIconSize);
}

void tst_BadgeTabBar::badgeDrawnTopRight_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("badge");

    QTest::newRow("12=Sepet") << "12=Sepet" << true;
    QTest::newRow("0=Sepet") << "0=Sepet" << false;
    QTest::newRow("-3=Sepet") << "-3=Sepet" << false;
    QTest::newRow("plain") << "Kampanyalı Stoklar" << false;
    QTest::newRow("fraction") << "7.5=Bakiyeler" << false;
}

void tst_BadgeTabBar::badgeDrawnTopRight()
{
    QFETCH(QString, caption);
    QFETCH(bool, badge);

    BadgeTabWidget tabs;
    // A fixed tab background makes the pixel counts independent of the platform style's own tab
    // colours.
    tabs.setStyleSheet("QTabBar::tab { background: #1f4f8f; }");
    tabs.addTab(new QWidget, "Stok Listesi");
    tabs.addTab(new QWidget, caption);
    tabs.resize(600, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));

    const QImage image = tabs.tabBar()->grab().toImage();
    const QRect tab = tabs.tabBar()->tabRect(1);
    // topRight is the upper right quarter of the second tab; rest is every row below its centre
    // line across the full width, so a badge drawn too low fails one check and a badge on the
    // first tab fails the other.
    const QRect topRight(tab.center().x(), tab.top(), tab.width() / 2, tab.height() / 2);
    const QRect rest(tab.left(), tab.center().y() + 1, tab.width(), tab.height() / 2 - 1);
    if (badge)
        QVERIFY(BadgePixels(image, topRight) > 5);
    else
        QCOMPARE(BadgePixels(image, topRight), 0);
    QCOMPARE(BadgePixels(image, rest), 0);
    QCOMPARE(BadgePixels(image, tabs.tabBar()->tabRect(0)), 0);
}

QTEST_MAIN(tst_BadgeTabBar)
#include "tst_badgetabbar.moc"
