#pragma once
// What the fuzz targets share: a broken promise traps, so that libFuzzer and the corpus replay
// report it as they report a sanitizer's finding; and fresh localisation tables for each input.
#include "localisation/localisation_state.h"

namespace quadrivia::fuzz
{

inline void Require(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

// Fresh tables for every input, without building them from their sources every time.
inline LocalisationState FreshState()
{
    static const LocalisationState prototype;
    return prototype;
}

} // namespace quadrivia::fuzz
