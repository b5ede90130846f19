#pragma once

// libsodium must be initialised once before use; safe to call from any thread, any number of
// times. Throws std::runtime_error when the library cannot start.
void EnsureSodium();
