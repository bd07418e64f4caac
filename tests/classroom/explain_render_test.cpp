// The worked solution written out as plain text, Markdown and HTML: escaping, wrapping and headings.
#include "classroom/explain_document.h"
#include "classroom/explain_render.h"
#include "classroom/worked_solution.h"
#include "localisation/languages.h"
#include "localisation/text_tables.h"
#include "solver/solution_texts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace quadrivia;

// Takes the spans by value and moves them into the block, so a caller may pass a braced list or a
// vector it goes on using.
Block Paragraph(std::vector<Span> spans)
{
    Block block;
    block.kind = Block::Kind::Paragraph;
    block.spans = std::move(spans);
    return block;
}

// Splits at each newline and drops it: a blank line comes back as an empty string, while a newline
// at the very end adds no further entry.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Counts code points by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. "Tître" is
// six bytes but five columns, because the second byte of "î" is not counted.
std::size_t Columns(const std::string& utf8)
{
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

TEST(HtmlEscape, EveryCharacterThatMeansMarkup)
{
    EXPECT_EQ(HtmlEscape(R"(<a href="x">Tom & 'Jerry'</a>)"),
        "&lt;a href=&quot;x&quot;&gt;Tom &amp; &#39;Jerry&#39;&lt;/a&gt;");
    // Superscripts, the true minus and relation signs are multi-byte UTF-8 and must pass through
    // unchanged, not as numeric entities.
    EXPECT_EQ(HtmlEscape("x\u00B2 \u2212 2x \u2265 0"), "x\u00B2 \u2212 2x \u2265 0");
    // Escaping is not idempotent: an ampersand that already begins an entity is escaped again, so
    // text has to go through exactly once.
    EXPECT_EQ(HtmlEscape("&amp;"), "&amp;amp;");
}

// Lines of at most 78 characters (not bytes), broken between words, never inside mathematics.
TEST(RenderText, WrapsProseAndKeepsMathematicsWhole)
{
    // 46 characters with blanks inside, so wrapping that broke at any blank could cut it. After
    // the 50 characters of prose before it, it cannot fit on the same 78-column line, which forces
    // breaks around every formula.
    const std::string math
        = "x = (\u2212b \u00B1 \u221A\u0394) / (2a) = (\u2212(-2) \u00B1 \u221A16) / (2 \u00B7 1)";
    ExplainDocument doc;
    doc.title = "T\u00EEtre";
    std::vector<Span> spans;
    for (int k = 0; k < 6; ++k) {
        spans.push_back(Span { false, " the rule gives at once, as written on the board, " });
        spans.push_back(Span { true, math });
    }
    doc.blocks.push_back(Paragraph(spans));
    const std::vector<std::string> lines = Lines(RenderText(doc));
    // Fatal on purpose: the title and its underline are read by index just below.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "T\u00EEtre");
    EXPECT_EQ(lines[1], "=====") << "underlined by characters, not bytes";
    int wholeFormulas = 0;
    for (std::size_t k = 2; k < lines.size(); ++k) {
        EXPECT_LE(Columns(lines[k]), 78u) << lines[k];
        // The prose spans begin and end with a blank, so a break beside a formula must swallow
        // that blank, not leave it at either edge of a line.
        EXPECT_NE(lines[k].front(), ' ') << lines[k];
        EXPECT_NE(lines[k].back(), ' ') << lines[k];
        // The search stays within one line, so a formula split over two lines is not found and the
        // total falls short of six.
        for (std::size_t at = lines[k].find(math); at != std::string::npos;
             at = lines[k].find(math, at + 1)) {
            ++wholeFormulas;
        }
    }
    EXPECT_EQ(wholeFormulas, 6);
}

// Compares the whole output, so blank lines between blocks and the final newline are part of what
// is fixed. Punctuation in prose gets a backslash, but inside a code span a backslash would show
// literally, so mathematics stays raw.
TEST(RenderMarkdown, ProseEscapedMathematicsInCodeSpans)
{
    ExplainDocument doc;
    doc.title = "Title (1)";
    doc.blocks.push_back(Paragraph({ Span { false, "a * b_c [d] " }, Span { true, "x * y < 0" } }));
    Block table;
    table.kind = Block::Kind::SignTable;
    // The abscissas become the header row and the signs the row under it. The first cell of each
    // is the row's label, which is why the first column keeps the default alignment and the others
    // are centred.
    table.abscissas = { "x", "x < 1", "x = 1" };
    table.signs = { "x \u2212 1", "\u2212", "0" };
    doc.blocks.push_back(table);
    EXPECT_EQ(RenderMarkdown(doc),
        "# Title \\(1\\)\n"
        "\na \\* b\\_c \\[d\\] `x * y < 0`\n"
        "\n| `x` | `x < 1` | `x = 1` |\n| --- | :---: | :---: |\n| `x \u2212 1` | `\u2212` | `0` |\n");
}

// The title takes the requested level and a step heading the one below it. The title's level is
// held between 1 and 5 so that the step still has a level in HTML: 0 gives h1 and h2, 9 gives h5
// and h6.
TEST(RenderHtmlSection, HeadingLevelsStayWithinHtmls)
{
    ExplainDocument doc;
    doc.lang = "fr";
    doc.title = "A & B";
    Block heading;
    heading.kind = Block::Kind::Heading;
    heading.spans = { Span { false, "Step" } };
    doc.blocks.push_back(heading);
    struct Case {
        int level;
        const char* title;
        const char* step;
    };
    for (const Case& c : { Case { 3, "<h3>A &amp; B</h3>", "<h4>Step</h4>" }, Case { 0, "<h1>", "<h2>" },
             Case { 9, "<h5>", "<h6>" } }) {
        const std::string html = RenderHtmlSection(doc, c.level);
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the section tag opens the output.
        EXPECT_EQ(html.rfind("<section class=\"explain\" lang=\"fr\">\n", 0), 0u) << html;
        EXPECT_NE(html.find(c.title), std::string::npos) << html;
        EXPECT_NE(html.find(c.step), std::string::npos) << html;
    }
    // The optional third argument supplies the title heading's text and is escaped like any other
    // text.
    EXPECT_NE(
        RenderHtmlSection(doc, 2, "Exercise <1>").find("<h2>Exercise &lt;1&gt;</h2>"), std::string::npos);
}

// The formula of the one paragraph of a document as its HTML writes it, between <math> and </math>.
std::string MathOf(const std::string& formula)
{
    ExplainDocument doc;
    doc.blocks.push_back(Paragraph({ Span { true, formula } }));
    const std::string html = RenderHtmlSection(doc, 1);
    const std::size_t from = html.find("<span class=\"m\"><math>");
    const std::size_t to = html.find("</math></span>");
    // Returning the whole HTML makes the caller's comparison fail with the output in its message,
    // where a substring taken from a missing position would throw or mislead.
    if (from == std::string::npos || to == std::string::npos) {
        return "no formula in " + html;
    }
    // 22 is the length of the opening span and math tags together, 16 + 6; it must change if
    // either tag does.
    return html.substr(from + 22, to - from - 22);
}

TEST(RenderHtmlSection, FormulasAsMathMl)
{
    // The invisible times sign, put between factors written side by side: "4ac" needs two of them,
    // "2x" one.
    const std::string times = "<mo>\u2062</mo>";
    struct Case {
        const char* formula;
        std::string mathml;
    };
    // Each formula is compared with its exact markup. Among them, a root takes the whole of
    // "16.25", a power takes the bracketed group before it, and an opening bracket that is never
    // closed still gives a complete mrow without inventing the closing one.
    const Case cases[] = {
        { "x\u00B2 \u2212 2x",
            "<msup><mi>x</mi><mn>2</mn></msup><mo>\u2212</mo><mn>2</mn>" + times + "<mi>x</mi>" },
        { "\u221A\u0394 = 4.0000", "<msqrt><mi>\u0394</mi></msqrt><mo>=</mo><mn>4.0000</mn>" },
        { "\u2212b \u00B1 \u221A16.25",
            "<mo>\u2212</mo><mi>b</mi><mo>\u00B1</mo><msqrt><mn>16.25</mn></msqrt>" },
        { "(-2)\u00B2 \u2212 4ac",
            "<msup><mrow><mo>(</mo><mn>-2</mn><mo>)</mo></mrow><mn>2</mn></msup><mo>\u2212</mo><mn>4</mn>"
                + times + "<mi>a</mi>" + times + "<mi>c</mi>" },
        { "x\u2081 < x\u2082",
            "<msub><mi>x</mi><mn>1</mn></msub><mo>&lt;</mo><msub><mi>x</mi><mn>2</mn></msub>" },
        // An interval closed on one side and open on the other is one group all the same.
        { "x \u2208 [1, +\u221E)",
            "<mi>x</mi><mo>\u2208</mo><mrow><mo>[</mo><mn>1</mn><mo>,</mo><mo>+</mo><mi>\u221E</mi><mo>)</"
            "mo></mrow>" },
        { "(1 > 0", "<mrow><mo>(</mo><mn>1</mn><mo>&gt;</mo><mn>0</mn></mrow>" },
        { "x \u2208 \u2205", "<mi>x</mi><mo>\u2208</mo><mi>\u2205</mi>" },
        // A hyphen is a number's sign where a number may begin, a subtraction after an operand.
        { "b = -2", "<mi>b</mi><mo>=</mo><mn>-2</mn>" },
        { "-1 < x", "<mn>-1</mn><mo>&lt;</mo><mi>x</mi>" },
        { "x -2", "<mi>x</mi><mo>-</mo><mn>2</mn>" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathOf(c.formula), c.mathml) << c.formula;
    }
}

// Every formula of real worked solutions, across the spin buttons' range: its MathML holds its
// characters, every one and in their order (the blanks aside), whatever the case and language.
TEST(RenderHtmlSection, MathMlKeepsEveryCharacterOfTheFormulas)
{
    // The fixed seed repeats the same triples from run to run with one standard library; another
    // may map the generator's output to positions differently.
    std::mt19937 random(33);
    std::uniform_int_distribution<int> position(-600, 600);
    const TextTables tables;
    const std::regex tag("<[^>]*>");
    int formulas = 0;
    for (int i = 0; i < 120; ++i) {
        // Every seventh triple has a = 0 and every eleventh b = 0, so both are zero at 0 and 77.
        // Neither step shares a factor with the three languages, so each kind of zero meets all
        // three.
        const int pa = i % 7 == 0 ? 0 : position(random);
        const int pb = i % 11 == 0 ? 0 : position(random);
        const std::uint8_t language = static_cast<std::uint8_t>(i % 3); // the built-in three
        const WorkedSolution worked = BuildWorkedSolution(
            InputFromPositions(pa, pb, position(random)), tables, WindowWordsColumn(language));
        // The loop runs over a member of a temporary document, whose lifetime is extended to the
        // end of the loop.
        for (const Block& block : BuildExplanation(worked, language).blocks) {
            for (const Span& span : block.spans) {
                if (!span.math) {
                    continue;
                }
                // Tags go before entities are decoded: a decoded "<" would look to the pattern
                // like the start of a tag and take real characters with it.
                std::string shown = std::regex_replace(MathOf(span.text), tag, "");
                // The ampersand is decoded after "<" and ">", so that an escaped "&lt;" is not
                // decoded twice. The invisible times is removed because the source formula has no
                // such character.
                for (const auto& [entity, ch] :
                    { std::pair { "&lt;", "<" }, { "&gt;", ">" }, { "&amp;", "&" }, { "\u2062", "" } }) {
                    for (std::size_t at = shown.find(entity); at != std::string::npos;
                         at = shown.find(entity)) {
                        shown.replace(at, std::string_view(entity).size(), ch);
                    }
                }
                std::string wanted = span.text;
                // Only the source loses its blanks, so a stray blank in the text of the MathML
                // makes the comparison fail.
                wanted.erase(std::remove(wanted.begin(), wanted.end(), ' '), wanted.end());
                // ² and the subscript digits come back as the digits they raise or lower, and √ as
                // the root element around what it takes.
                for (const auto& [script, digit] : { std::pair { "\u00B2", "2" }, { "\u2081", "1" },
                         { "\u2082", "2" }, { "\u2080", "0" }, { "\u221A", "" } }) {
                    for (std::size_t at = wanted.find(script); at != std::string::npos;
                         at = wanted.find(script)) {
                        // Sizes are in bytes, as replace expects: "²" takes two and "₁" three. So
                        // "x₁" becomes "x1", which is what the msub element leaves once its tags
                        // are gone.
                        wanted.replace(at, std::string_view(script).size(), digit);
                    }
                }
                ++formulas;
                EXPECT_EQ(shown, wanted) << span.text << " as " << MathOf(span.text);
            }
        }
    }
    // Guards against passing with little or nothing compared: 120 documents must yield more than
    // eight formulas each on average.
    EXPECT_GT(formulas, 1000);
}

} // namespace
