#pragma once

#include <functional>

// Ends the process at once with the given exit code (no clean-up). Tests replace the
// ending with a handler of their own; callers must therefore return after calling it.
void ProgramiBitir(int code);

using ProgramBitirici = std::function<void(int)>;
void ProgramBitiriciKur(ProgramBitirici handler); // empty function restores the real exit
