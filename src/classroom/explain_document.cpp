/*
 * Turns a worked solution into an ordered list of blocks in one language. BuildExplanation gathers
 * the numbers and formulas into one map of named values, picks sentence patterns by the case and
 * the signs, and has Paragraph fill each pattern and cut it into prose and mathematics. Solution
 * sets go through Holds, SetText and Interval, which choose the wording and brackets. The blocks
 * are appended in reading order: inequalities, discriminant, roots, graph, signs, solutions and,
 * where there are any, the window's own lines.
 */
#include "classroom/explain_document.h"

#include "classroom/sentences.h"
#include "localisation/cp1252.h"
#include "localisation/languages.h"

#include <array>
#include <string_view>

namespace quadrivia
{

namespace
{

// "$" opens and closes mathematics.
std::vector<Span> Spans(const std::string& text)
{
    std::vector<Span> spans;
    bool math = false;
    std::size_t start = 0;
    // Runs one step past the last character, so the end of the text closes the final piece just as
    // a "$" would.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '$') {
            // An empty piece is dropped but still switches the mode, so a text that starts with
            // "$" begins with mathematics. "a $x$ b" gives prose "a ", mathematics "x" and prose "
            // b".
            if (i > start) {
                spans.push_back(Span { math, text.substr(start, i - start) });
            }
            math = !math;
            start = i + 1;
        }
    }
    return spans;
}

Block Heading(const char* text)
{
    Block block;
    block.kind = Block::Kind::Heading;
    // The text goes in as one piece of prose, past Fill and Spans: a "$" or a gap in a heading
    // would appear literally.
    block.spans = { Span { false, text } };
    return block;
}

Block Paragraph(std::string_view pattern, const Values& values)
{
    Block block;
    block.kind = Block::Kind::Paragraph;
    // Filled first and split afterwards, so a "$" inside a value also opens or closes mathematics.
    // SetText's results and the list of relations in BuildExplanation depend on this order.
    block.spans = Spans(Fill(pattern, values));
    return block;
}

bool IsNegative(const std::string& number)
{
    return !number.empty() && number.front() == '-';
}

// A number in a product or a power: "(-3)", "2".
std::string Bracketed(const std::string& number)
{
    return IsNegative(number) ? "(" + number + ")" : number;
}

// The opposite of a number, as it is written before being worked out: "−(-2)", "−3".
std::string Opposite(const std::string& number)
{
    return "\u2212" + Bracketed(number);
}

// Drops the hyphen so that the caller can write its own sign: "-3" becomes "3".
std::string WithoutSign(const std::string& number)
{
    return IsNegative(number) ? number.substr(1) : number;
}

// Closed ends are written "[" and "]" in each of the six languages; open ones as the language
// writes them.
std::string Interval(
    std::uint8_t language, const std::string& from, const std::string& to, bool closed = false)
{
    // An empty end stands for infinity and stays open even when closed is asked for: from "" to
    // "2" with closed set ends in "]" but begins with the language's open mark.
    const bool closedFrom = closed && !from.empty();
    const bool closedTo = closed && !to.empty();
    return (closedFrom ? std::string("[") : std::string(Say(Sentence::IntervalOpen, language)))
        + (from.empty() ? std::string("\u2212\u221E") : from) + Say(Sentence::IntervalSeparator, language)
        + (to.empty() ? std::string("+\u221E") : to)
        + (closedTo ? std::string("]") : std::string(Say(Sentence::IntervalClose, language)));
}

