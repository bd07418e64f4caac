#pragma once
// The main window taken through its whole intro by hand (MatOptions::manualTimers): the first
// timer's 41 ticks, the second's 25, then the one-shot that runs UpdateSolution for the first
// time. What a test gets is the working window as the user first meets it.
#include "mat/mat.h"

namespace uitest
{

inline void RunIntro(quadrivia::Tmatematica& window)
{
    for (int i = 0; i < 41; ++i) {
        window.Timer3Timer();
    }
    for (int i = 0; i < 25; ++i) {
        window.Timer1Timer();
    }
    window.Timer5Timer();
}

} // namespace uitest
