#include "classroom/explain_document.h"
#include "classroom/sentences.h"
#include "classroom/worked_solution.h"
#include "localisation/cp1252.h"
#include "localisation/text_tables.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace
{

using namespace quadrivia;

const TextTables& Tables()
{
    static const TextTables tables;
    return tables;
}

WorkedSolution Work(int pa, int pb, int pc, std::uint8_t language = English)
{
    return BuildWorkedSolution(InputFromPositions(pa, pb, pc), Tables(), language);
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
        EXPECT_EQ(TrinomialText(Work(c.pa, c.pb, c.pc)), c.expected) << c.pa << " " << c.pb << " " << c.pc;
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
        for (const std::uint8_t language : { Italian, English, French }) {
            const ExplainDocument doc = BuildExplanation(Work(c.pa, c.pb, c.pc, language), language);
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

// The explanation ends with the window's own lines, blanks evened out; for a constant, where
// the window leaves them empty, with the window's words for always and never.
TEST(BuildExplanation, EndsWithTheProgramsLines)
{
    const WorkedSolution w = Work(100, -200, -300, Italian);
    const ExplainDocument doc = BuildExplanation(w, Italian);
    ASSERT_EQ(doc.blocks.back().kind, Block::Kind::ProgramLines);
    EXPECT_EQ(doc.blocks.back().lines,
        (std::vector<std::string> { "ax\u00B2 + bx + c > 0 per x < -1.0000 ; x > 3.0000",
            "ax\u00B2 + bx + c < 0 per -1.0000 < x < 3.0000" }));

    const ExplainDocument constant = BuildExplanation(Work(0, 0, 300, French), French);
    EXPECT_EQ(constant.blocks.back().lines, (std::vector<std::string> { "3 > 0 toujour", "3 < 0 jamais" }));
}

// A gap left unfilled shows as "{name}"; a filled number never starts with a letter. The grid
// holds every case with both signs of each coefficient, in every language.
TEST(BuildExplanation, NoGapLeftUnfilled)
{
    const std::regex unfilled(R"(\{[A-Za-z])");
    const int steps[] = { -600, -200, -100, -1, 0, 1, 50, 100, 200, 600 };
    for (const std::uint8_t language : { Italian, English, French }) {
        for (const int pa : steps) {
            for (const int pb : steps) {
                for (const int pc : steps) {
                    const ExplainDocument doc = BuildExplanation(Work(pa, pb, pc, language), language);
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