std::string SetText(std::uint8_t language, const SolutionSet& set)
{
    // Passes all three values to each pattern, so a translation may use the bounds, the interval
    // or both.
    const auto fill = [&](Sentence pattern, const std::string& iv) {
        return Fill(Say(pattern, language), Values { { "from", set.from }, { "to", set.to }, { "iv", iv } });
    };
    const bool closed = set.closed;
    switch (set.shape) {
    // The bounds change roles here: from ends the left piece and to starts the right one. With -1
    // and 3 the pieces run from −∞ to -1 and from 3 to +∞.
    case SetShape::Outside:
        return fill(closed ? Sentence::SetOutsideClosed : Sentence::SetOutside,
            Interval(language, "", set.from, closed) + " \u222A " + Interval(language, set.to, "", closed));
    case SetShape::Between:
        return fill(closed ? Sentence::SetBetweenClosed : Sentence::SetBetween,
            Interval(language, set.from, set.to, closed));
    case SetShape::AllExcept:
        return fill(Sentence::SetAllExcept, "\u211D \\ {" + set.from + "}");
    case SetShape::Everywhere:
        return fill(Sentence::SetEverywhere, "");
    case SetShape::Above:
        return fill(
            closed ? Sentence::SetAboveClosed : Sentence::SetAbove, Interval(language, set.from, "", closed));
    // The single bound is kept in from for this shape as well, although it is the right end of the
    // interval.
    case SetShape::Below:
        return fill(
            closed ? Sentence::SetBelowClosed : Sentence::SetBelow, Interval(language, "", set.from, closed));
    case SetShape::Only:
        return fill(Sentence::SetOnly, "{" + set.from + "}");
    // Gives an empty text; Holds words this shape with a sentence of its own before it would call
    // SetText.
    case SetShape::Nowhere:
        break;
    }
    return std::string();
}

Block Holds(std::uint8_t language, const std::string& inequality, const SolutionSet& set)
{
    if (set.shape == SetShape::Nowhere) {
        return Paragraph(Say(Sentence::NeverHolds, language), Values { { "ineq", inequality } });
    }
    // The set's own "$" marks stay as they are: Fill does not read them.
    return Paragraph(
        Say(Sentence::Holds, language), Values { { "ineq", inequality }, { "set", SetText(language, set) } });
}

const char* SignSymbol(Sign sign)
{
    return sign == Sign::Positive ? "+" : (sign == Sign::Negative ? "\u2212" : "0");
}

std::string ColumnLabel(std::uint8_t language, const SignColumn& column)
{
    // Tested first, so that the checks for empty ends below deal only with intervals, where an
    // empty end means no bound on that side.
    if (column.point) {
        return "x = " + column.from;
    }
    if (column.from.empty() && column.to.empty()) {
        return Say(Sentence::EveryX, language);
    }
    if (column.from.empty()) {
        return "x < " + column.to;
    }
    if (column.to.empty()) {
        return "x > " + column.from;
    }
    return column.from + " < x < " + column.to;
}

} // namespace

std::string TrinomialText(const WorkedSolution& w)
{
    // The coefficient is a reference into w, so a Term must not outlive the solution it was made
    // from.
    struct Term {
        const std::string& coefficient;
        Sign sign;
        const char* power;
    };
    const std::array<Term, 3> terms
        = { Term { w.a, w.signA, "x\u00B2" }, Term { w.b, w.signB, "x" }, Term { w.c, w.signC, "" } };
    std::string text;
    for (const Term& term : terms) {
        // Whether a term appears, and with which sign, follows the stored signs and not the text
        // of the coefficient.
        if (term.sign == Sign::Zero) {
            continue;
        }
        const bool negative = term.sign == Sign::Negative;
        std::string magnitude = WithoutSign(term.coefficient);
        // The test on the power keeps a constant 1, which would otherwise vanish from the text.
        if (magnitude == "1" && *term.power != '\0') {
            magnitude.clear(); // x², not 1x²
        }
        // The first term written, whichever it is, carries its minus without blanks and no plus;
        // later ones get a spaced sign. Coefficients "-1", "0" and "3" give "−x² + 3".
        if (text.empty()) {
            text = negative ? "\u2212" : "";
        } else {
            text += negative ? " \u2212 " : " + ";
        }
        text += magnitude + term.power;
    }
    // Nothing is written when all three signs are Zero, so the zero trinomial needs its own text.
    return text.empty() ? "0" : text;
}

