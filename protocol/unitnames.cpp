/*
 * Defines the two unit-name strings once, so every Unit() returns these same pointers.
 */
#include "protocol/unitnames.h"

namespace unitnames {
const char *const Baglanti = "baglantiu";
const char *const MobilStok = "mobilstokunit";
}
