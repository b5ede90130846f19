/*
 * Tests the login dialog end to end against a real application server process with demo data, and
 * a local web helper that answers outside-address lookups and serves the site base. Each test
 * builds a dialog through YeniForm, types with real key events, clicks or presses Enter, then
 * waits for recorded messages, the dialog result or a recorded program exit. Tests that edit
 * server data queue undo statements that cleanup() replays. A server that was stopped or started
 * with options is replaced in cleanup(). Each test gets its own temporary data home, so the
 * remembered-settings file starts absent.
 */
#include "client/login/disipal.h"
#include "client/login/tformistekyeni.h"
#include "client/login/tgirisform.h"
#include "client/util/baglantiac.h"
#include "platform/sys/inidosyasi.h"
#include "platform/ui/gifresim.h"
#include "platform/wire/connection.h"
#include "platform/wire/transportsecurity.h"
#include "protocol/kimlik.h"
#include "protocol/tsonucbilgisi.h"
#include "tests/support/exitrecorder.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modalanswerer.h"
#include "tests/support/serverfixture.h"
#include "webstandin.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// These are the exact texts the login sequence reports; tests compare recorded messages against
// them, so a change to the dialog's wording must be made here too.
const QString YanlisGiris = QStringLiteral("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !");
const QString KurulamadiMesaji = QStringLiteral("Bağlantı Kurulamadı !");

// Types text as key presses (QTest::keyClicks knows only ASCII).
void TusYaz(QWidget *widget, const QString &text)
{
    // Each character becomes a press and a release event with key code 0 and the character as
    // text, so letters outside ASCII reach the widget's text handling unchanged.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// The real application server with its demo data; the test changes its database file and
// may start it with further options (e.g. another expected client version).
class GercekSunucu
{
public:
    // The 40-item demo data option always comes before the caller's options; the authority path,
    // when given, is passed to the fixture as well.
    explicit GercekSunucu(const QStringList &options = {}, const QString &authority = {})
        : m_fixture(ServerFixture::Options{true, QStringList{"--demo-items", "40"} + options, true, authority})
    {
    }

    bool Start() { return m_fixture.Start(); }
    QString Error() const { return m_fixture.Error(); }
    void Stop() { m_fixture.Stop(); }
    bool Running() const { return m_fixture.IsRunning(); }
    quint16 Port() const { return m_fixture.Port(); }
    QString WebSite() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_fixture.WebPort()); }
    QString User() const { return m_fixture.DemoUser(); }
    QString Password() const { return m_fixture.DemoPassword(); }
    QString ComputerId() const { return m_fixture.ComputerId(); }

    bool Sql(const QString &statement, const QVariantList &values = {}) const
    {
        return m_fixture.Sql(statement, values);
    }

    // Reads one value directly from the server's SQLite file over a short-lived connection named
    // after this object's address. It returns an invalid QVariant when the open, the query or the
    // fetch of the first row fails.
    QVariant Scalar(const QString &statement, const QVariantList &values = {}) const
    {
        const QString name = QStringLiteral("login-test-read-%1").arg(quintptr(this));
        QVariant value;
        {
            // The inner block ends db and query before removeDatabase, because Qt wants no live
            // handle to a connection when it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_fixture.DatabasePath());
            if (db.open()) {
                QSqlQuery query(db);
                query.prepare(statement);
                for (const QVariant &bound : values)
                    query.addBindValue(bound);
                if (query.exec() && query.next())
                    value = query.value(0);
            }
        }
        QSqlDatabase::removeDatabase(name);
        return value;
    }

private:
    ServerFixture m_fixture;
};

// Looks up a child by object name and stops the whole run with qFatal when it is missing, so
// callers can use the pointer without checking it.
template<class T>
T *Child(QWidget *window, const char *name)
{
    T *child = window->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

} // namespace

class TstTgirisform : public QObject
{
    Q_OBJECT

private:
    // Recreated in init() for each test; its path is used as XDG_DATA_HOME so each test starts
    // without files written by earlier ones.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<WebStandIn> m_web;
    std::unique_ptr<GercekSunucu> m_server;
    // True when the running server was started with extra options; cleanup() then starts a plain
    // one so the next test sees the default behaviour.
    bool m_yeniSunucu = false;
    // Undo statements with their bound values, replayed in insertion order and then cleared by
    // cleanup().
    QList<std::pair<QString, QVariantList>> m_geriAl;
    // Connection parameters shared by every dialog; each server start rewrites the port,
    // encryption and authority here.
    wire::Connection m_bagc;

    // The echo and update sites get the web helper's base, and the web site gets that base plus a
    // slash, so a page address is base, slash, page name.
    std::unique_ptr<Tgirisform> YeniForm()
    {
        auto form = std::make_unique<Tgirisform>();
        form->SetBagim(m_bagc);
        GirisAdresleri adresler;
        adresler.sunucuHost = QStringLiteral("127.0.0.1");
        adresler.adresYankiSitesi = m_web->Base();
        adresler.webSitesi = m_web->Base() + QStringLiteral("/");
        adresler.guncellemeSitesi = m_web->Base();
        form->SetAdresler(adresler);
        return form;
    }

