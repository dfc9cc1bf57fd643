#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise ends the run the way a sanitizer report does, so
// libFuzzer keeps the input that caused it.
inline void Require(bool ok, const char* what)
{
    if (ok)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
