#pragma once

#include "platform/wire/connection.h"

#include <functional>

// Closes the connection and opens it again, up to 11 attempts with a 500 ms pause after each
// failed one. Only connection failures are retried; any other error propagates, and a refusal for
// safety (an unverifiable server certificate) ends the attempts at once. In reporting mode the
// connection-failure message (or the refusal's own text) is shown once when the connection stays
// closed. Returns whether the connection is open.
bool BaglantiAc(wire::Connection &connection, bool reporting);

// Replaces the pause between attempts (tests); an empty function restores the real sleep.
void BaglantiBeklemesiKur(std::function<void(int ms)> pause);