    // Replaces the server the tests share by one started with further options (none: the
    // usual one), trusting the authority when it speaks TLS. A test that stops the server or
    // breaks its data asks for a fresh one after it.
    bool SunucuyuYenidenBaslat(const QStringList &options = {}, const QString &authority = {})
    {
        m_server.reset();
        m_server = std::make_unique<GercekSunucu>(options, authority);
        // Only a non-empty options list marks the server for replacement; an authority given with
        // no options does not.
        m_yeniSunucu = !options.isEmpty();
        if (!m_server->Start()) {
            qWarning() << m_server->Error();
            return false;
        }
        m_bagc.SetParam("Port", QString::number(m_server->Port()));
        // An empty authority path means a plain connection; any path switches to TLS verified
        // against that file.
        m_bagc.SetParam(wire::EncryptionParam, authority.isEmpty() ? "none" : "tls");
        m_bagc.SetParam(wire::AuthorityParam, authority);
        return true;
    }

    // Changes the shared server's data for one test; cleanup() runs the undo statement.
    bool Degistir(const QString &statement, const QVariantList &values, const QString &undo,
                  const QVariantList &undoValues)
    {
        // The undo is queued before the change runs, so cleanup() replays it even when the change
        // itself fails.
        m_geriAl.append({undo, undoValues});
        return m_server->Sql(statement, values);
    }

    // The demo user stays, but bound to another computer than this one.
    bool BuBilgisayariKayittanCikar()
    {
        const QString sql = QStringLiteral("UPDATE bilgisayarlar SET bilgisayarid = ? WHERE bilgisayarid = ?");
        // The same statement undoes itself with the two ids swapped: the row moves from this
        // machine's id to BASKA-BILGISAYAR now, and back again in cleanup().
        return Degistir(sql, {QStringLiteral("BASKA-BILGISAYAR"), BilgisayarIdAl()}, sql,
                        {BilgisayarIdAl(), QStringLiteral("BASKA-BILGISAYAR")});
    }

    static void Goster(Tgirisform &form)
    {
        form.show();
        // A failing QVERIFY here only returns from this helper, so the calling test goes on after
        // the failure is recorded.
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    static void Yaz(Tgirisform &form, const QString &name, const QString &password)
    {
        auto *adi = Child<QLineEdit>(&form, "adi");
        auto *sifre = Child<QLineEdit>(&form, "sifre");
        // Clearing first removes remembered values loaded by the dialog and text left from an
        // earlier try.
        adi->clear();
        sifre->clear();
        TusYaz(adi, name);
        TusYaz(sifre, password);
    }

    // Writes the file the dialog reads when it is built; a null hatirla leaves out the remember
    // key, which gives the data row with no such key.
    static void AyarYaz(const QString &isim, const QString &sifre, const QString &hatirla)
    {
        IniDosyasi ini(Tgirisform::AyarDosyasi());
        ini.WriteString("kullanici", "isim", isim);
        ini.WriteString("kullanici", "sifre", sifre);
        if (!hatirla.isNull())
            ini.WriteString("kullanici", "hatırla", hatirla);
        QVERIFY(ini.Save());
    }

    // Clicks "Giriş" and waits until the sequence is over: a message, the window closed or
    // the program ended.
    static void GirisBekle(Tgirisform &form, const MessageRecorder &messages, const ExitRecorder &exits)
    {
        // Counting from the current message total lets one test call this twice, as refusedLogins
        // does.
        const int before = messages.Count();
        Child<QPushButton>(&form, "Button1")->click();
        // Any of the three outcomes ends the wait, and the caller then checks which one happened.
        QTRY_VERIFY_WITH_TIMEOUT(messages.Count() > before || form.result() == QDialog::Accepted || exits.Exited(),
                                 20000);
    }

public:
    // The request form runs the web engine, whose sandbox cannot start as root.
    static void initMain() { Tformistekyeni::WebMotorunuHazirla(); }

private slots:
    void initTestCase()
    {
        // The computer id must be the same on every call, because tests compare it with what the
        // server holds and what the dialog records.
        QCOMPARE(BilgisayarIdAl(), BilgisayarIdAl());
        m_bagc.SetParam("HostName", "localhost");
        QVERIFY(SunucuyuYenidenBaslat());
        // The demo data must register this machine's id; the unknown-computer tests unregister it
        // on purpose.
        QCOMPARE(m_server->ComputerId(), BilgisayarIdAl());
    }

    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        // Gives each test a fresh, empty data directory so that settings written by one test
        // cannot leak into the next.
        qputenv("XDG_DATA_HOME", m_home->path().toUtf8());
        m_web = std::make_unique<WebStandIn>();
        // Replaces the pause between connection attempts with a no-op so tests against a stopped
        // server finish quickly; some tests install their own hook instead.
        BaglantiBeklemesiKur([](int) {});
        // The address lookup tries again at once instead of after a second.
        DisIpBeklemesiKur([](int, const IptalBayragi &) { QThread::msleep(5); });
    }

