#pragma once

#include <QString>

#include <sys/types.h>

// The permission bits of a file or folder (setuid, setgid and sticky included); 0 when it is missing.
mode_t PermissionBits(const QString &path);
