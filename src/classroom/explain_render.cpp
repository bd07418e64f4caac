#include "classroom/explain_render.h"

#include "classroom/explain_json.h"
#include "classroom/sentences.h"
#include "classroom/worked_solution.h"
#include "localisation/languages.h"
#include "solver/solution_texts.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quadrivia
{

const char* const kExplainStyle
    = R"(.explain .m { font-family: "DejaVu Serif", "Times New Roman", serif; font-style: normal; white-space: nowrap; }
.explain table.signs { border-collapse: collapse; margin: 0.4em 0; }
.explain table.signs caption { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); white-space: nowrap; }
.explain table.signs th, .explain table.signs td { border: 1px solid #555; padding: 0.15em 0.6em; text-align: center; white-space: nowrap; }
.explain table.signs th[scope=row] { text-align: left; }
.explain pre.program { font-family: "DejaVu Sans Mono", monospace; background: #f2f2f2; padding: 0.4em 0.6em; margin: 0.3em 0; white-space: pre-wrap; }
)";

namespace
{

// Only paragraphs are held to this width; headings, table rows and the program's lines may run
// longer.
constexpr std::size_t kTextWidth = 78;

// Characters a terminal shows, not bytes: every character we write is one column wide.
std::size_t Columns(std::string_view utf8)
{
    // In UTF-8 the second and later bytes of a character have the form 10xxxxxx, and these are not
    // counted. "x²" is three bytes long but gives 2.
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

// Centres the text; an odd blank goes to the right, so two characters in a width of 5 get one
// blank before and two after. The width must be at least the text's own columns, because the
// unsigned subtraction would wrap round otherwise.
std::string Padded(const std::string& text, std::size_t width)
{
    const std::size_t used = Columns(text);
    const std::size_t before = (width - used) / 2;
    return std::string(before, ' ') + text + std::string(width - used - before, ' ');
}

// Words of a paragraph for wrapping: prose splits at blanks, mathematics stays whole. A blank
// inside mathematics is held as a control byte that no text of ours contains, then put back.
std::vector<std::string> Words(const std::vector<Span>& spans)
{
    constexpr char kHeldBlank = '\x01';
    // The spans are joined before splitting, so punctuation right after mathematics stays attached
    // to it: "x = 1" followed by "." becomes the single word "x = 1.".
    std::string joined;
    for (const Span& span : spans) {
        std::string text = span.text;
        if (span.math) {
            std::replace(text.begin(), text.end(), ' ', kHeldBlank);
        }
        joined += text;
    }
    std::vector<std::string> words;
    std::size_t i = 0;
    // Runs of blanks give no empty words. At the very end find returns npos, which min turns into
    // the text's size, so the last word is taken and the loop then stops.
    while (i <= joined.size()) {
        const std::size_t blank = std::min(joined.find(' ', i), joined.size());
        if (blank > i) {
            std::string word = joined.substr(i, blank - i);
            std::replace(word.begin(), word.end(), kHeldBlank, ' ');
            words.push_back(word);
        }
        i = blank + 1;
    }
    return words;
}

std::string Wrapped(const std::vector<Span>& spans)
{
    std::string out;
    std::size_t lineColumns = 0;
    for (const std::string& word : Words(spans)) {
        const std::size_t width = Columns(word);
        // The 1 is the blank before the word: after 70 columns a word of 7 still fits exactly, one
        // of 8 starts a new line. A word wider than the limit gets a line to itself and runs over,
        // without an empty line before it.
        if (lineColumns > 0 && lineColumns + 1 + width > kTextWidth) {
            out += '\n';
            lineColumns = 0;
        } else if (lineColumns > 0) {
            out += ' ';
            ++lineColumns;
        }
        out += word;
        lineColumns += width;
    }
    return out + '\n';
}

// Drops the difference between prose and mathematics, which plain text does not show.
std::string Joined(const std::vector<Span>& spans)
{
    std::string text;
    for (const Span& span : spans) {
        text += span.text;
    }
    return text;
}

// Backslash escapes for every ASCII punctuation mark Markdown might read as syntax.
std::string MarkdownEscape(std::string_view text)
{
    // Going byte by byte does not harm UTF-8, because the bytes of a longer character are all
    // above the ASCII range and never match the list.
    std::string out;
    for (const char ch : text) {
        if (std::string_view("\\`*_[]{}<>()#+!|~").find(ch) != std::string_view::npos) {
            out += '\\';
        }
        out += ch;
    }
    return out;
}

// Nothing is escaped here, since a backslash inside a code span would be shown as a backslash.
std::string MarkdownCode(const std::string& text)
{
    return "`" + text + "`"; // our mathematics never holds a backtick
}

std::string MarkdownInline(const std::vector<Span>& spans)
{
    std::string out;
    for (const Span& span : spans) {
        out += span.math ? MarkdownCode(span.text) : MarkdownEscape(span.text);
    }
    return out;
}

// One character of UTF-8 text from `at`, which moves past it; a stray byte stands for itself.
char32_t NextCodePoint(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    if (length == 1 || at + length > text.size()) {
        ++at;
        return lead;
    }
    char32_t value = lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        value = (value << 6) | (byte(at + k) & 0x3F);
    }
    at += length;
    return value;
}

// A formula of the worked solution as MathML, so that a screen reader speaks it as mathematics
// ("x squared minus 2 x", "the square root of delta") rather than reading its characters: numbers
// as <mn>, letters as <mi>, the rest as operators <mo>; ² and the subscript digits raise or lower
// what stands before them, √ takes the square root of what follows, and brackets group what
// they hold. The characters shown are the formula's own, in the same order.
std::string MathMl(std::string_view text)
{
    struct Level {
        std::vector<std::string> items;
        std::vector<bool> operand; // beside each item: a number, letter or group, not an operator
        bool rootPending = false; // a √ waits for the next operand
    };
    std::vector<Level> levels(1);
    const auto append = [&](std::string item, bool operand) {
        Level& level = levels.back();
        if (operand && level.rootPending) {
            item = "<msqrt>" + item + "</msqrt>";
            level.rootPending = false;
        }
        if (operand && !level.operand.empty() && level.operand.back()) {
            // Written side by side, as in 4ac: a product, which speech says as one.
            level.items.push_back("<mo>\u2062</mo>");
            level.operand.push_back(false);
        }
        level.items.push_back(std::move(item));
        level.operand.push_back(operand);
    };
    const auto raise = [&](const char* tag, const std::string& script) {
        Level& level = levels.back();
        if (level.items.empty() || !level.operand.back()) {
            append("<mn>" + script + "</mn>", true);
            return;
        }
        level.items.back()
            = "<" + std::string(tag) + ">" + level.items.back() + "<mn>" + script + "</mn></" + tag + ">";
    };
    const auto joined = [](const Level& level) {
        std::string out;
        for (const std::string& item : level.items) {
            out += item;
        }
        return out;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t from = at;
        const char32_t ch = NextCodePoint(text, at);
        const std::string piece(text.substr(from, at - from));
        if (ch == ' ') {
            continue;
        }
        const bool digitNext = at < text.size() && text[at] >= '0' && text[at] <= '9';
        const bool operandExpected = levels.back().operand.empty() || !levels.back().operand.back();
        // The window's numbers carry a hyphen for their sign ("-1.0000"): where a number may
        // begin, it is the number's own sign, shown and spoken with it rather than spaced apart
        // as a subtraction.
        if ((ch >= '0' && ch <= '9') || (ch == '.' && digitNext)
            || (ch == '-' && digitNext && operandExpected)) {
            std::size_t end = at;
            while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) {
                ++end;
            }
            append("<mn>" + std::string(text.substr(from, end - from)) + "</mn>", true);
            at = end;
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= 0x391 && ch <= 0x3C9)
            || ch == U'\u221E' || ch == U'\u2205' || ch == U'\u211D') {
            append("<mi>" + piece + "</mi>", true); // letters, Greek ones, ∞, ∅ and ℝ
        } else if (ch == U'\u00B2') {
            raise("msup", "2");
        } else if (ch >= U'\u2080' && ch <= U'\u2089') {
            raise("msub", std::string(1, static_cast<char>('0' + (ch - U'\u2080'))));
        } else if (ch == U'\u221A') {
            levels.back().rootPending = true;
        } else if (ch == '(' || ch == '[') {
            levels.emplace_back();
            levels.back().items.push_back("<mo>" + piece + "</mo>");
            levels.back().operand.push_back(false);
        } else if ((ch == ')' || ch == ']') && levels.size() > 1) {
            levels.back().items.push_back("<mo>" + piece + "</mo>");
            const std::string group = "<mrow>" + joined(levels.back()) + "</mrow>";
            levels.pop_back();
            append(group, true);
        } else {
            append("<mo>" + HtmlEscape(piece) + "</mo>", false);
        }
    }
    // A bracket left open (an interval such as [1, +∞) closes with another kind) ends its group.
    while (levels.size() > 1) {
        const std::string group = "<mrow>" + joined(levels.back()) + "</mrow>";
        levels.pop_back();
        append(group, true);
    }
    return "<math>" + joined(levels.back()) + "</math>";
}

