#pragma once

#include <QString>
#include <QStringList>

// The first existing file among the absolute candidates (below the installed root), then the
// first of the program names found on the search path; empty when none is found.
QString FindInstalledProgram(const QStringList &absoluteCandidates, const QStringList &programNames);
