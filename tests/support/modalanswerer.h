#pragma once

#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Answers the modal windows that open next, one handler per window, in order. The handler
// gets the active modal widget to inspect and must close it (ClickInNextModal clicks a button
// by its caption). A window that does not appear in time, or a button that is not there, is
// recorded in Errors() and the window is closed so that the test does not hang.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(int timeoutMs = 10000);

    void AnswerNextModal(std::function<void(QWidget *)> handler);
    void ClickInNextModal(const QString &caption, std::function<void(QWidget *)> check = {});

    bool AllAnswered() const { return m_handlers.isEmpty(); }
    QStringList Errors() const { return m_errors; }

    static bool ClickButton(QWidget *window, const QString &caption);

private:
    void poll();

    QQueue<std::function<void(QWidget *)>> m_handlers;
    QPointer<QWidget> m_lastAnswered;
    QStringList m_errors;
    QTimer m_timer;
    int m_timeoutMs;
    int m_waitedMs = 0;
};