    void cleanup()
    {
        // Both hooks are reset because a test's lambda may capture locals that no longer exist
        // once the test returns.
        BaglantiBeklemesiKur({});
        DisIpBeklemesiKur({});
        m_web.reset();
        for (const auto &[statement, values] : std::as_const(m_geriAl))
            QVERIFY(m_server->Sql(statement, values));
        m_geriAl.clear();
        if (m_yeniSunucu || !m_server->Running())
            QVERIFY(SunucuyuYenidenBaslat());
    }

    void looksAsDesigned()
    {
        auto form = YeniForm();
        QCOMPARE(form->windowTitle(), QStringLiteral("Giriş"));
        QCOMPARE(Child<QLabel>(form.get(), "Label1")->text(), QStringLiteral(" Kullanıcı Adı:"));
        QCOMPARE(Child<QLabel>(form.get(), "Label2")->text(), QStringLiteral(" Şifre:"));
        QCOMPARE(Child<QCheckBox>(form.get(), "benihatirla")->text(), QStringLiteral("Beni hatırla"));
        QCOMPARE(Child<QPushButton>(form.get(), "Button1")->text(), QStringLiteral("Giriş"));
        QCOMPARE(Child<QPushButton>(form.get(), "Button2")->text(), QStringLiteral("Vazgeç"));
        QCOMPARE(Child<QLineEdit>(form.get(), "sifre")->echoMode(), QLineEdit::Password);
        // The label's text must have five line breaks, which means six lines.
        QCOMPARE(Child<QLabel>(form.get(), "RxLabel1")->text().count(u'\n'), 5);
        // The busy animation stays hidden until a login starts.
        QVERIFY(Child<TGifResim>(form.get(), "RxGIFAnimator1")->isHidden());

        Goster(*form);
        QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(form.get(), "adi"));
        TusYaz(Child<QLineEdit>(form.get(), "adi"), QStringLiteral("bayi şık"));
        QCOMPARE(Child<QLineEdit>(form.get(), "adi")->text(), QStringLiteral("BAYI ŞIK"));

