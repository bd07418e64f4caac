// The worked solution as a document: the trinomial as a teacher writes it, the steps of each
// case, the program's own lines at its end, and every gap filled in each language.
#include "classroom/explain_document.h"
#include "classroom/sentences.h"
#include "classroom/worked_solution.h"
#include "localisation/cp1252.h"
#include "localisation/languages.h"
#include "localisation/locale_table.h"
#include "localisation/localisation_state.h"
#include "localisation/startup.h"
#include "localisation/text_tables.h"
#include "source_dir.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace
{

using namespace quadrivia;

constexpr std::uint8_t kEveryLanguage[]
    = { Italian, English, French, SpanishRequest, PortugueseRequest, GermanRequest };

// The tables a classroom language quotes the window from: the built-in ones, or with the
// language file we ship for it loaded, as the command-line tool loads it.
const TextTables& TablesFor(std::uint8_t language)
{
    static std::map<std::uint8_t, TextTables> loaded;
    if (HasBuiltInWindowWords(language)) {
        static const TextTables builtIn;
        return builtIn;
    }
    auto found = loaded.find(language);
    if (found == loaded.end()) {
        LocalisationState state;
        state.LanguageIndex = language;
        const LanguageFileOutcome outcome
            = StartupLanguageLoad(state, quadrivia::TestSourceDir() + "/lang", DiskFiles());
        EXPECT_TRUE(outcome.accepted()) << outcome.reason();
        found = loaded.emplace(language, state.tables).first;
    }
    return found->second;
}

WorkedSolution Worked(int pa, int pb, int pc, std::uint8_t language = English)
{
    return BuildWorkedSolution(
        InputFromPositions(pa, pb, pc), TablesFor(language), WindowWordsColumn(language));
}

const Block* FindBlock(const ExplainDocument& doc, Block::Kind kind)
{
    for (const Block& block : doc.blocks) {
        if (block.kind == kind) {
            return &block;
        }
    }
    return nullptr;
}

std::string Joined(const std::vector<Span>& spans)
{
    std::string text;
    for (const Span& span : spans) {
        text += span.math ? "$" + span.text + "$" : span.text;
    }
    return text;
}

TEST(TrinomialText, AsATeacherWritesIt)
{
    struct Case {
        int pa, pb, pc;
        const char* expected;
    };
    const Case cases[] = {
        { 100, -200, -300, "x\u00B2 \u2212 2x \u2212 3" },
        { -50, 0, 300, "\u22120.5x\u00B2 + 3" },
        { -100, 100, 0, "\u2212x\u00B2 + x" },
        { 0, -200, 300, "\u22122x + 3" },
        { 0, 100, -1, "x \u2212 0.01" },
        { 0, 0, 300, "3" },
        { 0, 0, -600, "\u22126" },
        { 0, 0, 0, "0" },
        { 125, 0, 0, "1.25x\u00B2" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrinomialText(Worked(c.pa, c.pb, c.pc)), c.expected) << c.pa << " " << c.pb << " " << c.pc;
    }
}

TEST(EvenBlanks, RunsMadeSingleEndsTrimmed)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        { "", "" }, { "   ", "" }, { "x", "x" },
        { "  ax > 0    per    x < -1.0000 ;  x > 3.0000  ", "ax > 0 per x < -1.0000 ; x > 3.0000" },
        { "a b", "a b" },
        { "\ta  b\t", "\ta b\t" }, // only blanks: the window's lines hold no other white space
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvenBlanks(c.text), c.expected) << "[" << c.text << "]";
    }
}

// Which steps a case shows: no discriminant without a second degree, no roots for a constant.
TEST(BuildExplanation, StepsOfEachCase)
{
    struct Case {
        const char* name;
        int pa, pb, pc;
        std::vector<Sentence> headings;
    };
    const std::vector<Sentence> all = { Sentence::HeadInequalities, Sentence::HeadDiscriminant,
        Sentence::HeadRoots, Sentence::HeadGraph, Sentence::HeadSigns, Sentence::HeadSolutions };
    const std::vector<Sentence> firstDegree = { Sentence::HeadInequalities, Sentence::HeadRoots,
        Sentence::HeadGraph, Sentence::HeadSigns, Sentence::HeadSolutions };
    const std::vector<Sentence> constant
        = { Sentence::HeadInequalities, Sentence::HeadGraph, Sentence::HeadSigns, Sentence::HeadSolutions };
    const Case cases[] = {
        { "two roots", 100, -200, -300, all },
        { "double root", 100, -200, 100, all },
        { "no roots", 50, 200, 300, all },
        { "first degree", 0, -200, 300, firstDegree },
        { "constant", 0, 0, 300, constant },
        { "zero", 0, 0, 0, constant },
    };
    for (const Case& c : cases) {
        for (const std::uint8_t language : kEveryLanguage) {
            const ExplainDocument doc = BuildExplanation(Worked(c.pa, c.pb, c.pc, language), language);
            std::vector<std::string> headings;
            std::vector<std::string> expected;
            for (const Block& block : doc.blocks) {
                if (block.kind == Block::Kind::Heading) {
                    headings.push_back(Joined(block.spans));
                }
            }
            for (const Sentence heading : c.headings) {
                expected.push_back(Say(heading, language));
            }
            EXPECT_EQ(headings, expected) << c.name << ", language " << int(language);
            EXPECT_EQ(doc.lang, LanguageCode(language));
            EXPECT_EQ(doc.title, Say(Sentence::Title, language));
        }
    }
}

