#pragma once

#include "platform/wire/connection.h"

#include <functional>

// Closes the connection and opens it again, up to 11 attempts with a 500 ms pause after each
// failed one. Only connection failures are retried; any other error propagates, and a refusal for
// safety (an unverifiable server certificate) ends the attempts at once. Returns whether the
// connection is open. Its reporting mode is the call helper's (sunucucagrisi.h): it shows the
// connection-failure message, or the refusal's own text, where the caller handles the failed call.
bool BaglantiAc(wire::Connection &connection);

// Replaces the pause between attempts (tests); an empty function restores the real sleep.
void BaglantiBeklemesiKur(std::function<void(int ms)> pause);
