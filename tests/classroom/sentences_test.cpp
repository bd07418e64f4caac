// The worked solution's sentences in each language with the same gaps, English where a language
// has none, the language codes, and the filling of the gaps.
#include "classroom/sentences.h"
#include "localisation/languages.h"
#include "localisation/locale_table.h"
#include "localisation/text_tables.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>

namespace
{

using namespace quadrivia;

constexpr std::array<std::uint8_t, 6> kSentenceLanguages
    = { Italian, English, French, SpanishRequest, PortugueseRequest, GermanRequest };

// The "{name}" gaps of a sentence.
std::set<std::string> Gaps(const std::string& text)
{
    // Being a set, this ignores order and repeats, so a translation may move a gap or use it
    // twice.
    std::set<std::string> gaps;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close != std::string::npos) {
            gaps.insert(text.substr(open, close - open + 1));
        }
    }
    return gaps;
}

// A translation that names a gap differently from the others leaves it unfilled in that
// language only, and an odd "$" turns the rest of a paragraph into mathematics.
TEST(Sentences, EveryLanguageSaysEverySentenceWithTheSameGaps)
{
    for (std::size_t k = 0; k < kSentenceCount; ++k) {
        const auto sentence = static_cast<Sentence>(k);
        const std::string italian = Say(sentence, Italian);
        for (const std::uint8_t language : kSentenceLanguages) {
            const std::string text = Say(sentence, language);
            SCOPED_TRACE("sentence " + std::to_string(k) + " in language " + std::to_string(language));
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(Gaps(text), Gaps(italian));
            EXPECT_EQ(std::count(text.begin(), text.end(), '$') % 2, 0) << text;
        }
    }
}

TEST(Sentences, ALanguageWithoutSentencesGetsEnglish)
{
    // Say gives C strings, so the comparison must be of characters, not of addresses.
    EXPECT_STREQ(Say(Sentence::Title, Loaded), Say(Sentence::Title, English));
    EXPECT_STREQ(Say(Sentence::SheetHard, 200), Say(Sentence::SheetHard, English));
    EXPECT_EQ(LanguageCode(Loaded), "en");
}

// A language added to the table of languages without its own column of sentences would get the
// English ones without a word of warning: every language but English must say something its own way.
TEST(Sentences, EveryLanguageOfTheTableHasItsOwnSentences)
{
    for (const Language& language : LanguageTable()) {
        if (language.index == English) {
            continue;
        }
        std::size_t own = 0;
        for (std::size_t k = 0; k < kSentenceCount; ++k) {
            const auto sentence = static_cast<Sentence>(k);
            own += std::string(Say(sentence, language.index)) != Say(sentence, English) ? 1 : 0;
        }
        EXPECT_GT(own, kSentenceCount / 2) << language.code;
    }
}

struct FillCase {
    // Becomes the last part of the test's name, so it must be unique and free of blanks and
    // punctuation.
    const char* name;
    const char* pattern;
    Values values;
    const char* expected;
};

class FillTable : public testing::TestWithParam<FillCase>
{
};

TEST_P(FillTable, FillsEachGapOnce)
{
    const FillCase& c = GetParam();
    EXPECT_EQ(Fill(c.pattern, c.values), c.expected);
}

const FillCase kFillCases[] = {
    { "NoGaps", "plain text", {}, "plain text" },
    { "OneGap", "Exercise {n}", { { "n", "7" } }, "Exercise 7" },
    { "SameGapTwice", "{n} and {n}", { { "n", "x" } }, "x and x" },
    { "AdjacentGaps", "{a}{b}", { { "a", "1" }, { "b", "2" } }, "12" },
    { "EmptyValue", "[{a}]", { { "a", "" } }, "[]" },
    // A value is not read again: a set written "ℝ \ {x}" keeps its braces.
    { "ValueWithBracesStays", "{set}!", { { "set", "R \\ {n}" }, { "n", "5" } }, "R \\ {n}!" },
    { "UnknownNameShowsItself", "a {missing} b", { { "n", "5" } }, "a {missing} b" },
    { "UnclosedBraceKept", "a {n", { { "n", "5" } }, "a {n" },
    { "CloseWithoutOpenKept", "a } {n}", { { "n", "5" } }, "a } 5" },
    { "MultibyteAround", "Δ = {D}.", { { "D", "16.0000" } }, "Δ = 16.0000." },
};

INSTANTIATE_TEST_SUITE_P(Cases, FillTable, testing::ValuesIn(kFillCases),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

} // namespace
