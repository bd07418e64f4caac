// The worked solution's sentences in each language with the same gaps, English where a language
// has none, the language codes, and the filling of the gaps.
#include "classroom/sentences.h"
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

constexpr std::array<std::uint8_t, 6> kLanguages
    = { Italian, English, French, SpanishRequest, PortugueseRequest, GermanRequest };

// The "{name}" gaps of a sentence.
std::set<std::string> Gaps(const std::string& text)
{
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
        for (const std::uint8_t language : kLanguages) {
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
    EXPECT_STREQ(Say(Sentence::Title, Loaded), Say(Sentence::Title, English));
    EXPECT_STREQ(Say(Sentence::SheetHard, 200), Say(Sentence::SheetHard, English));
    EXPECT_EQ(LanguageCode(Loaded), "en");
}

TEST(LanguageCodes, EachCodeNamesItsLanguageAndBack)
{
    for (const std::uint8_t language : kLanguages) {
        EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
    }
    EXPECT_EQ(LanguageCode(Italian), "it");
    EXPECT_EQ(LanguageCode(English), "en");
    EXPECT_EQ(LanguageCode(French), "fr");
    EXPECT_EQ(LanguageCode(SpanishRequest), "es");
    EXPECT_EQ(LanguageCode(PortugueseRequest), "pt");
    EXPECT_EQ(LanguageCode(GermanRequest), "de");
}

// A language without built-in window words must quote them from the loaded column: a worked
// solution made from its own index would read past the tables' four columns.
TEST(LanguageCodes, WindowWordsOfTheShippedLanguagesComeFromTheLoadedColumn)
{
    for (const std::uint8_t language : { Italian, English, French }) {
        EXPECT_TRUE(HasBuiltInWindowWords(language));
        EXPECT_EQ(WindowWordsColumn(language), language);
    }
    for (const std::uint8_t language : { SpanishRequest, PortugueseRequest, GermanRequest }) {
        EXPECT_FALSE(HasBuiltInWindowWords(language));
        EXPECT_EQ(WindowWordsColumn(language), Loaded);
    }
}

TEST(LanguageCodes, OnlyTheExactCodesAreLanguages)
{
    for (const char* code :
        { "", "IT", "It", "it ", " it", "itx", "i", "DE", "nl", "en_GB", "fr-FR", "es_ES", "pt-BR", "deu" }) {
        EXPECT_EQ(LanguageFromCode(code), std::nullopt) << "'" << code << "'";
    }
}

struct FillCase {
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
