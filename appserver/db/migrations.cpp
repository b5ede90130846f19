/*
 * Keeps the schema as a list of numbered steps, each a function run on the connection: step 1
 * creates the tables from portable SQL, and step 2 replaces the stored passwords with their hashes
 * and adds the session table. Migrate reads the highest version in schema_version and runs each
 * later step, up to the limit, in its own transaction. Each step's version row is written in that
 * step's transaction. LatestSchemaVersion is the number of steps, so appending a step raises it.
 */
#include "appserver/db/migrations.h"

#include "appserver/auth/passwordhash.h"
#include "appserver/db/query.h"
#include "appserver/db/transaction.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace {

// Portable SQL; %ID% and %BLOB% become the engine's auto-numbered key and byte types.
const QStringList Version1 = {
    R"(CREATE TABLE firma (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        adi TEXT NOT NULL, adres1 TEXT NOT NULL, adres2 TEXT NOT NULL, ilce TEXT NOT NULL,
        sehir TEXT NOT NULL, telefon TEXT NOT NULL, gsm TEXT NOT NULL, mail TEXT NOT NULL))",
    R"(CREATE TABLE saticilar (
        sirano %ID%, adi TEXT NOT NULL, mail TEXT NOT NULL, telefon TEXT NOT NULL))",
    R"(CREATE TABLE cariler (
        carino %ID%, carikod TEXT NOT NULL UNIQUE, cariadi TEXT NOT NULL,
        saticino INTEGER REFERENCES saticilar (sirano),
        ind1 DOUBLE PRECISION NOT NULL DEFAULT 0, ind2 DOUBLE PRECISION NOT NULL DEFAULT 0,
        ind3 DOUBLE PRECISION NOT NULL DEFAULT 0, ind4 DOUBLE PRECISION NOT NULL DEFAULT 0,
        vadegun INTEGER NOT NULL DEFAULT 0,
        adres TEXT NOT NULL DEFAULT '', sehir TEXT NOT NULL DEFAULT '',
        telefon TEXT NOT NULL DEFAULT '', mail TEXT NOT NULL DEFAULT '',
        aktif INTEGER NOT NULL DEFAULT 1))",
    R"(CREATE TABLE kullanicilar (
        sirano %ID%, adi TEXT NOT NULL UNIQUE, sifre TEXT NOT NULL, mail TEXT NOT NULL DEFAULT '',
        musteritipi INTEGER NOT NULL CHECK (musteritipi BETWEEN 1 AND 4),
        carino INTEGER REFERENCES cariler (carino),
        saticino INTEGER REFERENCES saticilar (sirano),
        aktif INTEGER NOT NULL DEFAULT 1))",
    R"(CREATE TABLE bilgisayarlar (
        bilgisayarid TEXT PRIMARY KEY,
        kullanici INTEGER NOT NULL REFERENCES kullanicilar (sirano) ON DELETE CASCADE,
        kayittarihi TEXT NOT NULL))",
    R"(CREATE TABLE resimler (resimno %ID%, jpeg %BLOB% NOT NULL))",
    R"(CREATE TABLE stoklar (
        stokno %ID%, kod TEXT NOT NULL, adi TEXT NOT NULL, digeradi TEXT NOT NULL DEFAULT '',
        oem1 TEXT NOT NULL DEFAULT '', oem2 TEXT NOT NULL DEFAULT '',
        oem3 TEXT NOT NULL DEFAULT '', oem4 TEXT NOT NULL DEFAULT '',
        oemno TEXT NOT NULL DEFAULT '', ureticikodu TEXT NOT NULL DEFAULT '',
        finishkod TEXT NOT NULL DEFAULT '', barkod TEXT NOT NULL DEFAULT '',
        barkodno INTEGER NOT NULL DEFAULT 0, dpkod TEXT NOT NULL DEFAULT '',
        birim TEXT NOT NULL DEFAULT 'ADET', marka TEXT NOT NULL DEFAULT '',
        model TEXT NOT NULL DEFAULT '', anagrup TEXT NOT NULL DEFAULT '',
        ozelkod TEXT NOT NULL DEFAULT '',
        kdv DOUBLE PRECISION NOT NULL DEFAULT 20,
        listefiyat DOUBLE PRECISION NOT NULL DEFAULT 0 CHECK (listefiyat >= 0),
        kampfiyat DOUBLE PRECISION NOT NULL DEFAULT 0 CHECK (kampfiyat >= 0),
        kampanyali INTEGER NOT NULL DEFAULT 0, yeni INTEGER NOT NULL DEFAULT 0,
        kalan DOUBLE PRECISION NOT NULL DEFAULT 0,
        alinansiparis DOUBLE PRECISION NOT NULL DEFAULT 0,
        verilensiparis DOUBLE PRECISION NOT NULL DEFAULT 0,
        durum INTEGER NOT NULL DEFAULT 0 CHECK (durum BETWEEN 0 AND 5),
        resimno INTEGER REFERENCES resimler (resimno)))",
    // One row per searchable key of an item, of the kinds in searchkey.h (codes and the words
    // of the name). anahtar is the normalised form (SearchKey); a search is a range scan of the
    // index below.
    R"(CREATE TABLE stokanahtarlari (
        stokno INTEGER NOT NULL REFERENCES stoklar (stokno) ON DELETE CASCADE,
        tur INTEGER NOT NULL, anahtar TEXT NOT NULL,
        PRIMARY KEY (stokno, tur, anahtar)))",
    "CREATE INDEX stokanahtarlari_anahtar ON stokanahtarlari (anahtar, stokno)",
    "CREATE INDEX stoklar_yeni ON stoklar (yeni)",
    "CREATE INDEX stoklar_kampanyali ON stoklar (kampanyali)",
    R"(CREATE TABLE teslimsecenekleri (id INTEGER PRIMARY KEY, adi TEXT NOT NULL, sira INTEGER NOT NULL))",
    R"(CREATE TABLE kargoturleri (id INTEGER PRIMARY KEY, adi TEXT NOT NULL, sira INTEGER NOT NULL))",
    R"(CREATE TABLE kargofirmalari (
        sirano %ID%, kargotur INTEGER NOT NULL REFERENCES kargoturleri (id),
        adi TEXT NOT NULL, uyari TEXT NOT NULL DEFAULT '', sira INTEGER NOT NULL))",
    R"(CREATE TABLE sepet (
        sirano %ID%, carino INTEGER NOT NULL REFERENCES cariler (carino),
        stokno INTEGER NOT NULL REFERENCES stoklar (stokno),
        barkod TEXT NOT NULL, stokadi TEXT NOT NULL,
        miktar DOUBLE PRECISION NOT NULL CHECK (miktar > 0),
        birimfiyat DOUBLE PRECISION NOT NULL CHECK (birimfiyat >= 0),
        kdv DOUBLE PRECISION NOT NULL,
        ind1 DOUBLE PRECISION NOT NULL, ind2 DOUBLE PRECISION NOT NULL,
        ind3 DOUBLE PRECISION NOT NULL, ind4 DOUBLE PRECISION NOT NULL,
        kampanyali INTEGER NOT NULL,
        verenid INTEGER NOT NULL REFERENCES kullanicilar (sirano),
        sec INTEGER NOT NULL DEFAULT 1, eklenme TEXT NOT NULL))",
    "CREATE INDEX sepet_carino ON sepet (carino)",
    R"(CREATE TABLE siparisler (
        sirano %ID%, carino INTEGER NOT NULL REFERENCES cariler (carino),
        tarih TEXT NOT NULL, durum TEXT NOT NULL,
        teslimid INTEGER NOT NULL REFERENCES teslimsecenekleri (id),
        kargoturid INTEGER NOT NULL REFERENCES kargoturleri (id),
        kargofirmaid INTEGER NOT NULL REFERENCES kargofirmalari (sirano),
        aciklama TEXT NOT NULL, verenid INTEGER NOT NULL REFERENCES kullanicilar (sirano),
        bizimmesaj TEXT NOT NULL DEFAULT '', saticinotu TEXT NOT NULL DEFAULT ''))",
    "CREATE INDEX siparisler_carino ON siparisler (carino, tarih)",
    R"(CREATE TABLE siparissatirlari (
        sirano %ID%, siparis INTEGER NOT NULL REFERENCES siparisler (sirano) ON DELETE CASCADE,
        sepetsirano INTEGER NOT NULL, stokno INTEGER NOT NULL REFERENCES stoklar (stokno),
        barkod TEXT NOT NULL, stokadi TEXT NOT NULL,
        miktar DOUBLE PRECISION NOT NULL, birimfiyat DOUBLE PRECISION NOT NULL,
        kdv DOUBLE PRECISION NOT NULL,
        ind1 DOUBLE PRECISION NOT NULL, ind2 DOUBLE PRECISION NOT NULL,
        ind3 DOUBLE PRECISION NOT NULL, ind4 DOUBLE PRECISION NOT NULL,
        kampanyali INTEGER NOT NULL, eklenme TEXT NOT NULL,
        teslimedilen DOUBLE PRECISION NOT NULL DEFAULT 0))",
    "CREATE INDEX siparissatirlari_siparis ON siparissatirlari (siparis)",
    R"(CREATE TABLE duyurular (sirano %ID%, tarih TEXT NOT NULL, baslik TEXT NOT NULL, metin TEXT NOT NULL))",
    R"(CREATE TABLE acilisreklamlari (
        sirano %ID%, sira INTEGER NOT NULL, baslik TEXT NOT NULL, arama TEXT NOT NULL,
        jpeg %BLOB% NOT NULL))",
    R"(CREATE TABLE bannerlar (yer INTEGER PRIMARY KEY CHECK (yer BETWEEN 1 AND 3), resim %BLOB% NOT NULL))",
    R"(CREATE TABLE ayarlar (anahtar TEXT PRIMARY KEY, deger TEXT NOT NULL))",
};

