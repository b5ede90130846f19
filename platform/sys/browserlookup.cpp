/*
 * Maps each absolute candidate through SystemPath with the current sources and returns the first
 * that is a regular file. Otherwise it resolves the names through the sources' findOnPath hook, or
 * QStandardPaths::findExecutable when none is set.
 */
#include "platform/sys/browserlookup.h"

#include "platform/sys/systemsources.h"

#include <QFileInfo>
#include <QStandardPaths>

QString FindInstalledProgram(const QStringList &absoluteCandidates, const QStringList &programNames)
{
    const SystemSources sources = CurrentSystemSources();
    for (const QString &candidate : absoluteCandidates) {
        QString path = SystemPath(sources, candidate);
        if (QFileInfo(path).isFile())
            return path;
    }
    for (const QString &name : programNames) {
        QString found = sources.findOnPath ? sources.findOnPath(name) : QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}
