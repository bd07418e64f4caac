/*
 * Keeps the keypad's keys, unit keys and typed symbols in constant tables and applies a pressed
 * key to the calculator's lines. PressCalcKey looks the key up first: a key with text only extends
 * the entry line, and the others go through a switch, where "=" leads on to
 * EvaluateCalculatorEntry. Typed symbols are stored as key ids and take their text from the key
 * table, so a changed key changes its symbol too. Nothing mutable lives here: the caller owns the
 * lines, the kept values and the evaluator state, and OpenCalculator has to prepare the lines and
 * the evaluator before keys are applied.
 */
#include "generale/calc_keypad.h"

#include <array>

namespace quadrivia
{

namespace
{

using K = CalcKeyId;
using S = CalcKeyStyle;
using P = CalcPicture;

// The usual width; the three inverse functions have longer captions and give their own, 33 or 35.
constexpr int kW = kCalcKeySize;

// The captions outside ASCII, as UTF-8 bytes.
#define QV_PI "\xCF\x80"
// Macros, so that one literal serves both as a caption in kKeys and as the typed text in
// kTypedSymbols; they are undefined after the last table.
#define QV_DIVIDE "\xC3\xB7"
#define QV_TIMES "\xC3\x97"

// The degree and radian keys sit in the first column of rows 112 and 144; they are not push
// keys (CalcUnitKeys below).
constexpr std::array kKeys = {
    CalcKeyDef { "OKBtn", "Off", P::None, nullptr, K::Off, 71, 112, kW, S::Normal, nullptr },
    CalcKeyDef { "BitBtn3", "?", P::None, nullptr, K::Help, 128, 112, kW, S::HelpMark, nullptr },
    CalcKeyDef { "Button18", "C", P::None, nullptr, K::Clear, 176, 112, kW, S::Normal, nullptr },
    CalcKeyDef { "BitBtn2", "", P::Backspace, "backspace", K::Backspace, 232, 112, kW, S::Normal, nullptr },

    CalcKeyDef { "Button23", "log", P::None, nullptr, K::Log, 72, 144, kW, S::Normal, "log" },
    CalcKeyDef { "Button24", "ln", P::None, nullptr, K::Ln, 128, 144, kW, S::Normal, "ln" },
    CalcKeyDef { "Button27", "exp", P::None, nullptr, K::Exp, 176, 144, kW, S::Normal, "exp" },
    CalcKeyDef { "Button22", "^", P::None, nullptr, K::Power, 232, 144, kW, S::LargeBold, "^" },

    CalcKeyDef { "Button25", "sin", P::None, nullptr, K::Sin, 24, 176, kW, S::Normal, "sin" },
    CalcKeyDef { "Button26", "cos", P::None, nullptr, K::Cos, 72, 176, kW, S::Normal, "cos" },
    CalcKeyDef { "Button16", "arcsin", P::None, nullptr, K::Arcsin, 120, 176, 33, S::Normal, "arcsin" },
    CalcKeyDef { "Button30", "arccos", P::None, nullptr, K::Arccos, 176, 176, 35, S::Normal, "arccos" },
    CalcKeyDef { "Button31", "arctan", P::None, nullptr, K::Arctan, 224, 176, 33, S::Normal, "arctan" },

    CalcKeyDef { "Button20", "(", P::None, nullptr, K::OpenParen, 24, 208, kW, S::Normal, "(" },
    CalcKeyDef { "Button21", ")", P::None, nullptr, K::CloseParen, 72, 208, kW, S::Normal, ")" },
    CalcKeyDef { "Button19", QV_PI, P::None, nullptr, K::Pi, 128, 208, kW, S::Large, "pi" },
    CalcKeyDef { "Button28", "e", P::None, nullptr, K::E, 176, 208, kW, S::Normal, "e" },
    CalcKeyDef { "BitBtn1", "", P::SquareRoot, "square root", K::Sqrt, 232, 208, kW, S::Normal, "sqrt" },

    CalcKeyDef { "Button29", "abs", P::None, nullptr, K::Abs, 24, 240, kW, S::Normal, "abs" },
    CalcKeyDef { "Button8", "7", P::None, nullptr, K::Digit7, 72, 240, kW, S::Normal, "7" },
    CalcKeyDef { "Button9", "8", P::None, nullptr, K::Digit8, 128, 240, kW, S::Normal, "8" },
    CalcKeyDef { "Button10", "9", P::None, nullptr, K::Digit9, 176, 240, kW, S::Normal, "9" },
    CalcKeyDef { "Button11", QV_DIVIDE, P::None, nullptr, K::Divide, 232, 240, kW, S::LargeBold, "/" },

    CalcKeyDef { "Button33", "M+", P::None, nullptr, K::MemoryPlus, 24, 272, kW, S::Normal, nullptr },
    CalcKeyDef { "Button5", "4", P::None, nullptr, K::Digit4, 72, 272, kW, S::Normal, "4" },
    CalcKeyDef { "Button6", "5", P::None, nullptr, K::Digit5, 128, 272, kW, S::Normal, "5" },
    CalcKeyDef { "Button7", "6", P::None, nullptr, K::Digit6, 176, 272, kW, S::Normal, "6" },
    CalcKeyDef { "Button12", QV_TIMES, P::None, nullptr, K::Times, 232, 272, kW, S::Large, "*" },

    CalcKeyDef { "Button34", "M-", P::None, nullptr, K::MemoryMinus, 24, 304, kW, S::Normal, nullptr },
    CalcKeyDef { "Button2", "1", P::None, nullptr, K::Digit1, 72, 304, kW, S::Normal, "1" },
    CalcKeyDef { "Button3", "2", P::None, nullptr, K::Digit2, 128, 304, kW, S::Normal, "2" },
    CalcKeyDef { "Button4", "3", P::None, nullptr, K::Digit3, 176, 304, kW, S::Normal, "3" },
    CalcKeyDef { "Button13", "-", P::None, nullptr, K::Minus, 232, 304, kW, S::LargeBold, "-" },

    CalcKeyDef { "Button35", "CM", P::None, nullptr, K::MemoryClear, 24, 336, kW, S::Normal, nullptr },
    CalcKeyDef { "Button1", "0", P::None, nullptr, K::Digit0, 72, 336, kW, S::Normal, "0" },
    CalcKeyDef { "Button17", ".", P::None, nullptr, K::Point, 128, 336, kW, S::LargeBoldSerif, "." },
    CalcKeyDef { "Button15", "=", P::None, nullptr, K::Equals, 176, 336, kW, S::LargeBold, nullptr },
    CalcKeyDef { "Button14", "+", P::None, nullptr, K::Plus, 232, 336, kW, S::Large, "+" },
};

// The hint is null for the radians key, so a reader of this table must test it before use. The
// flag in each row has the same sense as the last parameter of SetCalculatorUnit.
constexpr std::array kUnitKeys = {
    // The Greek letter alpha and a degree sign.
    CalcUnitKeyDef { "gradi", "\xCE\xB1\xC2\xB0", P::None, "gradi", "degrees", false, 24, 112 },
    CalcUnitKeyDef { "SpeedButton2", "", P::Radians, nullptr, "radians", true, 24, 144 },
};

// The keypad's own captions that the evaluator's alphabet lacks, and the squared sign and the
// minus sign of printed mathematics, which pupils write for "^2" and "-". The captions "×" and
// "÷" are also Windows-1252 bytes, but no evaluator's word, so the desktop refuses them typed.
constexpr std::array kTypedSymbols = {
    TypedKeypadSymbol { QV_PI, { K::Pi, K::Pi }, 1 },
    TypedKeypadSymbol { QV_TIMES, { K::Times, K::Times }, 1 },
    TypedKeypadSymbol { QV_DIVIDE, { K::Divide, K::Divide }, 1 },
    TypedKeypadSymbol { "\xE2\x88\x9A", { K::Sqrt, K::Sqrt }, 1 }, // √
    TypedKeypadSymbol { "\xC2\xB2", { K::Power, K::Digit2 }, 2 }, // ²
    TypedKeypadSymbol { "\xE2\x88\x92", { K::Minus, K::Minus }, 1 }, // − (U+2212)
};

#undef QV_PI
#undef QV_DIVIDE
#undef QV_TIMES

} // namespace

// The span views a constant with static storage, so it and pointers to its rows stay valid for the
// whole run.
std::span<const CalcKeyDef> CalcKeys()
{
    return kKeys;
}

// Scans the table for the first row with this id. Each enumerator has a row at present; a new one
// without a row would give null here.
const CalcKeyDef* FindCalcKey(CalcKeyId id)
{
    for (const CalcKeyDef& key : kKeys) {
        if (key.id == id) {
            return &key;
        }
    }
    return nullptr;
}

const CalcKeyDef* FindCalcKey(std::string_view objectName)
{
    for (const CalcKeyDef& key : kKeys) {
        // The string_view on the left makes this a comparison of characters, not of addresses.
        // Unit keys such as "gradi" are in another table and are not found.
        if (objectName == key.objectName) {
            return &key;
        }
    }
    return nullptr;
}

std::span<const CalcUnitKeyDef> CalcUnitKeys()
{
    return kUnitKeys;
}

std::span<const TypedKeypadSymbol> TypedKeypadSymbols()
{
    return kTypedSymbols;
}

std::string TypedSymbolAppends(const TypedKeypadSymbol& symbol)
{
    std::string out;
    // Counts by keyCount, not by the array's size: one-key symbols repeat their key in the second
    // slot, and reading both would turn "π" into "pipi".
    for (int k = 0; k < symbol.keyCount; ++k) {
        // Neither the pointer nor the text is tested for null, so a row of kTypedSymbols may name
        // only keys that have a row in kKeys and append text.
        out += FindCalcKey(symbol.keys[k])->appends;
    }
    return out;
}

std::string ReplaceTypedKeypadSymbols(std::string_view utf8)
{
    std::string out;
    // Only a first estimate: "√" takes three bytes and becomes the four of "sqrt", so the result
    // can outgrow it.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const TypedKeypadSymbol* found = nullptr;
        for (const TypedKeypadSymbol& symbol : kTypedSymbols) {
            // substr shortens its count at the end of the text, so a symbol cut off there compares
            // unequal and its bytes are copied as they are.
            if (utf8.substr(i, symbol.typed.size()) == symbol.typed) {
                found = &symbol;
                break;
            }
        }
        if (found) {
            out += TypedSymbolAppends(*found);
            // Skips the symbol's bytes, not the length of its replacement: in "2π" the match at
            // index 1 moves on to 3.
            i += found->typed.size();
        } else {
            // Copying single bytes keeps other multi-byte characters whole, and in valid UTF-8 no
            // symbol can match from the middle of one.
            out += utf8[i++];
        }
    }
    return out;
}

