/*
 * Checks start-up when the login window is dismissed. A modal answerer rejects the first modal
 * dialog that `Baslat` opens, while the recorders collect exit codes and messages, so the test can
 * see what start-up did afterwards.
 */
#include "client/app/durumyenileme.h"
#include "client/app/tform1.h"
#include "tests/support/exitrecorder.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modalanswerer.h"

#include <QDialog>
#include <QTest>

class TstGirisYap : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A login window closed without logging in ends the program with 0 before anything else
    // of start-up runs.
    void closedLoginEndsProgram()
    {
        ExitRecorder exits;
        MessageRecorder messages;
        ModalAnswerer answerer;
        QString title;
        // The answer has to be queued before `Baslat`, because the login dialog is modal and
        // blocks inside it. The title is kept so the test proves the rejected window was the login
        // window and not some other modal.
        answerer.AnswerNextModal([&](QWidget *window) {
            title = window->windowTitle();
            qobject_cast<QDialog *>(window)->reject();
        });
        TForm1 form;
        form.Baslat();
        QVERIFY(answerer.AllAnswered());
        QVERIFY(answerer.Errors().isEmpty());
        QCOMPARE(title, QString("Giriş"));
        QCOMPARE(exits.Codes(), QList<int>{0});
        QVERIFY(!form.Durum().Calisiyor());
        QCOMPARE(form.Durum().Bekleyen(), 0);
    }
};

QTEST_MAIN(TstGirisYap)
#include "tst_girisyap.moc"
