#pragma once

#include "platform/ui/mesajgoster.h"

#include <QList>
#include <QMutex>
#include <QQueue>
#include <QString>

// Records every MesajGoster and DuzMesaj instead of showing them, and answers them by button
// caption: OK-only boxes with "Tamam", the others with the answer the test set (without one,
// with the focused button, as Enter would). LetDialogsShow() records and then shows the real
// dialog, for a ModalAnswerer to answer.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    void AnswerWith(const QString &caption);     // for every following question
    void AnswerNextWith(const QString &caption); // for the next question only, before AnswerWith
    void LetDialogsShow(bool show = true);

    QList<GosterilenMesaj> Messages() const;
    QStringList Texts() const;
    int Count() const;
    GosterilenMesaj Last() const; // default value when nothing was shown
    void Clear();

private:
    int answer(const GosterilenMesaj &message);

    mutable QMutex m_mutex;
    QList<GosterilenMesaj> m_messages;
    QString m_answer;
    QQueue<QString> m_nextAnswers;
    bool m_letShow = false;
};
