/*
 * Writes call and start-up lines straight to stderr. The flag is atomic, so the call log may be
 * switched from any thread; LogLine ignores the flag.
 */
#include "appserver/net/calllog.h"

#include <atomic>
#include <cstdio>

namespace {
std::atomic<bool> g_enabled{true};
}

void SetCallLogEnabled(bool enabled)
{
    g_enabled = enabled;
}

void LogCall(const QString &method, qint64 ms, const QString &outcome)
{
    if (!g_enabled)
        return;
    const QByteArray line = QStringLiteral("%1 %2 ms %3\n").arg(method).arg(ms).arg(outcome).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

void LogLine(const QString &text)
{
    const QByteArray line = (text + u'\n').toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}
