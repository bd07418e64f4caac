// The calculator's keypad: the table itself, what each key does to the lines, and the symbols a
// pupil types in place of keys. Random key runs are checked against a model written from the
// calculator's rules that drives the evaluator directly, with its own memory in 80 bits.
#include "generale/calc_keypad.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace quadrivia
{
namespace
{

using K = CalcKeyId;

TEST(CalcKeyTable, EveryKeyOnceInTabOrderOnTheGrid)
{
    // The tops a key may have: eight rows, 32 apart.
    const std::set<int> rows { 112, 144, 176, 208, 240, 272, 304, 336 };
    std::set<K> ids;
    std::set<std::string> names;
    // Both start at 0, above and left of the grid, so the first key passes the order check as
    // well.
    int previousTop = 0;
    int previousLeft = 0;
    for (const CalcKeyDef& key : CalcKeys()) {
        SCOPED_TRACE(key.objectName);
        EXPECT_TRUE(ids.insert(key.id).second);
        EXPECT_TRUE(names.insert(key.objectName).second);
        EXPECT_TRUE(rows.count(key.top));
        // Strictly increasing by top, then by left within a row. Two keys on the same spot fail
        // here too.
        EXPECT_TRUE(key.top > previousTop || (key.top == previousTop && key.left > previousLeft));
        previousTop = key.top;
        previousLeft = key.left;
        // A key shows either a caption or a picture with a name to be read aloud.
        EXPECT_NE(std::string(key.caption).empty(), key.picture == CalcPicture::None);
        EXPECT_EQ(key.accessibleName != nullptr, key.picture != CalcPicture::None);
        // Addresses are compared, so both lookups must return the table's own element and not a
        // copy.
        EXPECT_EQ(FindCalcKey(key.id), &key);
        EXPECT_EQ(FindCalcKey(std::string_view(key.objectName)), &key);
    }
    // The ids are distinct, so this count ties the table to an enumeration numbered from 0 that
    // ends with Help. An id added to the enumeration before Help without a key of its own makes it
    // fail.
    EXPECT_EQ(ids.size(), std::size_t(K::Help) + 1);
    // A name must match whole: "Button" begins the digit keys' names but finds none of them.
    EXPECT_EQ(FindCalcKey(std::string_view("gradi")), nullptr);
    EXPECT_EQ(FindCalcKey(std::string_view("Button")), nullptr);
    // The unit keys are a table of their own, on the same rows, and may not reuse an object name
    // of the other keys.
    for (const CalcUnitKeyDef& unit : CalcUnitKeys()) {
        EXPECT_TRUE(rows.count(unit.top)) << unit.objectName;
        EXPECT_FALSE(names.count(unit.objectName)) << unit.objectName;
    }
}

TEST(CalcKeyTable, DigitKeysAppendTheirCaptionInCaptionOrder)
{
    // Button1 is "0", ..., Button10 is "9".
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string name = "Button" + std::to_string(digit + 1);
        const CalcKeyDef* key = FindCalcKey(std::string_view(name));
        ASSERT_NE(key, nullptr) << name;
        EXPECT_EQ(std::string(key->caption), std::to_string(digit));
        EXPECT_EQ(std::string(key->appends), std::to_string(digit));
        // The digit ids must be consecutive: Digit0 plus 7 has to be the key that shows "7".
        EXPECT_EQ(int(key->id) - int(K::Digit0), digit);
    }
}

// ---- Random key runs against the model ------------------------------------------------------

// The calculator as its rules describe it, on its own evaluator state: the entry line, the
// result line, the memory and whether the last evaluation gave a value.
struct Model {
    // Kept apart from the evaluator under test, so the value the memory keys take comes from the
    // model's own evaluations.
    EvaluatorState evaluator;
    std::string entry;
    std::string result;
    std::string memoryShown;
    Extended memory = 0;
    bool lastGaveValue = false; // no successful evaluation yet
    std::string resultText;

    void evaluate(bool button)
    {
        // Copied before the "=" is appended, so the evaluator doesn't see the "=" just pressed but
        // does see earlier ones. After 2+3= a second press evaluates "2+3=" and leaves "2+3==" on
        // the line.
        const std::string text = entry;
        if (button) {
            entry += '=';
        }
        const EntryOutcome out = EvaluateEntryText(evaluator, text);
        if (out.kind == EntryOutcome::Kind::Fault) {
            // No line changes; the text passed the first phase, so the evaluator's flag is up
            // and the memory keys take the value that was there before.
            lastGaveValue = true;
            return;
        }
        // A failed evaluation puts its message on the result line, while resultText keeps the last
        // result that had a value.
        lastGaveValue = out.HasValue();
        if (lastGaveValue) {
            resultText = out.ResultLine;
        }
        result = out.ResultLine;
    }
    void memoryKey(int sign)
    {
        // Clearing works whatever the last evaluation gave; adding and subtracting do nothing
        // unless it gave a value.
        if (sign == 0) {
            memory = 0;
            memoryShown.clear();
        } else if (lastGaveValue) {
            // The evaluator's full value is added, not the text of the result line, so the
            // rounding of the display doesn't build up in the memory.
            memory = sign > 0 ? memory + evaluator.ResultValue : memory - evaluator.ResultValue;
            memoryShown = FormatCalcNumber(memory);
        }
    }
};

// Keys drawn so that the runs make expressions often enough: digits and operators mostly,
// "=" every few keys, the rest now and then.
K RandomKey(std::mt19937& random)
{
    // Off and Help are left out because they return an action for the window, while the run test
    // expects None from each press. The weights add up to 86, so "=" comes about once in eleven
    // keys.
    static const std::vector<std::pair<K, int>> weights = {
        { K::Digit0, 3 },
        { K::Digit1, 4 },
        { K::Digit2, 4 },
        { K::Digit3, 3 },
        { K::Digit4, 3 },
        { K::Digit5, 3 },
        { K::Digit6, 3 },
        { K::Digit7, 3 },
        { K::Digit8, 3 },
        { K::Digit9, 3 },
        { K::Point, 2 },
        { K::Plus, 4 },
        { K::Minus, 4 },
        { K::Times, 4 },
        { K::Divide, 3 },
        { K::Power, 2 },
        { K::OpenParen, 2 },
        { K::CloseParen, 2 },
        { K::Pi, 1 },
        { K::E, 1 },
        { K::Log, 1 },
        { K::Ln, 1 },
        { K::Exp, 1 },
        { K::Sin, 1 },
        { K::Cos, 1 },
        { K::Arcsin, 1 },
        { K::Arccos, 1 },
        { K::Arctan, 1 },
        { K::Abs, 1 },
        { K::Sqrt, 1 },
        { K::Equals, 8 },
        { K::Clear, 3 },
        { K::Backspace, 2 },
        { K::MemoryPlus, 3 },
        { K::MemoryMinus, 2 },
        { K::MemoryClear, 1 },
    };
    int total = 0;
    for (const auto& [key, weight] : weights) {
        total += weight;
    }
    // The draw is used up weight by weight. A draw of 5 passes Digit0 (weight 3), becomes 2, and 2
    // is below the 4 of Digit1, which is returned.
    int draw = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (const auto& [key, weight] : weights) {
        if (draw < weight) {
            return key;
        }
        draw -= weight;
    }
    // The loop returns for every draw below the total, so this line only gives the function an
    // end.
    return K::Equals;
}

// The calculator and the model take the same keys in step and are compared after each one, so a
// failure shows the shortest run of keys that leads to it.
TEST(CalcKeyRuns, RandomRunsGiveTheLinesAndMemoryOfTheRules)
{
    std::mt19937 random(20270103);
    int values = 0;
    int failures = 0;
    int memoryChanges = 0;
    for (int run = 0; run < 800; ++run) {
        CalculatorLines lines;
        CalculatorKept kept;
        EvaluatorState evaluator;
        OpenCalculator(lines, evaluator);
        Model model;
        // OpenCalculator sets degrees; the model has to start with the same factor, or the first
        // trigonometric result would differ.
        model.evaluator.AngleFactor = kDegreesFactor;
        const int length = std::uniform_int_distribution<int>(1, 60)(random);
        std::string keys;
        for (int step = 0; step < length; ++step) {
            // About one step in thirty changes the angle unit instead of pressing a key. Nothing
            // is compared at that point, but the next key shows whether the lines were disturbed
            // and the next "=" whether the factor took effect.
            if (std::uniform_int_distribution<int>(0, 29)(random) == 0) {
                const bool radians = !lines.Radians;
                SetCalculatorUnit(lines, evaluator, radians);
                model.evaluator.AngleFactor = radians ? kRadiansFactor : kDegreesFactor;
                keys += radians ? " [rad]" : " [deg]";
                continue;
            }
            const K key = RandomKey(random);
            keys += std::string(" ") + FindCalcKey(key)->objectName;
            const CalcKeyOutcome out = PressCalcKey(lines, kept, evaluator, key);
            EXPECT_EQ(out.action, CalcAction::None);
            // The appended text comes from the key table itself, so this test covers what is done
            // with it; whether the table is right is tested elsewhere.
            if (const char* appends = FindCalcKey(key)->appends) {
                model.entry += appends;
            } else if (key == K::Equals) {
                model.evaluate(true);
                // A fault counts as a value here, because the model raises its flag for it.
                values += model.lastGaveValue;
                failures += !model.lastGaveValue;
            } else if (key == K::Clear) {
                model.entry.clear();
                model.result.clear();
            } else if (key == K::Backspace) {
                // Backspace takes one character, not a whole key: after the key for pi it leaves
                // "p". The test for an empty line keeps size() - 1 from wrapping round.
                model.entry = model.entry.substr(0, model.entry.empty() ? 0 : model.entry.size() - 1);
            } else {
                const std::string before = model.memoryShown;
                model.memoryKey(key == K::MemoryPlus ? 1 : (key == K::MemoryMinus ? -1 : 0));
                // Counts changes of the shown text, so a memory key that is inert or adds 0 to a
                // shown memory doesn't count.
                memoryChanges += model.memoryShown != before;
            }
            // These stop the test at the first difference, since both sides carry their state
            // forward and every later comparison would fail as well.
            ASSERT_EQ(lines.Entry, model.entry) << "keys:" << keys;
            ASSERT_EQ(lines.Result, model.result) << "keys:" << keys;
            ASSERT_EQ(lines.MemoryShown, model.memoryShown) << "keys:" << keys;
            ASSERT_EQ(kept.MemoryValue, model.memory) << "keys:" << keys;
            ASSERT_EQ(kept.ResultText, model.resultText) << "keys:" << keys;
        }
    }
    // The runs reached both kinds of result and moved the memory, or they proved little.
    EXPECT_GT(values, 100);
    EXPECT_GT(failures, 100);
    EXPECT_GT(memoryChanges, 40);
}

// Evaluating with CalcEntryForm::Key must leave the entry line untouched, whereas the keypad's "="
// appends its sign to it.
TEST(CalcKeyRuns, TheTypedEqualsEvaluatesTheWholeLineAndLeavesItToTheEdit)
{
    std::mt19937 random(7);
    for (int run = 0; run < 200; ++run) {
        CalculatorLines lines;
        CalculatorKept kept;
        EvaluatorState evaluator;
        OpenCalculator(lines, evaluator);
        for (int step = std::uniform_int_distribution<int>(1, 12)(random); step > 0; --step) {
            const CalcKeyDef* key = FindCalcKey(RandomKey(random));
            // Only keys that append text are pressed, so the line holds no "=" and nothing has
            // been evaluated yet. It can be empty if no such key was drawn.
            if (key->appends) {
                PressCalcKey(lines, kept, evaluator, key->id);
            }
        }
        const std::string typed = lines.Entry;
        const CalcKeyOutcome out = EvaluateCalculatorEntry(lines, kept, evaluator, CalcEntryForm::Key);
        // A fresh evaluator is enough for comparison, as the one under test has evaluated nothing
        // before; only the angle factor must be set to match.
        EvaluatorState direct;
        direct.AngleFactor = kDegreesFactor;
        const EntryOutcome expected = EvaluateEntryText(direct, typed);
        EXPECT_EQ(lines.Entry, typed);
        EXPECT_EQ(out.beep, expected.Beep()) << typed;
        // After a fault the result line keeps its old text, so there is no new line to compare.
        if (expected.kind != EntryOutcome::Kind::Fault) {
            EXPECT_EQ(lines.Result, expected.ResultLine) << typed;
        }
    }
}

// The three texts are the lines after the whole run, but lastBeeps concerns the last key alone.
struct KeyRun {
    const char* name;
    std::vector<K> keys;
    const char* entry;
    const char* result;
    const char* memory;
    bool lastBeeps;
};

class CalcKeyRunTest : public testing::TestWithParam<KeyRun>
{
};

TEST_P(CalcKeyRunTest, LeavesTheLines)
{
    CalculatorLines lines;
    CalculatorKept kept;
    EvaluatorState evaluator;
    OpenCalculator(lines, evaluator);
    CalcKeyOutcome out;
    for (const K key : GetParam().keys) {
        out = PressCalcKey(lines, kept, evaluator, key);
    }
    EXPECT_EQ(lines.Entry, GetParam().entry);
    EXPECT_EQ(lines.Result, GetParam().result);
    EXPECT_EQ(lines.MemoryShown, GetParam().memory);
    EXPECT_EQ(out.beep, GetParam().lastBeeps);
}

// The rows pin down state that outlives a key. 4, =, M+ stores 4; Clear empties both lines but
// leaves the memory and the flag, so the second M+ gives 8. After 1/0= the flag is down, so M+
// leaves the 5 stored before. The first row fails at once and beeps, while "2^" gives the same
// message in silence.
const KeyRun kKeyRuns[] = {
    { "SecondEqualsIsASyntaxErrorWithABeep", { K::Digit2, K::Plus, K::Digit3, K::Equals, K::Equals },
        "2+3==", "sintax error", "", true },
    { "EqualsOnAnEmptyLineBeepsAndShowsTheOldMessage", { K::Equals }, "=", "", "", true },
    { "APhaseTwoFailureIsSilent", { K::Digit2, K::Power, K::Equals }, "2^=", "sintax error", "", false },
    { "ClearKeepsTheMemoryAndItsFlag", { K::Digit4, K::Equals, K::MemoryPlus, K::Clear, K::MemoryPlus }, "",
        "", "8", false },
    { "MemoryKeysAreInertAfterAFailure",
        { K::Digit5, K::Equals, K::MemoryPlus, K::Clear, K::Digit1, K::Divide, K::Digit0, K::Equals,
            K::MemoryPlus },
        "1/0=", "division by 0", "5", false },
    { "MemoryMinusToZeroShowsZeroAndClearEmpties", { K::Digit3, K::Equals, K::MemoryPlus, K::MemoryMinus },
        "3=", "3", "0", false },
    { "BackspaceOnAnEmptyLineDoesNothing", { K::Backspace, K::Digit7, K::Backspace, K::Backspace }, "", "",
        "", false },
};

INSTANTIATE_TEST_SUITE_P(Keys, CalcKeyRunTest, testing::ValuesIn(kKeyRuns),
    [](const testing::TestParamInfo<KeyRun>& info) { return std::string(info.param.name); });

TEST(CalcKeyRuns, OffAndHelpAreTheWindowsAndTheUnitSetsTheFactor)
{
    CalculatorLines lines;
    CalculatorKept kept;
    EvaluatorState evaluator;
    OpenCalculator(lines, evaluator);
    lines.Entry = "12";
    EXPECT_EQ(PressCalcKey(lines, kept, evaluator, K::Off).action, CalcAction::Close);
    EXPECT_EQ(PressCalcKey(lines, kept, evaluator, K::Help).action, CalcAction::Help);
    // Neither key touches the entry line; closing and opening the help are left to the caller
    // through the action.
    EXPECT_EQ(lines.Entry, "12");
    SetCalculatorUnit(lines, evaluator, true);
    EXPECT_EQ(evaluator.AngleFactor, kRadiansFactor);
    // Gives 1 only in radians; in degrees it would be the sine of about 1.57 degrees, roughly
    // 0.027.
    lines.Entry = "sin(pi/2)";
    PressCalcKey(lines, kept, evaluator, K::Equals);
    EXPECT_EQ(lines.Result, "1");
    // The stored value is set behind the display's back: M+ must add the last result, 1, to this 5
    // and then show the sum.
    kept.MemoryValue = 5;
    PressCalcKey(lines, kept, evaluator, K::MemoryPlus);
    EXPECT_EQ(lines.MemoryShown, "6");
    // A new opening: degrees, empty lines and display, the memory's value kept.
    OpenCalculator(lines, evaluator);
    EXPECT_FALSE(lines.Radians);
    EXPECT_EQ(evaluator.AngleFactor, kDegreesFactor);
    EXPECT_EQ(lines.MemoryShown, "");
    // The display and the stored value are separate, so an empty display doesn't mean an empty
    // memory: the next M+ would add to this 6.
    EXPECT_EQ(kept.MemoryValue, 6);
}

// ---- Symbols typed in place of keys ---------------------------------------------------------

TEST(TypedKeypadSymbols, EachStandsForWhatItsKeysAppend)
{
    const std::map<std::string, std::string> expected = {
        { "\xCF\x80", "pi" }, // π
        { "\xC3\x97", "*" }, // ×
        { "\xC3\xB7", "/" }, // ÷
        { "\xE2\x88\x9A", "sqrt" }, // √
        { "\xC2\xB2", "^2" }, // ²
        { "\xE2\x88\x92", "-" }, // − (U+2212)
    };
    // Comparing whole maps catches a symbol that is missing, added or changed, not just a wrong
    // replacement.
    std::map<std::string, std::string> table;
    for (const TypedKeypadSymbol& symbol : TypedKeypadSymbols()) {
        table[std::string(symbol.typed)] = TypedSymbolAppends(symbol);
    }
    EXPECT_EQ(table, expected);
    // Every caption of the keypad that is not plain ASCII can be typed.
    for (const CalcKeyDef& key : CalcKeys()) {
        const std::string caption = key.caption;
        bool ascii = true;
        for (const char c : caption) {
            // Where char is signed, the bytes of a UTF-8 symbol are negative and would pass as
            // ASCII without the cast.
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        }
        if (!ascii) {
            // Has to stop the test before the lookup below, because operator[] would insert an
            // empty entry for an unknown caption.
            ASSERT_TRUE(table.count(caption)) << key.objectName;
            EXPECT_EQ(table[caption], key.appends) << key.objectName;
        }
    }
}

TEST(TypedKeypadSymbols, ATypedLineEvaluatesAsTheSameKeysPressed)
{
    // A run of keys, and the same run typed with the symbols where a pupil writes them.
    const std::map<K, std::string> symbolOf = {
        { K::Pi, "\xCF\x80" },
        { K::Times, "\xC3\x97" },
        { K::Divide, "\xC3\xB7" },
        { K::Sqrt, "\xE2\x88\x9A" },
        { K::Minus, "\xE2\x88\x92" },
    };
    std::mt19937 random(314159);
    int values = 0;
    for (int run = 0; run < 500; ++run) {
        CalculatorLines lines;
        CalculatorKept kept;
        EvaluatorState evaluator;
        OpenCalculator(lines, evaluator);
        std::string typed;
        for (int step = std::uniform_int_distribution<int>(1, 14)(random); step > 0; --step) {
            const CalcKeyDef* key = FindCalcKey(RandomKey(random));
            // Keys that append nothing are skipped but still use up a step, so some lines are
            // shorter than drawn, or empty.
            if (!key->appends) {
                continue;
            }
            // Half of the power keys become two presses, "^" and "2", against the single typed
            // character ², which must expand to the same two.
            if (key->id == K::Power && std::uniform_int_distribution<int>(0, 1)(random) == 0) {
                // "^" then "2" typed as the squared sign.
                PressCalcKey(lines, kept, evaluator, K::Power);
                PressCalcKey(lines, kept, evaluator, K::Digit2);
                typed += "\xC2\xB2";
                continue;
            }
            PressCalcKey(lines, kept, evaluator, key->id);
            const auto symbol = symbolOf.find(key->id);
            // A key that has a symbol is typed with it two times in three and otherwise in its
            // plain spelling, so one line mixes both.
            typed += symbol != symbolOf.end() && std::uniform_int_distribution<int>(0, 2)(random) != 0
                ? symbol->second
                : std::string(key->appends);
        }
        const std::string replaced = ReplaceTypedKeypadSymbols(typed);
        // The texts are compared before "=" is pressed, since that key appends its sign to
        // lines.Entry and they would no longer match.
        ASSERT_EQ(replaced, lines.Entry) << typed;
        EvaluatorState direct;
        direct.AngleFactor = kDegreesFactor;
        PressCalcKey(lines, kept, evaluator, K::Equals);
        const EntryOutcome out = EvaluateEntryText(direct, replaced);
        values += out.HasValue();
        // A fault of the machine arithmetic leaves the (empty) result line as it was.
        EXPECT_EQ(lines.Result, out.kind == EntryOutcome::Kind::Fault ? "" : out.ResultLine) << typed;
    }
    // Guards against runs that give almost nothing but errors, where equal messages would show
    // little about the symbols.
    EXPECT_GT(values, 100);
}

TEST(TypedKeypadSymbols, EverythingElseIsLeftAsItIs)
{
    // Random bytes: ASCII, other Windows-1252 letters, and UTF-8 that only begins like a symbol
    // (the first bytes of √ and −, the lead byte of π alone).
    const std::vector<std::string> pieces = { "a", "7", "+", "(", "\xC3\xA8", "\xC3", "\xE2\x88",
        "\xE2\x88\x91", "\xCF", "\xCF\x81", "\xC2", "\xC2\xB3", "=", " ", "\xCE\xB1" };
    std::mt19937 random(99);
    for (int run = 0; run < 2000; ++run) {
        std::string text;
        // Zero pieces are allowed, so the empty text is tried too.
        for (int k = std::uniform_int_distribution<int>(0, 10)(random); k > 0; --k) {
            text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        }
        // A text in which joined pieces spell a symbol is passed over, because there a replacement
        // is right. It matters when the list grows: "\xC2" followed by a piece that begins with
        // "\xB2" would make ².
        bool holdsSymbol = false;
        for (const TypedKeypadSymbol& symbol : TypedKeypadSymbols()) {
            holdsSymbol = holdsSymbol || text.find(symbol.typed) != std::string::npos;
        }
        if (!holdsSymbol) {
            EXPECT_EQ(ReplaceTypedKeypadSymbols(text), text);
        }
    }
}

} // namespace
} // namespace quadrivia
