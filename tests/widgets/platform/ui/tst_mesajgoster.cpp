/*
 * Tests MesajGoster and DuzMesaj against the real QMessageBox and against MessageRecorder, which
 * records each message and answers it itself unless LetDialogsShow is called. ModalAnswerer hands
 * the next modal window to an optional callback and clicks the button with the given caption, or
 * runs a given answer, collecting what it could not do in Errors. inspect copies what the open box
 * shows into a SeenBox, and the checks compare it once MesajGoster has returned. The last test
 * routes a worker thread's message through the observer installed with MesajGozlemcisiKur and
 * checks that the observer runs on the UI thread.
 */
#include "platform/ui/mesajgoster.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

// Registering both enums as metatypes lets them serve as QTest data columns.
Q_DECLARE_METATYPE(MesajTuru)
Q_DECLARE_METATYPE(QMessageBox::Icon)

namespace {

// What the real dialog looked like while it was open.
struct SeenBox
{
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList captions;
    // Caption of the button that held focus when the box was inspected.
    QString focused;
    // Caption that holds focus after one Tab press, used to check focus moves to the other button.
    QString afterTab;
    QString defaultButton;
    int pointSize = 0;
    // True when the box sits within one pixel of the centre of the screen's available area.
    bool centred = false;
};

SeenBox inspect(QWidget *window)
{
    SeenBox seen;
    auto *box = qobject_cast<QMessageBox *>(window);
    // A window that is not a QMessageBox leaves every field at its default, so the caller's
    // comparisons then fail.
    if (!box)
        return seen;
    seen.title = box->windowTitle();
    seen.icon = box->icon();
    for (QAbstractButton *button : box->buttons())
        seen.captions.append(button->text());
    // Sorting removes any dependence on the platform's button order; the caller sorts the expected
    // captions the same way.
    seen.captions.sort();
    if (auto *focus = qobject_cast<QAbstractButton *>(box->focusWidget()))
        seen.focused = focus->text();
    if (box->defaultButton())
        seen.defaultButton = box->defaultButton()->text();
    seen.pointSize = box->font().pointSize();
    // A box wider than the screen cannot be centred across it.
    const QRect frame = box->frameGeometry();
    const QRect screen = box->screen()->availableGeometry();
    // With a screen centred at x 960, frame centres from 959 to 961 pass; a box wider than the
    // screen passes horizontally as it is.
    seen.centred = qAbs(frame.center().y() - screen.center().y()) <= 1
                   && (frame.width() > screen.width() || qAbs(frame.center().x() - screen.center().x()) <= 1);
    // The Tab press moves focus in the live box, so it comes after focused and defaultButton have
    // been read.
    QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
    if (auto *focus = qobject_cast<QAbstractButton *>(box->focusWidget()))
        seen.afterTab = focus->text();
    return seen;
}

} // namespace