// Rewrites the two placeholders for the connection's driver. SQLite gets INTEGER PRIMARY KEY,
// which makes the column the rowid and so auto-numbered, and BLOB; any other driver gets a
// standard identity column and BYTEA.
QString ForEngine(const QSqlDatabase &db, QString sql)
{
    const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
    sql.replace(QLatin1String("%ID%"), sqlite ? QLatin1String("INTEGER PRIMARY KEY")
                                              : QLatin1String("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"));
    // For example, resimler's jpeg column becomes BLOB under SQLite; a statement without
    // placeholders passes through unchanged.
    sql.replace(QLatin1String("%BLOB%"), sqlite ? QLatin1String("BLOB") : QLatin1String("BYTEA"));
    return sql;
}

void RunAll(const QSqlDatabase &db, const QStringList &statements)
{
    // Statements run in list order, and that order matters: a table named by a foreign key, such
    // as saticilar for cariler, is created before the tables that refer to it, and each index
    // comes after its table. The first failing statement throws DbError and the rest are not run.
    for (const QString &statement : statements)
        Run(db, ForEngine(db, statement));
}

// After the hashes are in: the plain passwords go, the sessions come.
const QStringList Version2Statements = {
    "ALTER TABLE kullanicilar DROP COLUMN sifre",
    R"(CREATE TABLE oturumlar (
        ozet TEXT PRIMARY KEY,
        kullanici INTEGER NOT NULL REFERENCES kullanicilar (sirano) ON DELETE CASCADE,
        bilgisayarid TEXT NOT NULL, sonkullanim BIGINT NOT NULL))",
    "CREATE INDEX oturumlar_sonkullanim ON oturumlar (sonkullanim)",
};

