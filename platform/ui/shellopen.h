#pragma once

#include <QString>

// Opens a local file or a web address with the desktop's default handler.
bool ShellOpen(const QString &fileOrAddress);
