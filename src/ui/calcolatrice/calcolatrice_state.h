#pragma once
// What the calculator keeps between its openings: the memory and the last result's text. The
// window itself is made anew at every opening; the program owns one of these for its whole run
// and hands it to each window.
#include "generale/calc_keypad.h"

namespace quadrivia
{

// The memory (MemoryValue, MemoryText) and the last result's text (ResultText) live with the
// evaluator, where the web page's calculator keeps them too.
struct CalcolatriceState : CalculatorKept {
};

} // namespace quadrivia