void OpenCalculator(CalculatorLines& lines, EvaluatorState& evaluator)
{
    lines = CalculatorLines {};
    evaluator.EvalMode = 0;
    // Goes through the setter so that the fresh lines and the evaluator, which may still hold
    // radians from an earlier opening, agree.
    SetCalculatorUnit(lines, evaluator, false);
}

// The unit is held twice, as the flag for the display and as the factor for the evaluator. Change
// it only here, or the key shown down and the angles computed could differ. A result already shown
// is not recomputed.
void SetCalculatorUnit(CalculatorLines& lines, EvaluatorState& evaluator, bool radians)
{
    lines.Radians = radians;
    evaluator.AngleFactor = radians ? kRadiansFactor : kDegreesFactor;
}

CalcKeyOutcome EvaluateCalculatorEntry(
    CalculatorLines& lines, CalculatorKept& kept, EvaluatorState& evaluator, CalcEntryForm form)
{
    // Copied before the "=" is added: "2+3" is evaluated while the line shows "2+3=". A second
    // press then evaluates "2+3=" and shows "2+3==".
    const std::string text = lines.Entry;
    if (form == CalcEntryForm::Button) {
        // The "=" stays visible, whatever the evaluation gives.
        lines.Entry += '=';
    }
    const EntryOutcome outcome = EvaluateEntryText(evaluator, text);
    CalcKeyOutcome result;
    // Set before the fault test, so the early return carries it as well.
    result.beep = outcome.Beep();
    if (outcome.kind == EntryOutcome::Kind::Fault) {
        // The command ends without a result, as any failed command does: the lines stay.
        result.fault = outcome.fault;
        return result;
    }
    // Only a value replaces the kept text; a message goes to the result line alone, and the last
    // good result survives it.
    if (outcome.HasValue()) {
        kept.ResultText = outcome.ResultLine;
    }
    lines.Result = outcome.ResultLine;
    return result;
}

