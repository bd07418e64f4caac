#pragma once
// What the calculator keeps between its openings: the memory and the last result's text. The
// window itself is made anew at every opening; the program owns one of these for its whole run
// and hands it to each window.
#include <string>

namespace quadrivia
{

struct CalcolatriceState {
    // Changed only by the memory keys; 0 when the program starts.
    long double MemoryValue = 0.0L;
    // The text last put into the memory display (Windows-1252).
    std::string MemoryText;
    // The text last put into the result line after a successful evaluation (Windows-1252).
    std::string ResultText;
};

} // namespace quadrivia
