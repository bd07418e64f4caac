#pragma once
// The calculator's keypad as data, and what a key does to the calculator: which key sits where,
// what it shows, what it appends to the entry line or which action it takes. The desktop window
// builds its keys from this table and draws their pictures; the web page builds its keypad from
// the same table and applies its keys through PressCalcKey, so a key means the same everywhere
// and no caption is ever compared to find out which key was pressed.
#include "generale/calc_memory.h"
#include "generale/evaluator.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quadrivia
{

enum class CalcKeyId {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Point,
    Plus,
    Minus,
    Times,
    Divide,
    Power,
    OpenParen,
    CloseParen,
    Pi,
    E,
    Log,
    Ln,
    Exp,
    Sin,
    Cos,
    Arcsin,
    Arccos,
    Arctan,
    Abs,
    Sqrt,
    Equals,
    Clear,
    Backspace,
    MemoryPlus,
    MemoryMinus,
    MemoryClear,
    Off,
    Help,
};

// How a caption is drawn: the window's font, a larger one, and the few keys set apart.
enum class CalcKeyStyle {
    Normal,
    Large,
    LargeBold,
    LargeBoldSerif, // the decimal point, which must stand out from a speck of dust
    HelpMark, // the blue "?"
};

// The keys that show a drawing instead of a caption; each front end draws its own.
enum class CalcPicture { None, SquareRoot, Backspace, Radians };

struct CalcKeyDef {
    const char* objectName;
    const char* caption; // UTF-8; empty for a picture key
    CalcPicture picture;
    const char* accessibleName; // for keys whose caption is a picture; otherwise null
    CalcKeyId id;
    int left;
    int top;
    int width;
    CalcKeyStyle style;
    const char* appends; // the text the key appends to the entry line; null for the others
};

inline constexpr int kCalcKeySize = 25;
// The help topic of the calculator, for its "?" key and F1.
inline constexpr int kCalculatorHelpTopic = 101;

// Every push key of the keypad, in tab order: row by row from the top, left to right.
std::span<const CalcKeyDef> CalcKeys();

const CalcKeyDef* FindCalcKey(CalcKeyId id);
// By the key's object name ("Button8"); null for a name that is no key.
const CalcKeyDef* FindCalcKey(std::string_view objectName);

// The two angle-unit keys in the first column: not push keys but a pair of which exactly one
// is down, degrees when the window opens. They never take the focus.
struct CalcUnitKeyDef {
    const char* objectName;
    const char* caption; // UTF-8; empty for the picture key
    CalcPicture picture;
    const char* hint; // the tooltip; only the degrees key has one, the same in every language
    const char* accessibleName;
    bool radians;
    int left;
    int top;
};
std::span<const CalcUnitKeyDef> CalcUnitKeys();

// ---- Symbols typed in place of keys ------------------------------------------------------

// A symbol that the keypad shows (or a pupil writes for one of its keys) but the evaluator's
// alphabet lacks, with the keys it stands for: typed "π" means the π key, which appends "pi".
// The desktop's entry line keeps what is typed as it is, and the evaluator refuses these as any
// other unknown character; the web page's entry line reads them through this table.
struct TypedKeypadSymbol {
    std::string_view typed; // UTF-8
    CalcKeyId keys[2];
    int keyCount;
};
std::span<const TypedKeypadSymbol> TypedKeypadSymbols();

// What the keys of a symbol append, one after the other ("²" gives "^2").
std::string TypedSymbolAppends(const TypedKeypadSymbol& symbol);

// `utf8` with every symbol of the table replaced by what its keys append; everything else is
// left as it is. "2π×3²" becomes "2pi*3^2".
std::string ReplaceTypedKeypadSymbols(std::string_view utf8);

// ---- The calculator's lines and what a key does to them ------------------------------------

// What the calculator window shows while it is open; made anew at every opening. The texts are
// Windows-1252, as the evaluator's.
struct CalculatorLines {
    std::string Entry; // the entry line
    std::string Result; // the result line: a number, a message, or empty
    std::string MemoryShown; // the memory display: empty at every opening, whatever the memory holds
    bool Radians = false; // which unit key is down
};

// What outlives the window for the whole run: the memory and the last result's text.
struct CalculatorKept : CalculatorMemory {
    // The text last put into the result line after a successful evaluation.
    std::string ResultText;
};

enum class CalcAction : std::uint8_t {
    None, // the key changed the lines (or nothing)
    Close, // "Off": the window closes
    Help, // "?": help topic kCalculatorHelpTopic
};

struct CalcKeyOutcome {
    CalcAction action = CalcAction::None;
    bool beep = false; // the default message beep: an empty text or a failure of phase 1
    // A fault of the machine arithmetic that the evaluator has no code for: the command ended
    // without a result and the result line stays as it was; the window reports this message.
    PlatformFault fault = PlatformFault::None;
};

// Opening the window: empty lines, degrees, and the evaluator in the calculator's mode with the
// degrees factor. The memory keeps its value but the display starts empty.
void OpenCalculator(CalculatorLines& lines, EvaluatorState& evaluator);

// A click of a unit key: the evaluator's angle factor follows the key that is down.
void SetCalculatorUnit(CalculatorLines& lines, EvaluatorState& evaluator, bool radians);

// The "=" of the keypad (Button) appends "=" and evaluates what was there before it; a typed
// "=" (Key) evaluates the whole entry line, which the edit then inserts the "=" into itself.
enum class CalcEntryForm : std::uint8_t { Button, Key };
CalcKeyOutcome EvaluateCalculatorEntry(
    CalculatorLines& lines, CalculatorKept& kept, EvaluatorState& evaluator, CalcEntryForm form);

// One push key: text keys append to the end of the entry line whatever the caret, "=" evaluates
// (button form), "C" empties both lines, the backspace key takes off the last character, the
// memory keys act on the memory (only after a successful evaluation, but CM always), "Off" and
// "?" are left to the window.
CalcKeyOutcome PressCalcKey(
    CalculatorLines& lines, CalculatorKept& kept, EvaluatorState& evaluator, CalcKeyId id);

} // namespace quadrivia
