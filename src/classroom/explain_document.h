#pragma once
// A worked solution worded in one language, as a small document of headings, paragraphs, a
// sign table and the program's own solution lines; explain_render.h lays it out as plain text,
// Markdown or HTML. All text here is UTF-8.
#include "classroom/worked_solution.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quadrivia
{

// A piece of a paragraph: prose, or mathematics that a layout may set apart (a code span in
// Markdown, its own style in HTML) and never re-wraps.
struct Span {
    bool math = false;
    std::string text;
};

struct Block {
    enum class Kind { Heading, Paragraph, SignTable, ProgramLines };
    Kind kind = Kind::Paragraph;
    std::vector<Span> spans; // Heading, Paragraph
    // SignTable: the two rows, each led by its label ("x", then the trinomial).
    std::vector<std::string> abscissas;
    std::vector<std::string> signs;
    // ProgramLines: the solution lines in the program's words, blanks evened out.
    std::vector<std::string> lines;
};

struct ExplainDocument {
    std::string lang; // "it", "en", "fr", "es", "pt", "de": the html lang attribute
    std::string title;
    std::vector<Block> blocks;
};

struct ExplainOptions {
    // Solve ax² + bx + c ≥ 0 and ≤ 0 too, beside > 0 and < 0 (the window shows only those two).
    bool allRelations = false;
};

// The worked solution in the classroom language `language` (see sentences.h); the program's
// own lines are quoted from the solution's window texts, so they were made in the same language.
ExplainDocument BuildExplanation(
    const WorkedSolution& solution, std::uint8_t language, const ExplainOptions& options = {});

// The trinomial as a teacher writes it, "x² − 2x − 3", "−0.5x² + 3", "−2x + 3", "3", "0".
std::string TrinomialText(const WorkedSolution& solution);

// A window text with its runs of blanks made single and the ends trimmed.
std::string EvenBlanks(const std::string& text);

} // namespace quadrivia
