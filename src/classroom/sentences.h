#pragma once
// The classroom's sentences in Italian, English, French, Spanish, Portuguese and German, each
// looked up by its name, and the one routine that fills their "{name}" gaps. All text here is UTF-8; "$...$"
// marks mathematics in the sentences of a worked solution.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivia
{

enum class Sentence : std::uint8_t {
    // A worked solution.
    Title,
    HeadInequalities,
    HeadDiscriminant,
    HeadRoots,
    HeadGraph,
    HeadSigns,
    HeadSolutions,
    SecondDegree,
    FirstDegree,
    Constant,
    DiscriminantPositive,
    DiscriminantZero,
    DiscriminantNegative,
    WindowSeesTwoRoots, // Δ is exactly 0, the window's D a hair above zero
    WindowSeesNoRoots, // Δ is exactly 0, the window's D a hair below zero
    TwoRoots,
    DoubleRoot,
    NoRoots,
    FirstDegreeRoot,
    OpensUp,
    OpensDown,
    LineRising,
    LineFalling,
    LineAbove,
    LineBelow,
    LineOnAxis,
    SignsTwoRoots,
    SignsDoubleRoot,
    SignsNoRoots,
    SignsFirstDegree,
    SignsConstant,
    SignsZero,
    EveryX, // the sign table's one column when it has no root
    Holds,
    NeverHolds,
    SetOutside,
    SetBetween,
    SetAllExcept,
    SetEverywhere,
    SetAbove,
    SetBelow,
    SetOutsideClosed, // the sets of ≥ 0 and ≤ 0
    SetBetweenClosed,
    SetAboveClosed,
    SetBelowClosed,
    SetOnly, // a single point: x² − 2x + 1 ≤ 0
    IntervalOpen, // "(" or "]"
    IntervalClose, // ")" or "["
    IntervalSeparator, // ", " or " ; "
    ProgramWords,
    // A worksheet.
    SheetTitle,
    SheetName,
    SheetForm,
    SheetDate,
    SheetInstructions,
    SheetExercise, // "{n}" is the number
    SheetSolve, // "{gt}" and "{lt}" are the inequalities
    SheetAnswerKey,
    SheetAnswerTitle, // "{n}" is the number
    SheetPlotCaption,
    SheetPlotAlt, // "{y}" is the parabola's equation
    SheetLevelWord,
    SheetSeedWord,
    SheetEasy,
    SheetMixed,
    SheetHard,
    SheetVersion, // "{v}" is the version's letter
    SheetVersionWord, // the same word alone, which starts the foot of a sheet
    SheetQrLabel, // "{n}" is the exercise's number
    SheetQrNote,
};
inline constexpr std::size_t kSentenceCount = static_cast<std::size_t>(Sentence::SheetQrNote) + 1;

// A classroom language is one of the indices the program's start-up knows: Italian, English and
// French (the built-in columns of the text tables), and Spanish, Portuguese and German by the
// index that asks for their shipped language file (SpanishRequest..GermanRequest).

// The sentence in that language; any other index gets English, as the command-line tool's
// languages do.
const char* Say(Sentence sentence, std::uint8_t language);

using Values = std::map<std::string, std::string, std::less<>>;

// Fills every "{name}" of the pattern once, left to right: a filled value is never read again,
// so a value may hold braces. A name the map lacks would be a slip in the sentences and shows
// as itself, so a test reading the output finds it.
std::string Fill(std::string_view pattern, const Values& values);

} // namespace quadrivia