// Passwords were kept as typed; from here on only their Argon2id hashes are, and the sessions
// that a password sign-in opens are kept by the hash of their token.
void Version2(const QSqlDatabase &db)
{
    // The column must exist before the hashes can be written; NOT NULL on an added column needs
    // the default, which also fills the existing rows.
    Run(db, "ALTER TABLE kullanicilar ADD COLUMN sifreozeti TEXT NOT NULL DEFAULT ''");
    // All rows are read into memory first, so no UPDATE runs while the SELECT on the same table is
    // still being stepped.
    QList<QPair<int, QString>> plain;
    QSqlQuery users = Run(db, "SELECT sirano, sifre FROM kullanicilar");
    while (users.next())
        plain.append({users.value(0).toInt(), users.value(1).toString()});
    // Each hash costs Argon2id time and MemLimit memory, so this loop grows with the number of
    // users; a hashing failure throws and stops the step.
    for (const auto &[sirano, sifre] : plain)
        Run(db, "UPDATE kullanicilar SET sifreozeti = ? WHERE sirano = ?", {passwordhash::Hash(sifre), sirano});
    // Only now, after every row has its hash, is sifre dropped; the session table starts empty.
    RunAll(db, Version2Statements);
}

// Index n holds the step that takes the schema from version n to n + 1. New steps go at the end;
// editing an existing step changes only databases that have not yet passed it.
const QList<std::function<void(const QSqlDatabase &)>> Steps = {
    [](const QSqlDatabase &db) { RunAll(db, Version1); },
    Version2,
};

} // namespace

int LatestSchemaVersion()
{
    // Two steps, so the newest version is 2.
    return int(Steps.size());
}

int SchemaVersion(const QSqlDatabase &db)
{
    // Created on demand, so a new, empty file reads as version 0 instead of failing.
    Run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"));
    const QVariant version = Scalar(db, QStringLiteral("SELECT MAX(version) FROM schema_version"));
    // MAX over no rows yields one NULL row, which is read as version 0. Each migrated step adds
    // one row, so the maximum is the version reached.
    return version.isNull() ? 0 : version.toInt();
}

void Migrate(const QSqlDatabase &db, int upTo)
{
    // The limit is capped at the number of steps. From version 0 with upTo 1, only Version1 runs;
    // an upTo at or below the current version runs nothing and never goes back.
    for (int version = SchemaVersion(db); version < std::min(upTo, LatestSchemaVersion()); ++version) {
        // One transaction per step, so steps committed before a failure stay in place and the next
        // Migrate starts from the last recorded version.
        Transaction transaction(db);
        Steps[version](db);
        // The version row is written in the same transaction as the step's changes, so the Commit
        // below commits both together.
        Run(db, QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"), {version + 1});
        transaction.Commit();
    }
}