        // Tab order: Button1, Button2, benihatirla, adi, sifre.
        QStringList order;
        QWidget *widget = Child<QPushButton>(form.get(), "Button1");
        // Walks the focus chain from Button1, skips widgets that take no focus, and records the
        // names of the first five focusable widgets.
        for (int i = 0; i < 5; ++i) {
            order << widget->objectName();
            widget = widget->nextInFocusChain();
            while (widget->focusPolicy() == Qt::NoFocus)
                widget = widget->nextInFocusChain();
        }
        QCOMPARE(order, QStringList({"Button1", "Button2", "benihatirla", "adi", "sifre"}));
    }

    void loadsTheRememberedValues_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("hatirla");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        // The box is unchecked only for an explicit 0 or false. A missing file or a missing key
        // counts as remembering, and the fields are filled only when a file was written and the
        // box is checked.
        QTest::newRow("no ayar.ini") << false << QString() << true << "" << "";
        QTest::newRow("remember 1") << true << "1" << true << "BAYİ1" << "GİZLİ1";
        QTest::newRow("remember true") << true << "true" << true << "BAYİ1" << "GİZLİ1";
        QTest::newRow("no remember key") << true << QString() << true << "BAYİ1" << "GİZLİ1";
        QTest::newRow("remember 0") << true << "0" << false << "" << "";
        QTest::newRow("remember false") << true << "false" << false << "" << "";
    }
    void loadsTheRememberedValues()
    {
        QFETCH(bool, fileExists);
        QFETCH(QString, hatirla);
        QFETCH(bool, checked);
        QFETCH(QString, name);
        QFETCH(QString, password);
        // The name is stored as bayİ1 but expected as BAYİ1, so the loaded name must be shown
        // upper-cased.
        if (fileExists)
            AyarYaz(QStringLiteral("bayİ1"), QStringLiteral("GİZLİ1"), hatirla);
        auto form = YeniForm();
        QCOMPARE(Child<QCheckBox>(form.get(), "benihatirla")->isChecked(), checked);
        QCOMPARE(Child<QLineEdit>(form.get(), "adi")->text(), name);
        QCOMPARE(Child<QLineEdit>(form.get(), "sifre")->text(), password);
        // Building the dialog must not create a settings file when there was none.
        QCOMPARE(QFile::exists(Tgirisform::AyarDosyasi()), fileExists);
    }

    void enterChecksTheFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("empty name") << "" << "X" << "adi" << "Lütfen kullanıcı adını giriniz !" << "adi";
        QTest::newRow("blank name") << "   " << "X" << "adi" << "Lütfen kullanıcı adını giriniz !" << "adi";
        // When a name is given, Enter in the name field raises no message and only moves focus to
        // the password field.
        QTest::newRow("name given") << "BAYİ1" << "" << "adi" << "" << "sifre";
        QTest::newRow("empty password") << "BAYİ1" << "" << "sifre" << "Lütfen kullanıcı şifresini giriniz !"
                                        << "sifre";
        QTest::newRow("blank password") << "BAYİ1" << "  " << "sifre" << "Lütfen kullanıcı şifresini giriniz !"
                                        << "sifre";
    }
    void enterChecksTheFields()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, field);
        QFETCH(QString, message);
        QFETCH(QString, focusAfter);
        MessageRecorder messages;
        ExitRecorder exits;
        auto form = YeniForm();
        Goster(*form);
        Yaz(*form, name, password);
        // The row's field name picks which edit has focus when Enter is pressed.
        auto *edit = Child<QLineEdit>(form.get(), field.toLatin1().constData());
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);

        if (message.isEmpty()) {
            QCOMPARE(messages.Count(), 0);
        } else {
            QCOMPARE(messages.Texts(), QStringList{message});
            QVERIFY(messages.Last().plain);
            // After a complaint the whole text of that field is selected; for an empty field both
            // sides are empty.
            QCOMPARE(edit->selectedText(), edit->text());
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
        QCOMPARE(Child<QPushButton>(form.get(), "Button1")->text(), QStringLiteral("Giriş"));
        // A failed field check must stop before any outside-address request reaches the web
        // helper.
        QCOMPARE(m_web->IpRequests(), 0);
        QVERIFY(form->isVisible());
    }

    void successfulLoginFillsTheRecord()
    {
        MessageRecorder messages;
        ExitRecorder exits;
        // Two answers are queued, and the record must end up holding the second one, as the FDisip
        // check below expects.
        m_web->QueueIpAnswers({"198.51.100.1", "198.51.100.2"});
        auto form = YeniForm();
        Goster(*form);
        // The name is typed in lowercase, and the field's upper-casing must turn it back into the
        // server's user name.
        Yaz(*form, m_server->User().toLower(), m_server->Password());
        QCOMPARE(Child<QLineEdit>(form.get(), "adi")->text(), m_server->User());
        QTest::keyClick(Child<QLineEdit>(form.get(), "sifre"), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(form->result(), int(QDialog::Accepted), 20000);

        QCOMPARE(messages.Count(), 0);
        QVERIFY(!exits.Exited());
        const QString cari = QStringLiteral("SELECT c.%1 FROM kullanicilar k JOIN cariler c ON c.carino = k.carino "
                                            "WHERE k.adi = ?");
        QCOMPARE(form->Bilgim().FADI, m_server->User());
        QCOMPARE(form->Bilgim().FSIFRE, m_server->Password());
        QCOMPARE(form->Bilgim().FAKTIF, 1);
        QVERIFY(form->Bilgim().FVarmi);
        QCOMPARE(form->Bilgim().FVersion, 3);
        // The expected cari values come from the server database by joining the user to its cari
        // row, so the checks follow whatever the demo data contains.
        QCOMPARE(form->Bilgim().FCARINO, m_server->Scalar(cari.arg("carino"), {m_server->User()}).toInt());
        QCOMPARE(form->Bilgim().FCariAdi, m_server->Scalar(cari.arg("cariadi"), {m_server->User()}).toString());
        QVERIFY(!form->Bilgim().FCariAdi.isEmpty());
        QCOMPARE(form->Bilgim().FBILGISAYARID, BilgisayarIdAl());
        QCOMPARE(form->Bilgim().FBilgiSayarAdi, BilgisayarAdiAl());
        QCOMPARE(form->Bilgim().FBilgisayarKullanici, KullaniciAdiAl());
        QCOMPARE(form->Bilgim().FIcip, IcIpAl());
        QCOMPARE(form->Bilgim().FDisip, QStringLiteral("198.51.100.2"));

        IniDosyasi ini(Tgirisform::AyarDosyasi());
        QVERIFY(ini.Load());
        QCOMPARE(ini.ReadString("kullanici", "isim"), m_server->User());
        QCOMPARE(ini.ReadString("kullanici", "sifre"), m_server->Password());
        QCOMPARE(ini.ReadBool("kullanici", "hatırla", false), true);
        // All group and other permission bits must be clear on both the settings file and its
        // folder, because the file holds the password.
        const QFile::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
            | QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(Tgirisform::AyarDosyasi()) & others, QFile::Permissions());
        QCOMPARE(QFile::permissions(QFileInfo(Tgirisform::AyarDosyasi()).absolutePath()) & others,
                 QFile::Permissions());
    }

    void reachesTheReferenceEchoPage()
    {
        MessageRecorder messages;
        ExitRecorder exits;
        auto form = YeniForm();
        // This address set replaces the one YeniForm gave, so only the server host and the
        // server's own echo page are set. The recorded outside address must then be the loopback
        // address.
        GirisAdresleri adresler;
        adresler.sunucuHost = QStringLiteral("127.0.0.1");
        adresler.adresYankiSitesi = m_server->WebSite();
        form->SetAdresler(adresler);
        Goster(*form);
        Yaz(*form, m_server->User(), m_server->Password());
        GirisBekle(*form, messages, exits);
        QCOMPARE(messages.Texts(), QStringList());
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QCOMPARE(form->Bilgim().FDisip, QStringLiteral("127.0.0.1"));
    }

    void uncheckedBoxForgetsAtNextStart()
    {
        MessageRecorder messages;
        ExitRecorder exits;
        {
            // The first dialog lives in its own scope, so it is destroyed before the second one is
            // built from the file the first one wrote.
            auto form = YeniForm();
            Goster(*form);
            Yaz(*form, m_server->User(), m_server->Password());
            Child<QCheckBox>(form.get(), "benihatirla")->setChecked(false);
            GirisBekle(*form, messages, exits);
            QCOMPARE(form->result(), int(QDialog::Accepted));
        }
        auto next = YeniForm();
        QVERIFY(!Child<QCheckBox>(next.get(), "benihatirla")->isChecked());
        QCOMPARE(Child<QLineEdit>(next.get(), "adi")->text(), QString());
        QCOMPARE(Child<QLineEdit>(next.get(), "sifre")->text(), QString());
        IniDosyasi ini(Tgirisform::AyarDosyasi());
        QVERIFY(ini.Load());
        QCOMPARE(ini.ReadString("kullanici", "isim"), m_server->User());
        QCOMPARE(ini.ReadString("kullanici", "sifre"), m_server->Password());
        // The name and password are still saved. Only the remember key is 0, and that alone leaves
        // the fields empty at the next start.
        QCOMPARE(ini.ReadString("kullanici", "hatırla"), QStringLiteral("0"));
    }

    void refusedLogins_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("aktif");
        QTest::addColumn<bool>("settingsWritten");
        QTest::newRow("wrong password") << "" << "YANLIŞ" << 1 << false;
        QTest::newRow("wrong name") << "BAYİ2" << "" << 1 << false;
        QTest::newRow("password prefix") << "" << "123" << 1 << false;
        // Nobody signs in with nothing: the server answers an empty name and password, which the
        // empty fields match, so the (empty) values are remembered before the account check fails.
        QTest::newRow("both empty") << "-"
                                    << "-" << 1 << true;
        // The right name and password are refused while aktif is 0, but only after the values were
        // saved, so the settings file exists.
        QTest::newRow("inactive account") << "" << "" << 0 << true;
    }
    void refusedLogins()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(int, aktif);
        QFETCH(bool, settingsWritten);
        // Empty cells stand for the demo user's own value, "-" for an empty field.
        const auto value = [](const QString &cell, const QString &own) {
            return cell.isEmpty() ? own : cell == u"-" ? QString() : cell;
        };
        name = value(name, m_server->User());
        password = value(password, m_server->Password());
        // The undo sets aktif to 1 for every user, not only the demo one.
        QVERIFY(Degistir("UPDATE kullanicilar SET aktif = ? WHERE adi = ?", {aktif, m_server->User()},
                         "UPDATE kullanicilar SET aktif = 1", {}));
        MessageRecorder messages;
        ExitRecorder exits;
        auto form = YeniForm();
        Goster(*form);
        Yaz(*form, name, password);
        GirisBekle(*form, messages, exits);

        QCOMPARE(messages.Texts(), QStringList{YanlisGiris});
        QCOMPARE(messages.Last().kind, MesajTuru::Uyari);
        // This warning is recorded with plain false, unlike the field-check messages.
        QVERIFY(!messages.Last().plain);
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QVERIFY(!exits.Exited());
        auto *button = Child<QPushButton>(form.get(), "Button1");
        QVERIFY(button->isEnabled());
        // After a refusal the button reads Giriş! with an exclamation mark, not the initial Giriş.
        QCOMPARE(button->text(), QStringLiteral("Giriş!"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("adi"));
        QCOMPARE(Child<QLineEdit>(form.get(), "adi")->selectedText(), Child<QLineEdit>(form.get(), "adi")->text());
        QCOMPARE(QFile::exists(Tgirisform::AyarDosyasi()), settingsWritten);
        if (settingsWritten) {
            IniDosyasi ini(Tgirisform::AyarDosyasi());
            QVERIFY(ini.Load());
            QCOMPARE(ini.ReadString("kullanici", "isim"), name);
            QCOMPARE(ini.ReadString("kullanici", "sifre"), password);
            QCOMPARE(ini.ReadString("kullanici", "hatırla"), QStringLiteral("1"));
        }

        // A second try works once the account is fine again.
        QVERIFY(m_server->Sql("UPDATE kullanicilar SET aktif = 1"));
        // The same dialog is reused after the account is reactivated directly, so the refusal must
        // have left it able to log in.
        Yaz(*form, m_server->User(), m_server->Password());
        GirisBekle(*form, messages, exits);
        QCOMPARE(form->result(), int(QDialog::Accepted));
    }

    void salespersonStopsWithAnHonestMessage_data()
    {
        QTest::addColumn<int>("tipi");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
    }
    void salespersonStopsWithAnHonestMessage()
    {
        QFETCH(int, tipi);
        // The old musteritipi is read first so the undo writes back exactly that value.
        const QVariant onceki =
            m_server->Scalar("SELECT musteritipi FROM kullanicilar WHERE adi = ?", {m_server->User()});
        QVERIFY(Degistir("UPDATE kullanicilar SET musteritipi = ? WHERE adi = ?", {tipi, m_server->User()},
                         "UPDATE kullanicilar SET musteritipi = ? WHERE adi = ?", {onceki, m_server->User()}));
        MessageRecorder messages;
        ExitRecorder exits;
        auto form = YeniForm();
        Goster(*form);
        Yaz(*form, m_server->User(), m_server->Password());
        GirisBekle(*form, messages, exits);

        QCOMPARE(messages.Count(), 1);
        QVERIFY(messages.Last().plain);
        // Only the word henüz is checked, so the rest of the message can change without breaking
        // this test.
        QVERIFY(messages.Last().text.contains(QStringLiteral("henüz")));
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QVERIFY(form->isVisible());
        QVERIFY(!exits.Exited());
        QVERIFY(Child<QPushButton>(form.get(), "Button1")->isEnabled());
        // Although the login stops and the dialog stays open, the values have been saved.
        QVERIFY(QFile::exists(Tgirisform::AyarDosyasi()));
    }

    void unreachableServerIsReported()
    {
        int pauses = 0;
        // The hook must be called with 500 ms every time, and counting the calls checks the retry
        // count without any real waiting.
        BaglantiBeklemesiKur([&pauses](int ms) {
            QCOMPARE(ms, 500);
            ++pauses;
        });
        // With the server stopped every attempt fails, and Running() being false makes cleanup()
        // restart it.
        m_server->Stop();
        MessageRecorder messages;
        ExitRecorder exits;
        auto form = YeniForm();
        Goster(*form);
        Yaz(*form, "BAYİ1", "GİZLİ1");
        GirisBekle(*form, messages, exits);

        QCOMPARE(messages.Texts(), QStringList{KurulamadiMesaji});
        QCOMPARE(messages.Last().kind, MesajTuru::Hata);
        // The dialog is expected to pause exactly eleven times before it reports the failure.
        QCOMPARE(pauses, 11);
        QVERIFY(Child<QPushButton>(form.get(), "Button1")->isEnabled());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("adi"));
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QVERIFY(!exits.Exited());
    }

    // A server that accepts connections and never answers: each attempt gives up after 2 s, so
    // the 11 attempts end in under half a minute (it was over a minute), and the busy animation
    // plays the whole time.
    void silentServerIsGivenUpInTimeWithTheAnimationPlaying()
    {
        // Removes the no-op pause installed by init(), as cleanup() does, so the retries here do
        // not skip their pauses.
        BaglantiBeklemesiKur({});
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // The port now points at a socket that listens but never sends anything; the real server
        // is stopped next, and cleanup() restarts it.
        m_bagc.SetParam("Port", QString::number(silent.serverPort()));
        m_server->Stop();
        MessageRecorder messages;
        ExitRecorder exits;
        auto form = YeniForm();
        Goster(*form);
        Yaz(*form, "BAYİ1", "GİZLİ1");
        auto *animation = Child<TGifResim>(form.get(), "RxGIFAnimator1");

        QElapsedTimer waited;
        waited.start();
        Child<QPushButton>(form.get(), "Button1")->click();
        int samples = 0;
        int hidden = 0;
        QTimer watch;
        // Every 100 ms until the first message, this counts a sample and counts how many samples
        // found the animation hidden.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (messages.Count() > 0)
                return;
            ++samples;
            if (!animation->isVisible())
                ++hidden;
        });
        watch.start(100);
        QTRY_VERIFY_WITH_TIMEOUT(messages.Count() > 0, 45000);
        // The elapsed bound of 35 s is checked on its own, apart from the 45 s wait, so a login
        // that gives up late still fails the test.
        QVERIFY2(waited.elapsed() < 35000, qPrintable(QString::number(waited.elapsed())));

        QCOMPARE(messages.Texts(), QStringList{KurulamadiMesaji});
        // At 100 ms per sample, more than 50 samples means the animation was watched for over five
        // seconds.
        QVERIFY(samples > 50);
        QCOMPARE(hidden, 0);
        // Once the message is shown, the animation is hidden again.
        QVERIFY(!animation->isVisible());
        QVERIFY(Child<QPushButton>(form.get(), "Button1")->isEnabled());
    }

    void emptyAddressIsAnError()
    {
        // An answer made only of spaces and a line break counts as no address.
        m_web->SetIpAnswer("  \r\n");
        MessageRecorder messages;
        ExitRecorder exits;
        auto form = YeniForm();
        Goster(*form);
        Yaz(*form, m_server->User(), m_server->Password());
        GirisBekle(*form, messages, exits);

        QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyiniz !")});
        QCOMPARE(messages.Last().kind, MesajTuru::Hata);
        QVERIFY(Child<QPushButton>(form.get(), "Button1")->isEnabled());
        // The record stays empty, so nothing from the failed login is kept.
        QCOMPARE(form->Bilgim().FADI, QString());
    }

    void addressLookupRetriesAndEnterStartsNoSecondLogin()
    {
        // The first two lookups fail before the address is answered, so the dialog must retry; the
        // 5 ms lookup pause from init() keeps this quick.
        m_web->SetIpAnswer("198.51.100.9", 2);
        MessageRecorder messages;
        ExitRecorder exits;
        auto form = YeniForm();
        Goster(*form);
        Yaz(*form, m_server->User(), m_server->Password());
        auto *button = Child<QPushButton>(form.get(), "Button1");
        button->click();
        // These checks run right after the synchronous click, before the event loop has run again:
        // the button already shows its busy text and is disabled.
        QCOMPARE(button->text(), QStringLiteral("Bağlanıyor..."));
        QVERIFY(!button->isEnabled());
        QVERIFY(Child<TGifResim>(form.get(), "RxGIFAnimator1")->isVisible());

        // While the lookup waits for its next try the window answers, and Enter starts nothing.
        QTest::keyClick(Child<QLineEdit>(form.get(), "sifre"), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(form->result(), int(QDialog::Accepted), 20000);
        QCOMPARE(m_web->IpRequests(), 4); // two failures, the address, the second lookup
        QVERIFY(Child<TGifResim>(form.get(), "RxGIFAnimator1")->isHidden());
        QCOMPARE(messages.Count(), 0);
    }

    void cancelEndsTheProgramWhileTheLookupHangs()
    {
        // The number of failures is so large that the lookup keeps failing for the whole test.
        m_web->SetIpAnswer("198.51.100.9", 1000000);
        MessageRecorder messages;
        ExitRecorder exits;
        auto form = YeniForm();
        Goster(*form);
        Yaz(*form, m_server->User(), m_server->Password());
        Child<QPushButton>(form.get(), "Button1")->click();
        // Cancel is clicked only after the first lookup request has arrived, so the lookup is
        // surely running.
        QTRY_VERIFY(m_web->IpRequests() >= 1);
        Child<QPushButton>(form.get(), "Button2")->click();
        // The exit with code 0 is checked with no wait after the click, and no settings file is
        // left behind.
        QCOMPARE(exits.Codes(), QList<int>{0});
        QVERIFY(!QFile::exists(Tgirisform::AyarDosyasi()));
    }

    void otherClientVersionOpensTheUpdate_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("ending");
        // Both a newer and an older server-side version lead to the download window. The label
        // ends with the version the server was started with, then 3.
        QTest::newRow("newer") << 4 << true << "Version: 4-3";
        QTest::newRow("older") << 2 << true << "Version: 2-3";
        QTest::newRow("newer, unknown computer") << 4 << false << "Version: 4-3";
    }
    void otherClientVersionOpensTheUpdate()
    {
        QFETCH(int, version);
        QFETCH(bool, registered);
        QFETCH(QString, ending);
        // Starting the server with an option marks it for replacement after this test.
        QVERIFY(SunucuyuYenidenBaslat({"--client-version", QString::number(version)}));
        if (!registered)
            QVERIFY(BuBilgisayariKayittanCikar());
        MessageRecorder messages;
        ExitRecorder exits;
        ModalAnswerer answerer;
        QString label;
        QString title;
        // The next modal window is inspected and closed, and its title and label text are kept for
        // the checks after the exit.
        answerer.AnswerNextModal([&](QWidget *window) {
            title = window->windowTitle();
            label = Child<QLabel>(window, "sLabel1")->text();
            window->close();
        });
        auto form = YeniForm();
        Goster(*form);
        // Wrong credentials are typed on purpose, because the version check must come first and
        // the refusal message must never appear.
        Yaz(*form, "YANLIŞ", "YANLIŞ");
        Child<QPushButton>(form.get(), "Button1")->click();
        QTRY_VERIFY_WITH_TIMEOUT(answerer.AllAnswered(), 20000);
        QTRY_VERIFY(exits.Exited());

        QVERIFY(answerer.Errors().isEmpty());
        QCOMPARE(title, QStringLiteral("Dosya İndir"));
        QVERIFY2(label.endsWith(ending), qPrintable(label));
        // Every recorded exit code is 0, however many exits were recorded.
        QCOMPARE(exits.Codes().count(0), exits.Codes().size());
        QVERIFY(!messages.Texts().contains(YanlisGiris));
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(Tgirisform::AyarDosyasi()));
    }

    void unknownComputerGetsTheRequestForm()
    {
        // The demo credentials are right, but this computer's id is no longer registered.
        QVERIFY(BuBilgisayariKayittanCikar());
        MessageRecorder messages;
        ExitRecorder exits;
        ModalAnswerer answerer;
        QString title;
        QString address;
        // While the request form is modal the program must not have exited yet; clicking Kapat
        // closes the form, and the exit follows.
        answerer.AnswerNextModal([&](QWidget *window) {
            title = window->windowTitle();
            auto *requestForm = qobject_cast<Tformistekyeni *>(window);
            QVERIFY(requestForm);
            address = requestForm->Adres();
            QVERIFY(!exits.Exited());
            ModalAnswerer::ClickButton(window, QStringLiteral("Kapat"));
        });
        auto form = YeniForm();
        Goster(*form);
        Yaz(*form, m_server->User(), m_server->Password());
        Child<QPushButton>(form.get(), "Button1")->click();
        QTRY_VERIFY_WITH_TIMEOUT(exits.Exited(), 20000);

        QVERIFY(answerer.Errors().isEmpty());
        QCOMPARE(title, QStringLiteral("Zelvan Oto B2B Programı İstek Formu"));
        // The request form's address is the web base, the page, carino 0, a space as the user and
        // this computer's id, with the space kept literal.
        QCOMPARE(address, m_web->Base() + QStringLiteral("/formmailgonder.aspx?carino=0&kullanici= &id=") + BilgisayarIdAl());
        QCOMPARE(exits.Codes(), QList<int>{0});
        QCOMPARE(messages.Count(), 0);
        QVERIFY(!form->Bilgim().FVarmi);
        // FVersion is 3 even though the login stopped at the computer check, while the user name
        // stays empty.
        QCOMPARE(form->Bilgim().FVersion, 3);
        QCOMPARE(form->Bilgim().FADI, QString());
        QVERIFY(!QFile::exists(Tgirisform::AyarDosyasi()));
    }

    void serverErrorIsShownThenReported()
    {
        // A server whose database lost a table answers BuyukGetir with an error.
        QVERIFY(m_server->Sql("DROP TABLE bilgisayarlar"));
        // The dropped table is not undone, so marking the server as new makes cleanup() replace
        // it.
        m_yeniSunucu = true;
        MessageRecorder messages;
        ExitRecorder exits;
        auto form = YeniForm();
        Goster(*form);
        Yaz(*form, "BAYİ1", "GİZLİ1");
        Child<QPushButton>(form.get(), "Button1")->click();
        // Two messages are expected: first the server's error text, recorded as plain, then the
        // usual failure message.
        QTRY_COMPARE_WITH_TIMEOUT(messages.Count(), 2, 20000);

        QCOMPARE(messages.Texts(),
                 QStringList({"Sunucuda bir veritabanı hatası oluştu, lütfen tekrar deneyin.", KurulamadiMesaji}));
        QVERIFY(messages.Messages().first().plain);
        QVERIFY(Child<QPushButton>(form.get(), "Button1")->isEnabled());
        QCOMPARE(form->Bilgim().FADI, QString());
    }

    void unverifiableServerIsRefusedWithItsReason()
    {
        QTemporaryDir certificates;
        // The certificate script runs twice and makes two separate authorities, one for the server
        // and one for the client.
        for (const char *authority : {"server", "client"})
            QCOMPARE(QProcess::execute("bash", {QStringLiteral(ZELVAN_SOURCE_DIR "/scripts/make-demo-cert.sh"),
                                                certificates.filePath(authority)}),
                     0);
        QVERIFY(SunucuyuYenidenBaslat({"--tls-cert", certificates.filePath("server/demo-cert.pem"), "--tls-key",
                                       certificates.filePath("server/demo-key.pem")},
                                      certificates.filePath("server/demo-ca.pem")));
        // The client is told to trust the other authority, so the server's certificate cannot be
        // verified.
        m_bagc.SetParam(wire::AuthorityParam, certificates.filePath("client/demo-ca.pem"));
        MessageRecorder messages;
        ExitRecorder exits;
        auto form = YeniForm();
        Goster(*form);
        Yaz(*form, m_server->User(), m_server->Password());
        Child<QPushButton>(form.get(), "Button1")->click();
        QTRY_COMPARE_WITH_TIMEOUT(messages.Count(), 2, 20000);

        // Only the start of the reason text, which names the host, is compared; anything after it
        // may vary.
        QVERIFY2(messages.Texts().first().startsWith(QStringLiteral("Sunucunun (127.0.0.1) güvenlik sertifikası "
                                                                    "doğrulanamadı; bağlantı kurulmadı.")),
                 qPrintable(messages.Texts().first()));
        QCOMPARE(messages.Texts().last(), KurulamadiMesaji);
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QVERIFY(!exits.Exited());
        // No settings are saved when the connection was refused.
        QVERIFY(!QFile::exists(Tgirisform::AyarDosyasi()));
    }
};

QTEST_MAIN(TstTgirisform)
#include "tst_tgirisform.moc"