// The explanation ends with the window's own lines, blanks evened out.
TEST(BuildExplanation, EndsWithTheProgramsLines)
{
    const WorkedSolution w = Worked(100, -200, -300, Italian);
    const ExplainDocument doc = BuildExplanation(w, Italian);
    ASSERT_EQ(doc.blocks.back().kind, Block::Kind::ProgramLines);
    EXPECT_EQ(doc.blocks.back().lines,
        (std::vector<std::string> { "ax\u00B2 + bx + c > 0 per x < -1.0000 ; x > 3.0000",
            "ax\u00B2 + bx + c < 0 per -1.0000 < x < 3.0000" }));
}

// For a = b = 0 the window shows no solution lines, so nothing is quoted as the program's words:
// neither the lines nor the sentence that would announce them. (A French sheet once printed
// "-4 < 0 toujour" here, a spelling the window never shows in that place.)
TEST(BuildExplanation, AConstantQuotesNoProgramWords)
{
    for (const int pc : { 300, -400, 0, 1, -600 }) {
        for (const std::uint8_t language : kEveryLanguage) {
            const ExplainDocument doc = BuildExplanation(Worked(0, 0, pc, language), language);
            SCOPED_TRACE("c " + std::to_string(pc) + ", language " + std::to_string(language));
            EXPECT_EQ(FindBlock(doc, Block::Kind::ProgramLines), nullptr);
            for (const Block& block : doc.blocks) {
                EXPECT_EQ(Joined(block.spans).find(Say(Sentence::ProgramWords, language)), std::string::npos);
            }
            // The solution sets are still worked out in the document's own sentences.
            ASSERT_FALSE(doc.blocks.empty());
            EXPECT_EQ(doc.blocks.back().kind, Block::Kind::Paragraph);
        }
    }
    // Every other case still quotes them, announced.
    for (const std::uint8_t language : kEveryLanguage) {
        const ExplainDocument doc = BuildExplanation(Worked(0, -200, 300, language), language);
        ASSERT_NE(FindBlock(doc, Block::Kind::ProgramLines), nullptr);
        EXPECT_EQ(Joined(doc.blocks[doc.blocks.size() - 2].spans), Say(Sentence::ProgramWords, language));
    }
}

// Spanish, Portuguese and German quote the window's words from the language file we ship, word
// for word as the window shows them with that file loaded, and write intervals as their schools
// do.
TEST(BuildExplanation, ShippedLanguagesQuoteTheirFileAndWriteTheirIntervals)
{
    struct Case {
        std::uint8_t language;
        int pa, pb, pc;
        std::vector<std::string> lines;
        const char* interval; // the set of ax² + bx + c < 0
    };
    const Case cases[] = {
        { SpanishRequest, 100, -200, -300,
            { "ax\u00B2 + bx + c > 0 para x < -1.0000 ; x > 3.0000",
                "ax\u00B2 + bx + c < 0 para -1.0000 < x < 3.0000" },
            "x \u2208 (-1.0000, 3.0000)" },
        { PortugueseRequest, -100, 200, 300,
            { "ax\u00B2 + bx + c > 0 para -1.0000 < x < 3.0000",
                "ax\u00B2 + bx + c < 0 para x < -1.0000 ; x > 3.0000" },
            "x \u2208 (\u2212\u221E, -1.0000) \u222A (3.0000, +\u221E)" },
        { GermanRequest, 100, -200, -300,
            { "ax\u00B2 + bx + c > 0 f\u00FCr x < -1.0000 ; x > 3.0000",
                "ax\u00B2 + bx + c < 0 f\u00FCr -1.0000 < x < 3.0000" },
            "x \u2208 ]-1.0000; 3.0000[" },
        { GermanRequest, 100, 0, 100, { "ax\u00B2 + bx + c > 0 immer", "ax\u00B2 + bx + c < 0 nie" },
            "\u2205" },
        { SpanishRequest, -100, 200, -100,
            { "ax\u00B2 + bx + c > 0 nunca", "ax\u00B2 + bx + c < 0 para x <> 1.0000" },
            "x \u2208 \u211D \\ {1.0000}" },
        { PortugueseRequest, 0, 200, -300, { "bx + c > 0 para x > 1.5000", "bx + c < 0 para x < 1.5000" },
            "x \u2208 (\u2212\u221E, 1.5000)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LanguageCode(c.language)) + " " + std::to_string(c.pa) + " "
            + std::to_string(c.pb) + " " + std::to_string(c.pc));
        const ExplainDocument doc = BuildExplanation(Worked(c.pa, c.pb, c.pc, c.language), c.language);
        EXPECT_EQ(doc.lang, LanguageCode(c.language));
        const Block* lines = FindBlock(doc, Block::Kind::ProgramLines);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->lines, c.lines);
        const std::string less = Joined(doc.blocks[doc.blocks.size() - 3].spans);
        EXPECT_NE(less.find(c.interval), std::string::npos) << less;
    }
}

// A gap left unfilled shows as "{name}"; a filled number never starts with a letter. The grid
// holds every case with both signs of each coefficient, in every language.
TEST(BuildExplanation, NoGapLeftUnfilled)
{
    const std::regex unfilled(R"(\{[A-Za-z])");
    const int steps[] = { -600, -200, -100, -1, 0, 1, 50, 100, 200, 600 };
    for (const std::uint8_t language : kEveryLanguage) {
        for (const int pa : steps) {
            for (const int pb : steps) {
                for (const int pc : steps) {
                    const ExplainDocument doc = BuildExplanation(Worked(pa, pb, pc, language), language);
                    for (const Block& block : doc.blocks) {
                        const std::string text = Joined(block.spans);
                        ASSERT_FALSE(std::regex_search(text, unfilled))
                            << pa << " " << pb << " " << pc << ": " << text;
                    }
                }
            }
        }
    }
}

} // namespace
