/*
 * Tests SplitTabCaption, which splits a caption of the form "N=Title" into an integer counter and
 * a title; HasBadge is true only for a positive counter. Anything other than a plain int before
 * the first "=" leaves the caption whole with counter 0, and titles are cut to 100 characters.
 */
#include "platform/ui/badgetabbar.h"

#include <QTest>

class tst_BadgeCaption : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
};

void tst_BadgeCaption::split_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("badge");

    QTest::newRow("zero counter") << "0=Sepet" << 0 << "Sepet" << false;
    QTest::newRow("counter") << "12=Sepet" << 12 << "Sepet" << true;
    QTest::newRow("plain title") << "Kampanyalı Stoklar" << 0 << "Kampanyalı Stoklar" << false;
    QTest::newRow("fraction is no counter") << "7.5=Bakiyeler" << 0 << "7.5=Bakiyeler" << false;
    // A negative counter is parsed and stripped from the title but gives no badge.
    QTest::newRow("negative counter") << "-3=Sepet" << -3 << "Sepet" << false;
    QTest::newRow("empty number") << "=X" << 0 << "=X" << false;
    QTest::newRow("text before =") << "abc=Sepet" << 0 << "abc=Sepet" << false;
    QTest::newRow("integral balance") << "7=Bakiyeler" << 7 << "Bakiyeler" << true;
    // Only the first "=" splits, so "3=a=b" gives title "a=b".
    QTest::newRow("first = splits") << "3=a=b" << 3 << "a=b" << true;
    QTest::newRow("empty title") << "5=" << 5 << "" << true;
    QTest::newRow("empty caption") << "" << 0 << "" << false;
    // 99999999999 does not fit an int, so the caption stays whole.
    QTest::newRow("beyond int") << "99999999999=Stok Listesi" << 0 << "99999999999=Stok Listesi"
                                << false;
    // The cut happens after the counter is stripped: 150 characters become 100.
    QTest::newRow("long title cut at 100")
        << ("4=" + QString(150, u'ş')) << 4 << QString(100, u'ş') << true;
    QTest::newRow("long plain caption cut at 100")
        << QString(101, u'a') << 0 << QString(100, u'a') << false;
}

void tst_BadgeCaption::split()
{
    QFETCH(QString, caption);
    QFETCH(int, counter);
    QFETCH(QString, title);
    QFETCH(bool, badge);

    const TabCaption split = SplitTabCaption(caption);
    QCOMPARE(split.counter, counter);
    QCOMPARE(split.title, title);
    QCOMPARE(split.HasBadge(), badge);
}

QTEST_GUILESS_MAIN(tst_BadgeCaption)
#include "tst_badgecaption.moc"
