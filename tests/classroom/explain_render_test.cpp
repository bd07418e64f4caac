// The worked solution written out as plain text, Markdown and HTML: escaping, wrapping and headings.
#include "classroom/explain_render.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace quadrivia;

Block Paragraph(std::vector<Span> spans)
{
    Block block;
    block.kind = Block::Kind::Paragraph;
    block.spans = std::move(spans);
    return block;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t Columns(const std::string& utf8)
{
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

TEST(HtmlEscape, EveryCharacterThatMeansMarkup)
{
    EXPECT_EQ(HtmlEscape(R"(<a href="x">Tom & 'Jerry'</a>)"),
        "&lt;a href=&quot;x&quot;&gt;Tom &amp; &#39;Jerry&#39;&lt;/a&gt;");
    EXPECT_EQ(HtmlEscape("x\u00B2 \u2212 2x \u2265 0"), "x\u00B2 \u2212 2x \u2265 0");
    EXPECT_EQ(HtmlEscape("&amp;"), "&amp;amp;");
}

// Lines of at most 78 characters (not bytes), broken between words, never inside mathematics.
TEST(RenderText, WrapsProseAndKeepsMathematicsWhole)
{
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
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "T\u00EEtre");
    EXPECT_EQ(lines[1], "=====") << "underlined by characters, not bytes";
    int wholeFormulas = 0;
    for (std::size_t k = 2; k < lines.size(); ++k) {
        EXPECT_LE(Columns(lines[k]), 78u) << lines[k];
        EXPECT_NE(lines[k].front(), ' ') << lines[k];
        EXPECT_NE(lines[k].back(), ' ') << lines[k];
        for (std::size_t at = lines[k].find(math); at != std::string::npos;
             at = lines[k].find(math, at + 1)) {
            ++wholeFormulas;
        }
    }
    EXPECT_EQ(wholeFormulas, 6);
}

TEST(RenderMarkdown, ProseEscapedMathematicsInCodeSpans)
{
    ExplainDocument doc;
    doc.title = "Title (1)";
    doc.blocks.push_back(Paragraph({ Span { false, "a * b_c [d] " }, Span { true, "x * y < 0" } }));
    Block table;
    table.kind = Block::Kind::SignTable;
    table.abscissas = { "x", "x < 1", "x = 1" };
    table.signs = { "x \u2212 1", "\u2212", "0" };
    doc.blocks.push_back(table);
    EXPECT_EQ(RenderMarkdown(doc),
        "# Title \\(1\\)\n"
        "\na \\* b\\_c \\[d\\] `x * y < 0`\n"
        "\n| `x` | `x < 1` | `x = 1` |\n| --- | :---: | :---: |\n| `x \u2212 1` | `\u2212` | `0` |\n");
}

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
        EXPECT_EQ(html.rfind("<section class=\"explain\" lang=\"fr\">\n", 0), 0u) << html;
        EXPECT_NE(html.find(c.title), std::string::npos) << html;
        EXPECT_NE(html.find(c.step), std::string::npos) << html;
    }
    EXPECT_NE(
        RenderHtmlSection(doc, 2, "Exercise <1>").find("<h2>Exercise &lt;1&gt;</h2>"), std::string::npos);
}

} // namespace
