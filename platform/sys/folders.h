#pragma once

#include <QString>

// The per-user data base folder ($XDG_DATA_HOME or ~/.local/share); empty when unknown.
QString PerUserDataBase();

// The user's documents folder; empty when there is none.
QString DocumentsFolder();

// Creates the folder (and missing parents) and leaves it readable by its owner only,
// tightening an existing folder. Returns false when that was not possible.
bool EnsurePrivateFolder(const QString &path);
