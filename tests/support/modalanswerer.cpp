/*
 * Answers modal windows from a timer. Each AnswerNextModal call queues a handler and starts a 10
 * ms poll. Each tick takes the active modal widget and passes it to the next handler, and the poll
 * stops once the queue is empty. If no new visible modal appears within the timeout, an error is
 * recorded and the remaining handlers are dropped. Because the timer fires from the event loop,
 * this works while the code under test sits in a dialog's exec().
 */
#include "tests/support/modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace {

// This is both the poll interval and the amount added to the wait per empty tick; the default
// 10000 ms timeout is therefore 1000 empty ticks.
constexpr int PollMs = 10;

QString withoutMnemonic(QString caption)
{
    // For example, "&Evet" becomes "Evet", so tests give captions without the mnemonic.
    return caption.remove(QLatin1Char('&'));
}

void closeWindow(QWidget *window)
{
    // reject() ends a QDialog's exec() with Rejected; other widgets are only closed.
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
}

} // namespace

ModalAnswerer::ModalAnswerer(int timeoutMs) : m_timeoutMs(timeoutMs)
{
    m_timer.setInterval(PollMs);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
}

void ModalAnswerer::AnswerNextModal(std::function<void(QWidget *)> handler)
{
    m_handlers.enqueue(std::move(handler));
    // Calling start on a timer that is already running restarts its interval.
    m_timer.start();
}

void ModalAnswerer::ClickInNextModal(const QString &caption, std::function<void(QWidget *)> check)
{
    AnswerNextModal([this, caption, check = std::move(check)](QWidget *window) {
        if (check)
            check(window);
        // The optional check sees the window first. If the button is missing, the window is closed
        // anyway so that the modal loop ends.
        if (!ClickButton(window, caption)) {
            m_errors.append(QStringLiteral("no button \"%1\" in \"%2\"").arg(caption, window->windowTitle()));
            closeWindow(window);
        }
    });
}

bool ModalAnswerer::ClickButton(QWidget *window, const QString &caption)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // Only the first visible match is clicked; hidden buttons with the same caption are passed
        // over.
        if (button->isVisible() && withoutMnemonic(button->text()) == caption) {
            button->click();
            return true;
        }
    }
    return false;
}

void ModalAnswerer::poll()
{
    if (m_handlers.isEmpty()) {
        m_timer.stop();
        return;
    }
    QWidget *window = QApplication::activeModalWidget();
    // The window answered last may still be closing; wait for the next one.
    if (!window || window == m_lastAnswered || !window->isVisible()) {
        // The wait is counted in ticks, not measured, so slow ticks stretch the real timeout.
        m_waitedMs += PollMs;
        if (m_waitedMs >= m_timeoutMs) {
            m_errors.append(QStringLiteral("no modal window appeared within %1 ms").arg(m_timeoutMs));
            m_handlers.clear();
            m_timer.stop();
        }
        return;
    }
    // Each window gets a full timeout of its own. m_lastAnswered is a QPointer, so it turns null
    // once that window is deleted.
    m_waitedMs = 0;
    m_lastAnswered = window;
    const auto handler = m_handlers.dequeue();
    handler(window);
}