std::string EvenBlanks(const std::string& text)
{
    std::string out;
    for (const char ch : text) {
        if (ch == ' ') {
            // A blank is kept only after another character, which removes leading blanks and
            // shortens each run to one.
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
            }
        } else {
            out += ch;
        }
    }
    // At most one blank can be left at the end, so one pop_back is enough.
    if (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

ExplainDocument BuildExplanation(
    const WorkedSolution& w, std::uint8_t language, const ExplainOptions& options)
{
    const auto say = [language](Sentence sentence) { return Say(sentence, language); };
    const QuadraticCase kind = w.kind;
    const bool secondDegree = w.signA != Sign::Zero;
    const std::string trinomial = TrinomialText(w);
    // The denominator as substituted, before it is worked out: "2 · (-3)" for a = -3.
    const std::string a2 = "2 \u00B7 " + Bracketed(w.a);
    // One map serves all the paragraphs below; its keys are the names of the gaps in the patterns.
    // The formulas hold no "$", because the pattern around them marks the mathematics. For a = 1,
    // b = -2 and D = 16, rootSub reads "(−(-2) ± √16) / (2 · 1)".
    const Values values = {
        { "a", w.a },
        { "b", w.b },
        { "c", w.c },
        { "gt", trinomial + " > 0" },
        { "lt", trinomial + " < 0" },
        { "ge", trinomial + " \u2265 0" },
        { "le", trinomial + " \u2264 0" },
        { "eq", trinomial + " = 0" },
        { "y", "y = " + trinomial },
        { "D", w.D },
        { "sqrtD", w.sqrtD },
        { "x1", w.x1 },
        { "x2", w.x2 },
        { "x0", w.x0 },
        { "r", w.r },
        { "vx", w.vertexX },
        { "vy", w.vertexY },
        { "rootSub", "(" + Opposite(w.b) + " \u00B1 \u221A" + w.D + ") / (" + a2 + ")" },
        { "x0Sub", Opposite(w.b) + " / (" + a2 + ")" },
        { "rSub", Opposite(w.c) + " / " + Bracketed(w.b) },
    };

    ExplainDocument doc;
    doc.lang = std::string(LanguageCode(language));
    doc.title = say(Sentence::Title);
    // A reference, not a copy: each push_back adds to doc directly, and the order of the calls is
    // the order of the document.
    std::vector<Block>& out = doc.blocks;

    out.push_back(Heading(say(Sentence::HeadInequalities)));
    // With all four relations the sentence's pair becomes a list: its first gap takes the first
    // three, each its own piece of mathematics.
    Values intro = values;
    // Changes only the copy, since values must keep the plain "gt" and "lt" for the solution
    // sentences further down. Each "$, $" closes one formula and opens the next when Paragraph
    // splits the filled text, so the gap has to stand inside mathematics.
    if (options.allRelations) {
        intro["gt"] = values.at("gt") + "$, $" + values.at("ge") + "$, $" + values.at("lt");
        intro["lt"] = values.at("le");
    }
    out.push_back(Paragraph(secondDegree
            ? say(Sentence::SecondDegree)
            : (kind == QuadraticCase::FirstDegree ? say(Sentence::FirstDegree) : say(Sentence::Constant)),
        intro));

    if (secondDegree) {
        out.push_back(Heading(say(Sentence::HeadDiscriminant)));
        // Put together here and not taken from Say, as it holds only symbols. The coefficients are
        // written in with brackets and only D is left as a gap: "(-2)² − 4 · 1 · (-3) = 16" for x²
        // − 2x − 3.
        out.push_back(Paragraph("$\u0394 = b\u00B2 \u2212 4ac = " + Bracketed(w.b) + "\u00B2 \u2212 4 \u00B7 "
                + Bracketed(w.a) + " \u00B7 " + Bracketed(w.c) + " = {D}$.",
            values));
        out.push_back(Paragraph(kind == QuadraticCase::TwoRoots
                ? say(Sentence::DiscriminantPositive)
                : (kind == QuadraticCase::DoubleRoot ? say(Sentence::DiscriminantZero)
                                                     : say(Sentence::DiscriminantNegative)),
            values));
    }

    // A constant gets no section on roots, so the last choice below is reached only by the first
    // degree.
    if (kind != QuadraticCase::Constant) {
        out.push_back(Heading(say(Sentence::HeadRoots)));
        const char* roots = kind == QuadraticCase::TwoRoots
            ? say(Sentence::TwoRoots)
            : (kind == QuadraticCase::DoubleRoot
                    ? say(Sentence::DoubleRoot)
                    : (kind == QuadraticCase::NoRealRoots ? say(Sentence::NoRoots)
                                                          : say(Sentence::FirstDegreeRoot)));
        out.push_back(Paragraph(roots, values));
    }

    out.push_back(Heading(say(Sentence::HeadGraph)));
    // Each of the three branches sets this, so Paragraph never receives a null pattern.
    const char* graph = nullptr;
    if (secondDegree) {
        graph = w.signA == Sign::Positive ? say(Sentence::OpensUp) : say(Sentence::OpensDown);
    } else if (kind == QuadraticCase::FirstDegree) {
        graph = w.signB == Sign::Positive ? say(Sentence::LineRising) : say(Sentence::LineFalling);
    } else {
        graph = w.signC == Sign::Positive
            ? say(Sentence::LineAbove)
            : (w.signC == Sign::Negative ? say(Sentence::LineBelow) : say(Sentence::LineOnAxis));
    }
    out.push_back(Paragraph(graph, values));

    out.push_back(Heading(say(Sentence::HeadSigns)));
    Block table;
    table.kind = Block::Kind::SignTable;
    // Both rows start with a label and then grow together, one entry each for a column; entry i of
    // one belongs to entry i of the other.
    table.abscissas.push_back("x");
    table.signs.push_back(trinomial);
    for (const SignColumn& column : w.signs) {
        table.abscissas.push_back(ColumnLabel(language, column));
        table.signs.push_back(SignSymbol(column.sign));
    }
    out.push_back(table);
    const char* rule = nullptr;
    // There is no default: each case listed sets rule, and a case added to QuadraticCase needs its
    // own entry here, because Paragraph cannot take a null pattern.
    switch (kind) {
    case QuadraticCase::TwoRoots:
        rule = say(Sentence::SignsTwoRoots);
        break;
    case QuadraticCase::DoubleRoot:
        rule = say(Sentence::SignsDoubleRoot);
        break;
    case QuadraticCase::NoRealRoots:
        rule = say(Sentence::SignsNoRoots);
        break;
    case QuadraticCase::FirstDegree:
        rule = say(Sentence::SignsFirstDegree);
        break;
    case QuadraticCase::Constant:
        // A constant 0 is worded apart, since it has no sign to state.
        rule = w.signC == Sign::Zero ? say(Sentence::SignsZero) : say(Sentence::SignsConstant);
        break;
    }
    out.push_back(Paragraph(rule, values));

    out.push_back(Heading(say(Sentence::HeadSolutions)));
    // The sets follow in the order of the opening list: >, ≥, <, ≤, with the second and fourth
    // only on request.
    out.push_back(Holds(language, values.at("gt"), w.greater));
    if (options.allRelations) {
        out.push_back(Holds(language, values.at("ge"), w.greaterOrEqual));
    }
    out.push_back(Holds(language, values.at("lt"), w.less));
    if (options.allRelations) {
        out.push_back(Holds(language, values.at("le"), w.lessOrEqual));
    }
    // Only what the window itself shows is quoted as the program's words: for a constant it
    // shows no solution lines, and a line made up here would put words in its mouth.
    if (w.window.positiveSet.empty() && w.window.negativeSet.empty()) {
        // Leaving here also skips the note on a differing window, which makes sense only beside
        // the quoted lines.
        return doc;
    }
    // Where single precision took the window to another case, the reason stands next to its lines.
    if (w.windowDiffers) {
        // Reads w.analysis.kind and not the local kind: the note tells which case the window
        // arrived at, while the sections above follow w.kind.
        out.push_back(Paragraph(w.analysis.kind == QuadraticCase::TwoRoots ? say(Sentence::WindowSeesTwoRoots)
                                                                           : say(Sentence::WindowSeesNoRoots),
            values));
    }
    out.push_back(Paragraph(say(Sentence::ProgramWords), values));
    Block lines;
    lines.kind = Block::Kind::ProgramLines;
    // Blanks are evened while the text is still one byte to a character, then it is converted to
    // UTF-8 like the rest of the document. The positive set comes first.
    lines.lines
        = { Cp1252ToUtf8(EvenBlanks(w.window.positiveSet)), Cp1252ToUtf8(EvenBlanks(w.window.negativeSet)) };
    out.push_back(lines);
    return doc;
}

} // namespace quadrivia
