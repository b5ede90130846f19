#pragma once

#include <stdexcept>

// A failed statement or connection; the text is for the log, never for the client.
struct DbError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};
