#pragma once

#include <QSqlDatabase>

// Brings the schema to the newest version (or to upTo), one numbered step at a time, each
// step in its own transaction; the reached version is kept in schema_version.
int SchemaVersion(const QSqlDatabase &db);
int LatestSchemaVersion();
void Migrate(const QSqlDatabase &db, int upTo = LatestSchemaVersion());
