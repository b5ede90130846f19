/*
 * Records exit codes instead of exiting. The constructor installs a callback through
 * ProgramBitiriciKur that appends each code to the list under the mutex, and the destructor
 * installs an empty callback.
 */
#include "tests/support/exitrecorder.h"

#include "platform/sys/programibitir.h"

#include <QMutexLocker>

ExitRecorder::ExitRecorder()
{
    ProgramBitiriciKur([this](int code) {
        const QMutexLocker lock(&m_mutex);
        m_codes.append(code);
    });
}

ExitRecorder::~ExitRecorder()
{
    ProgramBitiriciKur({});
}

QList<int> ExitRecorder::Codes() const
{
    const QMutexLocker lock(&m_mutex);
    return m_codes;
}
