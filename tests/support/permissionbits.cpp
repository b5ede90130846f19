/*
 * Returns a path's permission bits from stat(), or 0 when stat fails.
 */
#include "tests/support/permissionbits.h"

#include <QFile>

#include <sys/stat.h>

mode_t PermissionBits(const QString &path)
{
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    // The mask drops the file-type bits; for example, 0100644 becomes 0644.
    return info.st_mode & 07777;
}
