#pragma once

#include <QString>

// One line per call on stderr: method, milliseconds, outcome. Off with --quiet.
void SetCallLogEnabled(bool enabled);
void LogCall(const QString &method, qint64 ms, const QString &outcome);
void LogLine(const QString &text); // always written: start-up facts and failures
