#pragma once

#include <QList>
#include <QMutex>

// Replaces the process exit with a recorder for its lifetime; the real exit comes back after.
class ExitRecorder
{
public:
    ExitRecorder();
    ~ExitRecorder();
    ExitRecorder(const ExitRecorder &) = delete;
    ExitRecorder &operator=(const ExitRecorder &) = delete;

    QList<int> Codes() const;
    bool Exited() const { return !Codes().isEmpty(); }

private:
    mutable QMutex m_mutex;
    QList<int> m_codes;
};
