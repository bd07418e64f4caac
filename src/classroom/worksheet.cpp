// The worksheet page: exercises, the answer key with worked solutions and plots.
#include "classroom/worksheet.h"

#include "classroom/explain_document.h"
#include "classroom/explain_render.h"
#include "classroom/sentences.h"
#include "classroom/worked_solution.h"
#include "localisation/languages.h"
#include "localisation/text_tables.h"
#include "solver/plot.h"
#include "solver/png_writer.h"
#include "solver/solution_texts.h"

namespace quadrivia
{
namespace
{

// The plot of each answer: the window's raster for a client area of 560 x 260, so x runs from
// -7 to 7 and y from -6.5 to 6.5 at the window's 20 pixels per unit; a whole constant such as
// y = -6 still shows.
constexpr int kPlotClientWidth = 560;
constexpr int kPlotClientHeight = 260;

constexpr const char* kSheetStyle = R"(@page { size: A4; margin: 14mm 15mm; }
html { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10.5pt; line-height: 1.35; color: #000; background: #fff; }
body { margin: 0; }
@media screen { body { max-width: 180mm; margin: 1em auto; padding: 0 1em; } }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
h1 { font-size: 16pt; margin: 0 0 3mm; }
.who { display: flex; gap: 6mm; margin: 0 0 4mm; }
.who span { flex: 1; border-bottom: 1px solid #000; padding-top: 5mm; }
.exercise { break-inside: avoid; page-break-inside: avoid; border: 1px solid #888; border-radius: 2mm; padding: 2mm 3mm; margin: 0 0 4mm; min-height: 50mm; }
.exercise h2 { font-size: 11pt; margin: 0 0 1mm; }
.exercise p { margin: 0; }
.key { break-before: page; page-break-before: always; font-size: 9.5pt; }
.key > h1 { margin-bottom: 1mm; }
.key > p { margin: 0 0 3mm; font-size: 9.5pt; }
.answer { break-inside: avoid; page-break-inside: avoid; border-top: 1px solid #888; padding-top: 2mm; margin: 0 0 3mm; display: flow-root; }
.answer figure { float: right; margin: 1mm 0 2mm 4mm; }
.answer img { display: block; width: 63mm; height: 58.5mm; image-rendering: pixelated; }
.answer h3 { font-size: 11pt; margin: 0 0 1mm; }
.answer h4 { font-size: 9.5pt; margin: 2mm 0 0.5mm; }
.answer p { margin: 0.5mm 0; }
footer { margin-top: 4mm; font-size: 9pt; color: #444; }
)";

std::string Math(const std::string& text)
{
    return "<span class=\"m\">" + HtmlEscape(text) + "</span>";
}

// The parabola of one exercise as the window draws it, as a PNG inside a data address.
std::string PlotDataAddress(float a, float b, float c)
{
    PlotState plot;
    SetUpPlot(plot, kPlotClientWidth, kPlotClientHeight);
    DrawPlot(plot, a, b, c);
    return "data:image/png;base64," + Base64(EncodePng(plot.PlotBitmap));
}

} // namespace

std::string Base64(const std::string& bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1) {
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        if (left > 2) {
            group |= static_cast<unsigned char>(bytes[i + 2]);
        }
        out += kDigits[(group >> 18) & 63];
        out += kDigits[(group >> 12) & 63];
        out += left > 1 ? kDigits[(group >> 6) & 63] : '=';
        out += left > 2 ? kDigits[group & 63] : '=';
    }
    return out;
}

std::string WorksheetPage(int count, std::uint64_t seed, WorksheetLevel level, std::uint8_t language)
{
    return WorksheetPage(count, seed, level, language, TextTables());
}

std::string WorksheetPage(
    int count, std::uint64_t seed, WorksheetLevel level, std::uint8_t language, const TextTables& tables)
{
    const auto say = [language](Sentence sentence) { return Say(sentence, language); };
    const std::string levelName = say(level == WorksheetLevel::Easy
            ? Sentence::SheetEasy
            : (level == WorksheetLevel::Mixed ? Sentence::SheetMixed : Sentence::SheetHard));
    const std::string lang(LanguageCode(language));

    std::string exercises;
    std::string answers;
    int number = 0;
    for (const ExercisePositions& e : DrawExercises(count, seed, level)) {
        const std::string n = std::to_string(++number);
        const SolutionInput input = InputFromPositions(e.a, e.b, e.c);
        const WorkedSolution solution = BuildWorkedSolution(input, tables, WindowWordsColumn(language));
        const std::string trinomial = TrinomialText(solution);

        // Escaped before it is filled: the inequalities come in as markup of their own.
        const std::string solve = Fill(HtmlEscape(say(Sentence::SheetSolve)),
            Values { { "gt", Math(trinomial + " > 0") }, { "lt", Math(trinomial + " < 0") } });
        const Values numberValue = { { "n", n } };
        exercises += "<section class=\"exercise\">\n<h2>"
            + HtmlEscape(Fill(say(Sentence::SheetExercise), numberValue)) + "</h2>\n<p>" + solve
            + "</p>\n</section>\n";

        answers += "<article class=\"answer\">\n<figure><img src=\""
            + PlotDataAddress(input.CoeffA, input.CoeffB, input.CoeffC) + "\" width=\""
            + std::to_string(kPlotClientWidth / 2) + "\" height=\"" + std::to_string(kPlotClientHeight)
            + "\" alt=\""
            + HtmlEscape(Fill(say(Sentence::SheetPlotAlt), Values { { "y", "y = " + trinomial } }))
            + "\"></figure>\n"
            + RenderHtmlSection(
                BuildExplanation(solution, language), 3, Fill(say(Sentence::SheetAnswerTitle), numberValue))
            + "</article>\n";
    }

    const std::string footer = "<footer>"
        + HtmlEscape(std::string(say(Sentence::SheetLevelWord)) + ": " + levelName + " \u00B7 "
            + say(Sentence::SheetSeedWord) + ": " + std::to_string(seed))
        + "</footer>\n";
    const std::string title = HtmlEscape(say(Sentence::SheetTitle));
    return "<!DOCTYPE html>\n<html lang=\"" + lang + "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title
        + "</title>\n<style>\n" + kSheetStyle + kExplainStyle + "</style>\n</head>\n<body>\n"
        + "<main class=\"sheet\">\n<h1>" + title + "</h1>\n<p class=\"who\"><span>"
        + HtmlEscape(say(Sentence::SheetName)) + "</span><span>" + HtmlEscape(say(Sentence::SheetForm))
        + "</span><span>" + HtmlEscape(say(Sentence::SheetDate)) + "</span></p>\n<p>"
        + HtmlEscape(say(Sentence::SheetInstructions)) + "</p>\n" + exercises + footer
        + "</main>\n<section class=\"key\">\n<h1>" + HtmlEscape(say(Sentence::SheetAnswerKey)) + "</h1>\n<p>"
        + HtmlEscape(say(Sentence::SheetPlotCaption)) + "</p>\n" + answers + footer
        + "</section>\n</body>\n</html>\n";
}

} // namespace quadrivia
