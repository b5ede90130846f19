/*
 * Runs sodium_init only on the first call, through a function-local static. Its result is kept
 * even when it is a failure, so every later call throws again without retrying.
 */
#include "protocol/sodium.h"

#include <sodium.h>

#include <stdexcept>

void EnsureSodium()
{
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw std::runtime_error("libsodium could not be initialised");
}
