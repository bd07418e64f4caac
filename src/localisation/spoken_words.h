#pragma once
// The words a screen reader says for our controls and signs where what is shown would be voiced
// badly or not at all: the calculator's lines, memory and unit keys, its picture keys, and the
// spoken forms of x², Δ and "<>" in the solution texts. Italian, English and French are built in;
// a loaded language takes them from its help book ("#word spoken-result Resultado"), and a word
// the book lacks, leaves blank or cannot write in Windows-1252 stays English, the rule of the
// help viewer's own words: nothing a screen reader reads is ever empty.
#include "localisation/words.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivia
{

enum class SpokenWord : std::size_t {
    Expression, // the calculator's entry line
    Result, // its result line
    Memory, // its memory display
    Degrees, // the degrees key
    Radians, // the radians key
    Backspace, // the key that takes back the last character
    SquareRoot, // the square-root key
    XSquared, // "x²" in a solution text
    Squared, // any other "²"
    Delta, // the discriminant's "Δ"
    NotEqual, // the "<>" of "x <> 1.0000"
    Plot, // the plot, before its description is known
    PlayCurve, // the button that plays the curve as sound
    NoSound, // said when there is no audio output to play it on
};
inline constexpr std::size_t kSpokenWordRows = 14;
inline constexpr std::size_t kSpokenWordCapacity = 60;
static_assert(static_cast<std::size_t>(SpokenWord::NoSound) + 1 == kSpokenWordRows);

const WordSource<SpokenWord, kSpokenWordRows>& SpokenWordSource();

// The name of a word in a help book's "#word" line ("spoken-result", ...); the key of a name,
// none for a name that is no spoken word.
const char* SpokenWordName(SpokenWord key);
std::optional<SpokenWord> SpokenWordNamed(std::string_view name);

class SpokenWords
{
public:
    SpokenWords();

    // `bookWords`: name -> UTF-8 text, as a help book gives them. Replaces the loaded column.
    void storeLoaded(const std::map<std::string, std::string>& bookWords);

    // Windows-1252 bytes; `language` must be 0..3.
    const std::string& get(SpokenWord key, std::uint8_t language) const { return m_table.get(key, language); }

private:
    WordTable<SpokenWord, kSpokenWordRows> m_table;
};

} // namespace quadrivia
