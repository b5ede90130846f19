#pragma once

#include <QString>

// The per-user data folder of the program, created (owner-only) when missing.
QString VeriKlasoru();

// The user's documents folder; empty when there is none.
QString BelgelerKlasoru();