class TstMesajGoster : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realDialog_data()
    {
        QTest::addColumn<MesajTuru>("kind");
        QTest::addColumn<uint>("buttons");
        QTest::addColumn<uint>("focused");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("focusCaption");
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("result");

        const QStringList ok{"Tamam"};
        const QStringList yesNo{"Evet", "Hayır"};
        // Each row gives kind, button set, focused button, title, icon, captions, the caption
        // expected to hold focus, the caption to click and the expected result.
        QTest::newRow("warning") << MesajTuru::Uyari << uint(mbOK) << uint(mbOK) << "Uyarı" << QMessageBox::Warning
                                 << ok << "Tamam" << "Tamam" << int(mrOk);
        QTest::newRow("error") << MesajTuru::Hata << uint(mbOK) << uint(mbOK) << "Hata" << QMessageBox::Critical << ok
                               << "Tamam" << "Tamam" << int(mrOk);
        QTest::newRow("information") << MesajTuru::Bilgi << uint(mbOK) << uint(mbOK) << "Bilgi"
                                     << QMessageBox::Information << ok << "Tamam" << "Tamam" << int(mrOk);
        // Focus is on Evet but Hayır is clicked, so mrNo proves the result comes from the click,
        // not from the focused button.
        QTest::newRow("question, focus on Yes") << MesajTuru::Soru << uint(mbYes | mbNo) << uint(mbYes) << "Soru"
                                                << QMessageBox::Question << yesNo << "Evet" << "Hayır" << int(mrNo);
        QTest::newRow("question, focus on No") << MesajTuru::Soru << uint(mbYes | mbNo) << uint(mbNo) << "Soru"
                                               << QMessageBox::Question << yesNo << "Hayır" << "Evet" << int(mrYes);
        QTest::newRow("custom kind keeps the default caption")
            << MesajTuru::Ozel << uint(mbOK | mbCancel) << uint(mbCancel) << QString()
            << QMessageBox::NoIcon << QStringList{"Tamam", "Vazgeç"} << "Vazgeç" << "Vazgeç" << int(mrCancel);
        QTest::newRow("every button caption")
            << MesajTuru::Uyari << uint(0x3ff) << uint(mbRetry) << "Uyarı" << QMessageBox::Warning
            << QStringList{"Evet", "Hayır", "Tamam", "Vazgeç", "İptal", "Tekrar", "Atla", "Tümüne Evet",
                           "Tümüne Hayır", "Yardım"}
            << "Tekrar" << "Tümüne Hayır" << int(mrNoToAll);
    }

    void realDialog()
    {
        QFETCH(MesajTuru, kind);
        QFETCH(uint, buttons);
        QFETCH(uint, focused);
        QFETCH(QString, title);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QStringList, captions);
        QFETCH(QString, focusCaption);
        QFETCH(QString, click);
        QFETCH(int, result);

        MessageRecorder recorder;
        recorder.LetDialogsShow();
        ModalAnswerer answerer;
        SeenBox seen;
        answerer.ClickInNextModal(click, [&](QWidget *window) { seen = inspect(window); });

        QCOMPARE(MesajGoster("Sipariş gönderilsin mi?", kind, buttons, 0, MesajDugme(focused)), result);
        // Errors are joined into the failure text, so a missing button or a window that never
        // opened is reported by name.
        QVERIFY2(answerer.Errors().isEmpty(), qPrintable(answerer.Errors().join("; ")));
        QCOMPARE(recorder.Count(), 1);

        captions.sort();
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.icon, icon);
        QCOMPARE(seen.captions, captions);
        QCOMPARE(seen.focused, focusCaption);
        // The focused button must also be the default, so Enter answers the same button that has
        // focus.
        QCOMPARE(seen.defaultButton, focusCaption);
        QVERIFY(seen.centred);
        // Tab is checked only for two-button boxes, where focus must move to the other caption:
        // focus on Evet expects Hayır after Tab.
        if (captions.size() == 2) {
            captions.removeOne(focusCaption);
            QCOMPARE(seen.afterTab, captions.first());
        }
    }

    void escapeAnswersNoOrCancel_data()
    {
        QTest::addColumn<uint>("buttons");
        QTest::addColumn<int>("result");
        QTest::newRow("yes, no") << uint(mbYes | mbNo) << int(mrNo);
        QTest::newRow("yes, no, cancel") << uint(mbYes | mbNo | mbCancel) << int(mrCancel);
        QTest::newRow("ok") << uint(mbOK) << int(mrOk);
    }

    void escapeAnswersNoOrCancel()
    {
        QFETCH(uint, buttons);
        QFETCH(int, result);
        MessageRecorder recorder;
        recorder.LetDialogsShow();
        ModalAnswerer answerer;
        // Escape goes to the box itself; the rows expect Cancel to win over No when both exist,
        // and OK when it is the only button.
        answerer.AnswerNextModal([](QWidget *window) { QTest::keyClick(window, Qt::Key_Escape); });
        QCOMPARE(MesajGoster("Satır silinsin mi?", MesajTuru::Soru, buttons, 0, mbYes), result);
        QVERIFY(answerer.AllAnswered());
    }

    void messageFontSize()
    {
        MesajFontuBoyutuAyarla(15);
        MessageRecorder recorder;
        recorder.LetDialogsShow();
        ModalAnswerer answerer;
        SeenBox seen;
        answerer.ClickInNextModal("Tamam", [&](QWidget *window) { seen = inspect(window); });
        MesajGoster("Kayıt tamamlandı", MesajTuru::Bilgi, mbOK, 0, mbOK);
        // The size is reset before the check so that a failing comparison cannot leave the larger
        // font for later tests.
        MesajFontuBoyutuAyarla(0);
        QCOMPARE(seen.pointSize, 15);
    }

    // The plain box carries the icon of the box the caller asks for: information by default,
    // the warning or the error box where a window says so.
    void plainMessageBox_data()
    {
        // kind is an int so that -1 can stand for calling DuzMesaj without a kind.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::newRow("default") << -1 << int(QMessageBox::Information);
        QTest::newRow("warning") << int(MesajTuru::Uyari) << int(QMessageBox::Warning);
        QTest::newRow("error") << int(MesajTuru::Hata) << int(QMessageBox::Critical);
    }
    void plainMessageBox()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        MessageRecorder recorder;
        recorder.LetDialogsShow();
        ModalAnswerer answerer;
        SeenBox seen;
        answerer.ClickInNextModal("Tamam", [&](QWidget *window) { seen = inspect(window); });
        if (kind < 0)
            DuzMesaj("EConnectError: Bağlantı reddedildi");
        else
            DuzMesaj("EConnectError: Bağlantı reddedildi", MesajTuru(kind));
        QVERIFY2(answerer.Errors().isEmpty(), qPrintable(answerer.Errors().join("; ")));
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.captions, QStringList{"Tamam"});
        QCOMPARE(recorder.Count(), 1);
        // The recorder still logs the plain box, with Bilgi as its kind when none was given.
        QVERIFY(recorder.Last().plain);
        QCOMPARE(recorder.Last().kind, kind < 0 ? MesajTuru::Bilgi : MesajTuru(kind));
    }

    void recorderAnswersWithoutShowing()
    {
        MessageRecorder recorder;
        // Without LetDialogsShow the recorder answers at once: mrOk for a lone OK, and the focused
        // button, mbNo here, for a question.
        QCOMPARE(MesajGoster("Stok kodu boş olamaz", MesajTuru::Uyari, mbOK, 0, mbOK), int(mrOk));
        QCOMPARE(MesajGoster("Silinsin mi?", MesajTuru::Soru, mbYes | mbNo, 0, mbNo), int(mrNo));
        // AnswerNextWith overrides AnswerWith for one message only, so the first question below
        // gets Hayır and the next falls back to Evet.
        recorder.AnswerWith("Evet");
        recorder.AnswerNextWith("Hayır");
        QCOMPARE(MesajGoster("Silinsin mi?", MesajTuru::Soru, mbYes | mbNo, 0, mbNo), int(mrNo));
        QCOMPARE(MesajGoster("Silinsin mi?", MesajTuru::Soru, mbYes | mbNo, 0, mbNo), int(mrYes));
        DuzMesaj("Güncelleme indirilemedi");

        const QList<GosterilenMesaj> messages = recorder.Messages();
        // Five entries: four MesajGoster calls plus the DuzMesaj, which is the only one marked
        // plain.
        QCOMPARE(messages.size(), 5);
        QCOMPARE(messages[0].text, "Stok kodu boş olamaz");
        QCOMPARE(messages[0].kind, MesajTuru::Uyari);
        QCOMPARE(messages[1].buttons, MesajDugmeleri(mbYes | mbNo));
        QCOMPARE(messages[1].focused, mbNo);
        QVERIFY(!messages[1].plain);
        QVERIFY(messages[4].plain);
    }

    void answererReportsWhatItCouldNotDo()
    {
        MessageRecorder recorder;
        recorder.LetDialogsShow();
        ModalAnswerer answerer;
        // No button is captioned Kapat, so the answerer records one error and MesajGoster ends
        // with mrCancel.
        answerer.ClickInNextModal("Kapat");
        QCOMPARE(MesajGoster("Silinsin mi?", MesajTuru::Soru, mbYes | mbNo, 0, mbNo), int(mrCancel));
        QCOMPARE(answerer.Errors().size(), 1);

        // No modal ever opens here, so this answerer has to give up by itself, count as answered
        // and report one error.
        ModalAnswerer idle(50);
        idle.ClickInNextModal("Tamam");
        QTRY_VERIFY(idle.AllAnswered());
        QCOMPARE(idle.Errors().size(), 1);
    }

    void workerMessagesGoToTheUiThread()
    {
        QThread *observedOn = nullptr;
        // The observer answers mrYes in place of any dialog and notes which thread called it.
        MesajGozlemcisiKur([&](const GosterilenMesaj &) {
            observedOn = QThread::currentThread();
            return int(mrYes);
        });
        // The result is atomic because the worker writes it while QTRY_COMPARE reads it on the
        // test thread, whose event loop must keep running to serve the worker's message.
        std::atomic<int> result{mrNone};
        std::unique_ptr<QThread> worker(
            QThread::create([&] { result = MesajGoster("Devam?", MesajTuru::Soru, mbYes | mbNo, 0, mbYes); }));
        worker->start();
        QTRY_COMPARE(result.load(), int(mrYes));
        worker->wait();
        QCOMPARE(observedOn, QThread::currentThread());
        // Installing an empty function clears this test's observer before later tests run.
        MesajGozlemcisiKur({});
    }
};

QTEST_MAIN(TstMesajGoster)
#include "tst_mesajgoster.moc"
