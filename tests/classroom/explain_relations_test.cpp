// The worked solution of all four relations: the document's sets, read back from their interval
// notation in each language, are the exact sets with open and closed ends; and asking for the
// four leaves every other part of the document as it is.
#include "classroom/explain_document.h"
#include "classroom/sentences.h"
#include "classroom/worked_solution.h"
#include "classroom/worksheet_exercises.h"
#include "localisation/text_tables.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// A namespace of its own: these sources share one compile unit with the other classroom tests.
namespace relations
{

using namespace quadrivia;

constexpr std::uint8_t kLanguages[]
    = { Italian, English, French, SpanishRequest, PortugueseRequest, GermanRequest };

WorkedSolution Build(int A, int B, int C)
{
    // The window's words do not matter here: only the worked solution's own sentences are read.
    static const TextTables tables;
    return BuildWorkedSolution(InputFromPositions(A, B, C), tables, English);
}

std::string Text(const Block& block)
{
    std::string text;
    for (const Span& span : block.spans) {
        text += span.text;
    }
    return text;
}

// An interval as the test writes it whatever the language: "[a,b)" with "-inf"/"+inf".
struct Piece {
    bool closedFrom;
    std::string from;
    std::string to;
    bool closedTo;
    std::string Show() const
    {
        return std::string(closedFrom ? "[" : "(") + from + "," + to + (closedTo ? "]" : ")");
    }
};

std::string Show(const std::vector<Piece>& pieces)
{
    std::string text;
    for (const Piece& piece : pieces) {
        text += piece.Show();
    }
    return text.empty() ? "empty" : text;
}

// The set a "holds" sentence ends with, read from its notation after the last "x ∈ ": "ℝ",
// "ℝ \ {x}", "{x}", or intervals joined by " ∪ ", each opened and closed by the language's
// brackets ("(" ")" or "]" "[" when open, "[" "]" when closed); "∅" for a sentence that says so.
std::vector<Piece> ReadSet(const std::string& sentence, std::uint8_t language)
{
    if (sentence.ends_with(" \u2205.")) {
        return {};
    }
    const std::string marker = "x \u2208 ";
    const std::size_t at = sentence.rfind(marker);
    EXPECT_NE(at, std::string::npos) << sentence;
    EXPECT_TRUE(sentence.ends_with(".")) << sentence;
    const std::string notation
        = sentence.substr(at + marker.size(), sentence.size() - at - marker.size() - 1);
    if (notation == "\u211D") {
        return { { false, "-inf", "+inf", false } };
    }
    if (notation.starts_with("\u211D \\ {")) {
        const std::string x = notation.substr(std::string("\u211D \\ {").size());
        return { { false, "-inf", x.substr(0, x.size() - 1), false },
            { false, x.substr(0, x.size() - 1), "+inf", false } };
    }
    if (notation.starts_with("{")) {
        const std::string x = notation.substr(1, notation.size() - 2);
        return { { true, x, x, true } };
    }
    const std::string separator = Say(Sentence::IntervalSeparator, language);
    const std::string open = Say(Sentence::IntervalOpen, language);
    const std::string close = Say(Sentence::IntervalClose, language);
    std::vector<Piece> pieces;
    std::size_t start = 0;
    while (start <= notation.size()) {
        std::size_t end = notation.find(" \u222A ", start);
        end = end == std::string::npos ? notation.size() : end;
        const std::string piece = notation.substr(start, end - start);
        const std::size_t middle = piece.find(separator);
        EXPECT_NE(middle, std::string::npos) << sentence;
        const std::string left = piece.substr(0, 1);
        const std::string right = piece.substr(piece.size() - 1);
        EXPECT_TRUE(left == "[" || left == open) << sentence;
        EXPECT_TRUE(right == "]" || right == close) << sentence;
        std::string from = piece.substr(1, middle - 1);
        std::string to
            = piece.substr(middle + separator.size(), piece.size() - 1 - middle - separator.size());
        from = from == "\u2212\u221E" ? "-inf" : from;
        to = to == "+\u221E" ? "+inf" : to;
        // "]" opens an open interval in French and German: on the left only "[" is closed.
        pieces.push_back({ left == "[", from, to, right == "]" });
        start = end + std::string(" \u222A ").size();
    }
    return pieces;
}

// The exact set of a relation in the same form, its ends written as the worked solution writes
// its roots.
std::vector<Piece> ExpectedSet(const WorkedSolution& w, Relation relation)
{
    const std::vector<std::string> texts = RootTexts(w);
    const auto text = [&](const std::optional<ExactNumber>& at, const char* infinite) {
        if (!at) {
            return std::string(infinite);
        }
        for (std::size_t k = 0; k < w.exact.roots.size(); ++k) {
            if (w.exact.roots[k] == *at) {
                return texts.at(k);
            }
        }
        ADD_FAILURE() << "an end that is no root";
        return std::string();
    };
    std::vector<Piece> pieces;
    for (const ExactInterval& piece : SolutionIntervals(w.exact, relation)) {
        pieces.push_back(
            { piece.from.closed, text(piece.from.at, "-inf"), text(piece.to.at, "+inf"), piece.to.closed });
    }
    return pieces;
}

// Triples of every case: random ones, perfect squares among them, first degree and constants.
std::vector<std::array<int, 3>> Triples()
{
    SeededGenerator rng(3434);
    const auto position = [&] { return static_cast<int>(rng.below(1201)) - 600; };
    std::vector<std::array<int, 3>> triples;
    while (triples.size() < 3000) {
        const int A = rng.below(6) == 0 ? 0 : position();
        const int B = rng.below(6) == 0 ? 0 : position();
        int C = position();
        if (A != 0 && rng.below(3) == 0 && (B * B) % (4 * A) == 0) {
            C = B * B / (4 * A);
        }
        if (C >= kMinPosition && C <= kMaxPosition) {
            triples.push_back({ A, B, C });
        }
    }
    return triples;
}

TEST(ExplainAllRelations, EachSetReadsAsTheExactSetInEveryLanguage)
{
    const ExplainOptions all { .allRelations = true };
    for (const auto& [A, B, C] : Triples()) {
        const WorkedSolution w = Build(A, B, C);
        const std::string trinomial = TrinomialText(w);
        for (const std::uint8_t language : kLanguages) {
            const std::string where = std::to_string(A) + " " + std::to_string(B) + " " + std::to_string(C)
                + ", language " + std::to_string(language);
            const ExplainDocument doc = BuildExplanation(w, language, all);
            std::vector<std::string> holds;
            for (const Block& block : doc.blocks) {
                const std::string text = Text(block);
                if (block.kind == Block::Kind::Paragraph && text.starts_with(trinomial + " ")) {
                    holds.push_back(text);
                }
            }
            ASSERT_EQ(holds.size(), 4u) << where;
            const Relation order[]
                = { Relation::Greater, Relation::GreaterOrEqual, Relation::Less, Relation::LessOrEqual };
            for (std::size_t k = 0; k < 4; ++k) {
                const std::string symbol(RelationSymbol(order[k]));
                ASSERT_TRUE(holds[k].starts_with(trinomial + " " + symbol + " 0 "))
                    << where << ": " << holds[k];
                ASSERT_EQ(Show(ReadSet(holds[k], language)), Show(ExpectedSet(w, order[k])))
                    << where << ": " << holds[k];
            }
        }
    }
}

// Asking for the four relations adds their two sentences and lists them in the first sentence;
// every other block is the default document's.
TEST(ExplainAllRelations, TheRestOfTheDocumentStaysAsItIs)
{
    const ExplainOptions all { .allRelations = true };
    for (const auto& [A, B, C] : Triples()) {
        const WorkedSolution w = Build(A, B, C);
        for (const std::uint8_t language : kLanguages) {
            const std::string where = std::to_string(A) + " " + std::to_string(B) + " " + std::to_string(C)
                + ", language " + std::to_string(language);
            const ExplainDocument strict = BuildExplanation(w, language);
            const ExplainDocument four = BuildExplanation(w, language, all);
            ASSERT_EQ(four.blocks.size(), strict.blocks.size() + 2) << where;
            const std::string trinomial = TrinomialText(w);
            std::vector<std::string> left;
            std::vector<std::string> right;
            for (const Block& block : strict.blocks) {
                left.push_back(Text(block));
            }
            for (const Block& block : four.blocks) {
                const std::string text = Text(block);
                if (!text.starts_with(trinomial + " \u2265 0 ")
                    && !text.starts_with(trinomial + " \u2264 0 ")) {
                    right.push_back(text);
                }
            }
            ASSERT_EQ(right.size(), left.size()) << where;
            // The first paragraph names the four inequalities; nothing else differs.
            ASSERT_NE(right[1].find(trinomial + " \u2265 0"), std::string::npos) << where << ": " << right[1];
            ASSERT_NE(right[1].find(trinomial + " \u2264 0"), std::string::npos) << where << ": " << right[1];
            right[1] = left[1];
            ASSERT_EQ(right, left) << where;
        }
    }
}

} // namespace relations
} // namespace
