#pragma once
// What the calculator keeps between its openings: the memory and the last result's text. The
// window itself is made anew at every opening; the program owns one of these for its whole run
// and hands it to each window.
#include "generale/calc_memory.h"

#include <string>

namespace quadrivia
{

// The memory (MemoryValue, MemoryText) and its keys live with the evaluator.
struct CalcolatriceState : CalculatorMemory {
    // The text last put into the result line after a successful evaluation (Windows-1252).
    std::string ResultText;
};

} // namespace quadrivia
