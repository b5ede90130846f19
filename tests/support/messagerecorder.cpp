/*
 * Stands in for the message box. The constructor installs answer() through MesajGozlemcisiKur and
 * the destructor removes it. answer() records each message under the mutex and picks the result
 * from the mode and the answers the test set. The setters and readers share that same mutex, so a
 * test thread can read while messages arrive from another thread.
 */
#include "tests/support/messagerecorder.h"

#include <QMutexLocker>
#include <QTest>

MessageRecorder::MessageRecorder()
{
    MesajGozlemcisiKur([this](const GosterilenMesaj &message) { return answer(message); });
}

MessageRecorder::~MessageRecorder()
{
    MesajGozlemcisiKur({});
}

void MessageRecorder::AnswerWith(const QString &caption)
{
    const QMutexLocker lock(&m_mutex);
    m_answer = caption;
}

void MessageRecorder::AnswerNextWith(const QString &caption)
{
    const QMutexLocker lock(&m_mutex);
    m_nextAnswers.enqueue(caption);
}

void MessageRecorder::LetDialogsShow(bool show)
{
    const QMutexLocker lock(&m_mutex);
    m_letShow = show;
}

QList<GosterilenMesaj> MessageRecorder::Messages() const
{
    const QMutexLocker lock(&m_mutex);
    return m_messages;
}

QStringList MessageRecorder::Texts() const
{
    QStringList texts;
    // Messages() copies the list under the lock, so the texts are built afterwards without holding
    // it.
    for (const GosterilenMesaj &message : Messages())
        texts.append(message.text);
    return texts;
}

int MessageRecorder::Count() const
{
    const QMutexLocker lock(&m_mutex);
    return int(m_messages.size());
}

GosterilenMesaj MessageRecorder::Last() const
{
    const QMutexLocker lock(&m_mutex);
    return m_messages.isEmpty() ? GosterilenMesaj{} : m_messages.last();
}

void MessageRecorder::Clear()
{
    const QMutexLocker lock(&m_mutex);
    m_messages.clear();
}

int MessageRecorder::answer(const GosterilenMesaj &message)
{
    const QMutexLocker lock(&m_mutex);
    m_messages.append(message);
    // In show mode the message is still recorded, and mrNone is returned without taking a queued
    // answer.
    if (m_letShow)
        return mrNone;
    // OK-only boxes take mrOk without using up a queued answer, so AnswerNextWith only applies to
    // real questions.
    if (message.buttons == mbOK)
        return mrOk;
    // A queued one-shot answer wins over the standing answer and is used up by this question.
    QString caption = !m_nextAnswers.isEmpty() ? m_nextAnswers.dequeue() : m_answer;
    // With no caption set, the focused button's result is returned.
    if (caption.isEmpty())
        return MesajDugmeSonucu(message.focused);
    // Walks each single-bit button flag from 1 up to mbHelp and takes the first flag present in
    // the message whose caption matches.
    for (unsigned bit = 1; bit <= mbHelp; bit <<= 1) {
        const auto button = MesajDugme(bit);
        if ((message.buttons & bit) && MesajDugmeBasligi(button) == caption)
            return MesajDugmeSonucu(button);
    }
    // qFail marks the test as failed but does not leave this function, so a result is still
    // needed.
    QTest::qFail(qPrintable(QStringLiteral("no button \"%1\" in the message \"%2\"").arg(caption, message.text)),
                 __FILE__, __LINE__);
    return mrCancel;
}
