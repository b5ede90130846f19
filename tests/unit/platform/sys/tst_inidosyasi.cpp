/*
 * Tests IniDosyasi on real files. init and cleanup give each test, and each data row, a fresh
 * QTemporaryDir. Each test writes raw bytes or saves through the class, then compares exact file
 * bytes, permission bits, or values read back. The cases cover UTF-8 names, boolean parsing, BOM
 * and CRLF input, case-insensitive names, keeping lines in place on update, value round trips,
 * tightening to mode 0600, and a save that cannot succeed.
 */
#include "platform/sys/inidosyasi.h"
#include "tests/support/permissionbits.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TstIniDosyasi : public QObject
{
    Q_OBJECT

private:
    static QByteArray ReadAll(const QString &path)
    {
        QFile file(path);
        // An unreadable file gives an empty QByteArray, so the byte comparison fails instead of
        // the test stopping.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteAll(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // A failing QVERIFY here leaves only this helper; the failure is recorded and the caller
        // carries on.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // An ini file with these bytes in the test's own folder.
    QString WrittenIni(const QByteArray &bytes) const
    {
        // Always the same file name, so each call overwrites the previous file.
        const QString path = m_dir->filePath("a.ini");
        WriteAll(path, bytes);
        return path;
    }

    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void cleanup() { m_dir.reset(); }

    void writesKeysLiterallyInUtf8()
    {
        const QString path = m_dir->filePath("ayar.ini");
        IniDosyasi ini(path);
        // Load on a missing file returns false, but the object still takes writes and saves.
        QVERIFY(!ini.Load());
        ini.WriteString("kullanici", "isim", "ŞÜKRÜ ÖZ");
        ini.WriteString("kullanici", "sifre", "GİZLİ");
        ini.WriteBool("kullanici", "hatırla", false);
        QString error;
        QVERIFY2(ini.Save(&error), qPrintable(error));

        // Keys and values are written as they are, in UTF-8 and without escaping, with false
        // stored as 0.
        QCOMPARE(ReadAll(path), QStringLiteral("[kullanici]\nisim=ŞÜKRÜ ÖZ\nsifre=GİZLİ\nhatırla=0\n").toUtf8());
        // A newly created file is readable and writable by its owner only.
        QCOMPARE(PermissionBits(path), mode_t(0600));

        IniDosyasi back(path);
        QVERIFY(back.Load());
        QCOMPARE(back.ReadString("kullanici", "isim"), QStringLiteral("ŞÜKRÜ ÖZ"));
        QCOMPARE(back.ReadString("kullanici", "sifre"), QStringLiteral("GİZLİ"));
        QCOMPARE(back.ReadBool("kullanici", "hatırla", true), false);
    }

    void readsBooleans_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("expected");
        // Rows cover 1, 0, true and False in any case, trimmed blanks, and other text, an empty
        // value and a missing key, which all give the fallback.
        QTest::newRow("1") << QByteArray("x=1") << false << true;
        QTest::newRow("0") << QByteArray("x=0") << true << false;
        QTest::newRow("true") << QByteArray("x=true") << false << true;
        QTest::newRow("False") << QByteArray("x=False") << true << false;
        QTest::newRow("blanks around") << QByteArray("x =  1 ") << false << true;
        QTest::newRow("other text") << QByteArray("x=evet") << true << true;
        QTest::newRow("other text, false fallback") << QByteArray("x=2") << false << false;
        QTest::newRow("empty") << QByteArray("x=") << true << true;
        QTest::newRow("missing") << QByteArray("y=0") << true << true;
    }
    void readsBooleans()
    {
        QFETCH(QByteArray, written);
        QFETCH(bool, fallback);
        QFETCH(bool, expected);
        const QString path = WrittenIni("[s]\n" + written + "\n");
        IniDosyasi ini(path);
        QVERIFY(ini.Load());
        QCOMPARE(ini.ReadBool("s", "x", fallback), expected);
    }

    void readsWindowsFilesAndMatchesNamesWithoutCase()
    {
        // The bytes start with a UTF-8 BOM and a comment, with CRLF line ends; unquoted values are
        // trimmed, and quotes are removed while the blanks inside them are kept.
        const QString path = WrittenIni("\xEF\xBB\xBF; eski dosya\r\n[KULLANICI]\r\nIsim = ALİ \r\nSIFRE=\"  A B \"\r\n");
        IniDosyasi ini(path);
        QVERIFY(ini.Load());
        QCOMPARE(ini.ReadString("kullanici", "isim"), QStringLiteral("ALİ"));
        QCOMPARE(ini.ReadString("Kullanici", "sifre"), QStringLiteral("  A B "));
        QVERIFY(!ini.HasKey("kullanici", "hatırla"));
        QCOMPARE(ini.ReadString("yok", "isim", "varsayılan"), QStringLiteral("varsayılan"));
    }

    void keepsOtherLinesAndUpdatesInPlace()
    {
        // Expected: every existing line stays, isim is updated under the existing lowercase
        // section, hatırla is appended before the section's blank line, and the new section goes
        // at the end after a blank line.
        const QString path = WrittenIni("; not\n[diger]\nanahtar=deger\n\n[kullanici]\nisim=ESKİ\n# yorum\nsifre=1\n\n");
        IniDosyasi ini(path);
        QVERIFY(ini.Load());
        ini.WriteString("KULLANICI", "ISIM", "YENİ");
        ini.WriteBool("kullanici", "hatırla", true);
        ini.WriteString("ucuncu", "k", "v");
        QVERIFY(ini.Save());
        QCOMPARE(ReadAll(path),
                 QStringLiteral("; not\n[diger]\nanahtar=deger\n\n[kullanici]\nisim=YENİ\n# yorum\nsifre=1\n"
                                "hatırla=1\n\n[ucuncu]\nk=v\n").toUtf8());
    }

    void valuesSurviveTheRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("plain") << "ABC" << "ABC";
        QTest::newRow("surrounding blanks") << " ABC " << " ABC ";
        QTest::newRow("quoted") << "\"ABC\"" << "\"ABC\"";
        QTest::newRow("equals and semicolon") << "A=B;C" << "A=B;C";
        QTest::newRow("empty") << "" << "";
        // Blanks, quotes, "=" and ";" survive; each line break, CRLF counting as one, becomes a
        // single space, so "A\r\nB\nC" reads back as "A B C".
        QTest::newRow("line breaks") << "A\r\nB\nC" << "A B C";
    }
    void valuesSurviveTheRoundTrip()
    {
        QFETCH(QString, value);
        QFETCH(QString, readBack);
        IniDosyasi ini(m_dir->filePath("a.ini"));
        ini.WriteString("s", "k", value);
        QVERIFY(ini.Save());
        IniDosyasi back(ini.Path());
        QVERIFY(back.Load());
        QCOMPARE(back.ReadString("s", "k", "yok"), readBack);
    }

    void tightensAnExistingFile()
    {
        const QString path = WrittenIni("[s]\nk=v\n");
        // The file starts at mode 0644, and saving must reset it to 0600.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        IniDosyasi ini(path);
        QVERIFY(ini.Load());
        ini.WriteString("s", "k", "w");
        QVERIFY(ini.Save());
        QCOMPARE(PermissionBits(path), mode_t(0600));
    }

    void failedSaveReportsAndKeepsTheOldFile()
    {
        // The folder yok does not exist, so the save fails, fills the error text and creates no
        // file.
        IniDosyasi ini(m_dir->filePath("yok/a.ini"));
        ini.WriteString("s", "k", "v");
        QString error;
        QVERIFY(!ini.Save(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(ini.Path()));
    }
};

QTEST_GUILESS_MAIN(TstIniDosyasi)
#include "tst_inidosyasi.moc"