CalcKeyOutcome PressCalcKey(
    CalculatorLines& lines, CalculatorKept& kept, EvaluatorState& evaluator, CalcKeyId id)
{
    const CalcKeyDef* def = FindCalcKey(id);
    // Keys with text end here, so the switch below sees only the command keys.
    if (def && def->appends) {
        lines.Entry += def->appends;
        return {};
    }
    const auto memoryKey = [&](MemoryKey key) {
        // A refused key returns false and leaves the display alone, so after opening it stays
        // empty until a memory key is accepted.
        if (PressMemoryKey(kept, key, evaluator)) {
            lines.MemoryShown = kept.MemoryText;
        }
    };
    CalcKeyOutcome result;
    switch (id) {
    case CalcKeyId::Equals:
        return EvaluateCalculatorEntry(lines, kept, evaluator, CalcEntryForm::Button);
    case CalcKeyId::Clear:
        // Empties the two lines only; the memory, its display and the kept result text remain.
        lines.Entry.clear();
        lines.Result.clear();
        break;
    case CalcKeyId::Backspace:
        // pop_back on an empty string is undefined, hence the test. One character goes per press,
        // so a "sin" appended by one key takes three presses to remove.
        if (!lines.Entry.empty()) {
            lines.Entry.pop_back();
        }
        break;
    case CalcKeyId::MemoryPlus:
        memoryKey(MemoryKey::Plus);
        break;
    case CalcKeyId::MemoryMinus:
        memoryKey(MemoryKey::Minus);
        break;
    case CalcKeyId::MemoryClear:
        memoryKey(MemoryKey::Clear);
        break;
    case CalcKeyId::Off:
        // Only reported to the caller; the lines are left as they are.
        result.action = CalcAction::Close;
        break;
    case CalcKeyId::Help:
        result.action = CalcAction::Help;
        break;
    default:
        break;
    }
    return result;
}

} // namespace quadrivia
