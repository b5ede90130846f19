/*
 * Wraps QStandardPaths locations. EnsurePrivateFolder creates the path with its parents and limits
 * it to owner read, write and execute, returning false on an empty path or failure.
 */
#include "platform/sys/folders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString PerUserDataBase()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString DocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool EnsurePrivateFolder(const QString &path)
{
    if (path.isEmpty() || !QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