std::string HtmlMath(std::string_view text)
{
    return "<span class=\"m\">" + MathMl(text) + "</span>";
}

std::string HtmlInline(const std::vector<Span>& spans)
{
    std::string out;
    for (const Span& span : spans) {
        out += span.math ? HtmlMath(span.text) : HtmlEscape(span.text);
    }
    return out;
}

} // namespace

std::string HtmlEscape(std::string_view text)
{
    std::string out;
    // One pass over the input, so the ampersands of the entities written here are not escaped
    // again: "a < b" becomes "a &lt; b".
    for (const char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

std::string RenderText(const ExplainDocument& doc)
{
    // The underline is measured in columns; counting bytes would make it too long under a title
    // with accented letters.
    std::string out = doc.title + '\n' + std::string(Columns(doc.title), '=') + '\n';
    int step = 0;
    bool afterParagraph = false;
    for (const Block& block : doc.blocks) {
        const bool paragraph = block.kind == Block::Kind::Paragraph;
        switch (block.kind) {
        case Block::Kind::Heading: {
            // The numbers come from the position of the headings, so a step left out of the
            // document leaves no gap.
            const std::string heading = std::to_string(++step) + ". " + Joined(block.spans);
            out += '\n' + heading + '\n' + std::string(Columns(heading), '-') + '\n';
            break;
        }
        // Reading the last but one character is possible because the title and its underline have
        // already put at least two line breaks into out.
        case Block::Kind::Paragraph:
            // A blank line between the paragraphs of one step, as between the step's parts.
            out += (out.back() == '\n' && out[out.size() - 2] != '\n' && afterParagraph ? "\n" : "")
                + Wrapped(block.spans);
            break;
        case Block::Kind::SignTable: {
            std::vector<std::size_t> widths;
            // Each column is as wide as the wider of its two cells, which also meets what Padded
            // requires. The signs are read with the index of the abscissas, so both rows must have
            // the same length.
            for (std::size_t k = 0; k < block.abscissas.size(); ++k) {
                widths.push_back(std::max(Columns(block.abscissas[k]), Columns(block.signs[k])));
            }
            std::string top = "  ";
            std::string bottom = "  ";
            for (std::size_t k = 0; k < widths.size(); ++k) {
                const std::string separator = k == 0 ? "" : " | ";
                // The label column is filled up on the right, so labels line up at the left, while
                // the other cells are centred.
                top += separator
                    + (k == 0 ? block.abscissas[k] + std::string(widths[k] - Columns(block.abscissas[k]), ' ')
                              : Padded(block.abscissas[k], widths[k]));
                bottom += separator
                    + (k == 0 ? block.signs[k] + std::string(widths[k] - Columns(block.signs[k]), ' ')
                              : Padded(block.signs[k], widths[k]));
            }
            const auto trimmed = [](std::string line) {
                // For a line of blanks only, find_last_not_of gives npos, and adding 1 wraps to 0,
                // so the whole line is erased.
                line.erase(line.find_last_not_of(' ') + 1);
                return line;
            };
            // The table brings its own empty line at the end, so the paragraph after it does not
            // add another.
            out += '\n' + trimmed(top) + '\n' + trimmed(bottom) + "\n\n";
            break;
        }
        case Block::Kind::ProgramLines:
            for (const std::string& line : block.lines) {
                out += "    " + line + '\n';
            }
            break;
        }
        // Set after the switch, so that during the next turn it still tells what the previous
        // block was.
        afterParagraph = paragraph;
    }
    return out;
}

std::string RenderMarkdown(const ExplainDocument& doc)
{
    std::string out = "# " + MarkdownEscape(doc.title) + '\n';
    for (const Block& block : doc.blocks) {
        switch (block.kind) {
        case Block::Kind::Heading:
            out += "\n## " + MarkdownInline(block.spans) + "\n";
            break;
        case Block::Kind::Paragraph:
            out += '\n' + MarkdownInline(block.spans) + '\n';
            break;
        case Block::Kind::SignTable: {
            // Every cell is a code span, the labels included, so signs such as "+" and "−" are not
            // read as Markdown.
            const auto row = [](const std::vector<std::string>& cells) {
                std::string line = "|";
                for (std::size_t k = 0; k < cells.size(); ++k) {
                    line += " " + MarkdownCode(cells[k]) + " |";
                }
                return line + '\n';
            };
            out += '\n' + row(block.abscissas) + "|";
            // A pipe table needs this delimiter row with as many cells as the header. The label
            // column keeps the default alignment and the others are centred.
            for (std::size_t k = 0; k < block.abscissas.size(); ++k) {
                out += k == 0 ? " --- |" : " :---: |";
            }
            out += '\n' + row(block.signs);
            break;
        }
        case Block::Kind::ProgramLines:
            // Inside the fence text is taken literally, so the program's lines go in without
            // escaping.
            out += "\n```\n";
            for (const std::string& line : block.lines) {
                out += line + '\n';
            }
            out += "```\n";
            break;
        }
    }
    return out;
}

std::string RenderHtmlSection(const ExplainDocument& doc, int level, std::string_view title)
{
    level = std::clamp(level, 1, 5);
    const std::string h = "h" + std::to_string(level);
    const std::string h2 = "h" + std::to_string(level + 1);
    std::string out = "<section class=\"explain\" lang=\"" + doc.lang + "\">\n<" + h + ">"
        + HtmlEscape(title.empty() ? std::string_view(doc.title) : title) + "</" + h + ">\n";
    std::string heading; // the step's heading, which names the sign table for screen readers too
    for (const Block& block : doc.blocks) {
        switch (block.kind) {
        case Block::Kind::Heading:
            out += "<" + h2 + ">" + HtmlInline(block.spans) + "</" + h2 + ">\n";
            heading = Joined(block.spans);
            break;
        case Block::Kind::Paragraph:
            out += "<p>" + HtmlInline(block.spans) + "</p>\n";
            break;
        case Block::Kind::SignTable: {
            // A header cell for each stretch of x and for the trinomial, so that a screen reader
            // names both for every sign it reads. The cells keep their formulas as text: a
            // header cell holding only MathML counts as empty to the accessibility checkers
            // pupils' schools run, and these short texts read well as they are.
            out += "<table class=\"signs\">\n";
            if (!heading.empty()) {
                out += "<caption>" + HtmlEscape(heading) + "</caption>\n";
            }
            const auto cell
                = [](const std::string& text) { return "<span class=\"m\">" + HtmlEscape(text) + "</span>"; };
            out += "<thead><tr><th scope=\"row\">" + cell(block.abscissas[0]) + "</th>";
            for (std::size_t k = 1; k < block.abscissas.size(); ++k) {
                out += "<th scope=\"col\">" + cell(block.abscissas[k]) + "</th>";
            }
            out += "</tr></thead>\n<tbody><tr><th scope=\"row\">" + cell(block.signs[0]) + "</th>";
            for (std::size_t k = 1; k < block.signs.size(); ++k) {
                out += "<td>" + HtmlEscape(block.signs[k]) + "</td>";
            }
            out += "</tr></tbody>\n</table>\n";
            break;
        }
        case Block::Kind::ProgramLines:
            out += "<pre class=\"program\">";
            for (std::size_t k = 0; k < block.lines.size(); ++k) {
                out += (k == 0 ? "" : "\n") + HtmlEscape(block.lines[k]);
            }
            out += "</pre>\n";
            break;
        }
    }
    return out + "</section>\n";
}

// The section is called without a title of its own, so the document's title appears both in the
// head and as the h1.
std::string RenderHtmlPage(const ExplainDocument& doc)
{
    return "<!DOCTYPE html>\n<html lang=\"" + doc.lang + "\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
        + HtmlEscape(doc.title)
        + "</title>\n<style>\nbody { font-family: \"DejaVu Sans\", Arial, sans-serif; "
        + "max-width: 48em; margin: 1em auto; padding: 0 1em; line-height: 1.45; }\n" + kExplainStyle
        + "</style>\n</head>\n<body>\n" + RenderHtmlSection(doc, 1) + "</body>\n</html>\n";
}

std::optional<ExplainFormat> ExplainFormatFromName(std::string_view name)
{
    if (name == "text") {
        return ExplainFormat::Text;
    }
    if (name == "markdown" || name == "md") {
        return ExplainFormat::Markdown;
    }
    if (name == "html") {
        return ExplainFormat::Html;
    }
    if (name == "json") {
        return ExplainFormat::Json;
    }
    return std::nullopt;
}

std::string ExplainOutput(const std::array<int, 3>& positions, const TextTables& tables,
    std::uint8_t language, ExplainFormat format, const ExplainOptions& options)
{
    const WorkedSolution solution = BuildWorkedSolution(
        InputFromPositions(positions[0], positions[1], positions[2]), tables, WindowWordsColumn(language));
    if (format == ExplainFormat::Json) {
        return RenderJson(solution, language);
    }
    const ExplainDocument doc = BuildExplanation(solution, language, options);
    switch (format) {
    case ExplainFormat::Markdown:
        return RenderMarkdown(doc);
    case ExplainFormat::Html:
        return RenderHtmlPage(doc);
    case ExplainFormat::Text:
    case ExplainFormat::Json:
        break;
    }
    return RenderText(doc);
}

} // namespace quadrivia
