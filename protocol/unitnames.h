#pragma once

// Unit names that prefix a record's "type" on the wire.
namespace unitnames {
extern const char *const Baglanti;    // "baglantiu"
extern const char *const MobilStok;   // "mobilstokunit"
}
