#pragma once

#include <QSqlDatabase>

// Brings the schema to the newest version, one numbered step at a time, each step in its
// own transaction; the reached version is kept in schema_version.
int SchemaVersion(const QSqlDatabase &db);
void Migrate(const QSqlDatabase &db);
int LatestSchemaVersion();
