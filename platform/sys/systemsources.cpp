/*
 * Keeps one process-wide SystemSources behind a mutex. Readers get a copy, so a later
 * SystemSourcesKur leaves a copy already taken unchanged.
 */
#include "platform/sys/systemsources.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex sourcesMutex;
SystemSources &installedSources()
{
    static SystemSources sources;
    return sources;
}

} // namespace

void SystemSourcesKur(SystemSources sources)
{
    const QMutexLocker lock(&sourcesMutex);
    installedSources() = std::move(sources);
}

SystemSources CurrentSystemSources()
{
    const QMutexLocker lock(&sourcesMutex);
    return installedSources();
}

QString SystemPath(const SystemSources &sources, const QString &absolutePath)
{
    if (sources.root.isEmpty() || sources.root == QLatin1String("/"))
        return absolutePath;
    // Root '/tmp/r' and '/sys/block' give '/tmp/r//sys/block', which cleanPath turns into
    // '/tmp/r/sys/block'.
    return QDir::cleanPath(sources.root + QLatin1Char('/') + absolutePath);
}
