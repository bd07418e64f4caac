// The desktop core's calculator, driven by keys from the standard input, for the web module's
// test: the module's keypad must give the same lines on this machine's x87 arithmetic.
//
// One run of the program is one run of the desktop program: the memory and the evaluator live
// from the first line to the last. Each input line is one opening of the window followed by
// words separated by blanks: a key's object name ("Button8"), "deg" or "rad" for the unit keys,
// or "typed=" for an "=" typed into the entry line. After each line the program prints the
// entry line, the result line and the memory display, separated by tabs, as UTF-8.
#include "generale/calc_keypad.h"
#include "localisation/cp1252.h"

#include <iostream>
#include <sstream>
#include <string>

int main()
{
    using namespace quadrivia;
    CalculatorLines lines;
    CalculatorKept kept;
    EvaluatorState evaluator;
    std::string line;
    while (std::getline(std::cin, line)) {
        OpenCalculator(lines, evaluator);
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            if (word == "deg" || word == "rad") {
                SetCalculatorUnit(lines, evaluator, word == "rad");
            } else if (word == "typed=") {
                if (EvaluateCalculatorEntry(lines, kept, evaluator, CalcEntryForm::Key).fault
                    == PlatformFault::None) {
                    lines.Entry += '=';
                }
            } else if (const CalcKeyDef* key = FindCalcKey(std::string_view(word))) {
                PressCalcKey(lines, kept, evaluator, key->id);
            } else {
                std::cerr << "calc_keys_driver: no key " << word << "\n";
                return 2;
            }
        }
        std::cout << Cp1252ToUtf8(lines.Entry) << '\t' << Cp1252ToUtf8(lines.Result) << '\t'
                  << Cp1252ToUtf8(lines.MemoryShown) << '\n';
    }
    return 0;
}
