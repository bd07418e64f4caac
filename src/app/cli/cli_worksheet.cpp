// quadrivia-cli worksheet: a printable sheet of exercises drawn from a seed, with an answer key
// that holds each exercise's worked solution and its plot.
#include "cli_args.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "explain_document.h"
#include "explain_render.h"
#include "localisation/text_tables.h"
#include "solver/plot.h"
#include "solver/png_writer.h"
#include "solver/solution_texts.h"
#include "solver/worked_solution.h"
#include "solver/worksheet_exercises.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivia::cli
{
namespace
{

constexpr const char* kWorksheetHelp
    = "Usage: quadrivia-cli worksheet --count N [--seed S] [--lang it|en|fr] [--level easy|mixed|hard]\n"
      "                                -o FILE.html\n"
      "\n"
      "Writes a printable A4 page of N second-degree inequalities to solve, each with room to\n"
      "work, and an answer key that starts on a new page: for each exercise its worked solution\n"
      "(as 'quadrivia-cli explain' gives it) and its parabola drawn as the main window draws it.\n"
      "The file is one self-contained HTML page: the pictures are inside it and nothing is\n"
      "fetched from anywhere. Open it in a browser and print it.\n"
      "\n"
      "The same options and seed always give the same file, byte for byte, so a sheet can be\n"
      "made again from its seed, which is printed at its foot.\n"
      "\n"
      "Options:\n"
      "  --count N        how many exercises, 1 to 100 (required)\n"
      "  --seed S         any whole number from 0 to 18446744073709551615; default 1\n"
      "  --lang it|en|fr  the language of the sheet; without it your locale decides, as for 'solve'\n"
      "  --level L        easy: whole coefficients and whole or half roots;\n"
      "                   mixed (the default): whole coefficients and every case, two roots, a\n"
      "                   double root, none, first degree, a constant;\n"
      "                   hard: any coefficients the window's spin buttons reach\n"
      "  -o FILE          the HTML file to write (required)\n"
      "  --help           print this help\n"
      "\n" QUADRIVIA_CLI_OUTPUT_FILE_RULE "\n"
      "Exit status: 0 on success, 2 when an option is wrong, 3 when the file cannot be written;\n"
      "in both cases nothing is written and an existing FILE is left as it was.\n";

// The plot of each answer: the window's raster for a client area of 560 x 260, so x runs from
// -7 to 7 and y from -6.5 to 6.5 at the window's 20 pixels per unit; a whole constant such as
// y = -6 still shows.
constexpr int kPlotClientWidth = 560;
constexpr int kPlotClientHeight = 260;

struct SheetPhrases {
    const char* title;
    const char* name;
    const char* form;
    const char* date;
    const char* instructions;
    const char* exercise; // "{n}" is the number
    const char* solve; // "{gt}" and "{lt}" are the inequalities
    const char* answerKey;
    const char* answerTitle; // "{n}" is the number
    const char* plotCaption;
    const char* plotAlt; // "{y}" is the parabola's equation
    const char* levelWord;
    const char* seedWord;
    const char* easy;
    const char* mixed;
    const char* hard;
};

constexpr SheetPhrases kItalianSheet = {
    "Disequazioni di secondo grado",
    "Nome",
    "Classe",
    "Data",
    "Per ogni esercizio studia il segno del trinomio e scrivi le soluzioni di entrambe le disequazioni.",
    "Esercizio {n}",
    "Risolvi {gt} e {lt}.",
    "Soluzioni",
    "Esercizio {n}: soluzione svolta",
    "Ogni grafico è quello che disegna Quadrivia: azzurro dove il trinomio è positivo, giallo dove è nullo o "
    "negativo; una unità è un quadretto di 20 pixel, x da -7 a 7.",
    "Grafico di {y}",
    "Livello",
    "seme",
    "facile",
    "misto",
    "difficile",
};

constexpr SheetPhrases kEnglishSheet = {
    "Second-degree inequalities",
    "Name",
    "Class",
    "Date",
    "For each exercise, study the sign of the trinomial and write the solutions of both inequalities.",
    "Exercise {n}",
    "Solve {gt} and {lt}.",
    "Answer key",
    "Exercise {n}: worked solution",
    "Each graph is the one Quadrivia draws: aqua where the trinomial is positive, yellow where it is zero or "
    "negative; one unit is 20 pixels, x from -7 to 7.",
    "Graph of {y}",
    "Level",
    "seed",
    "easy",
    "mixed",
    "hard",
};

constexpr SheetPhrases kFrenchSheet = {
    "Inéquations du second degré",
    "Nom",
    "Classe",
    "Date",
    "Pour chaque exercice, étudie le signe du trinôme et écris les solutions des deux inéquations.",
    "Exercice {n}",
    "Résous {gt} et {lt}.",
    "Corrigé",
    "Exercice {n} : solution détaillée",
    "Chaque graphique est celui que trace Quadrivia : cyan là où le trinôme est positif, jaune là où il est "
    "nul ou négatif ; une unité vaut 20 pixels, x de -7 à 7.",
    "Graphique de {y}",
    "Niveau",
    "graine",
    "facile",
    "mixte",
    "difficile",
};

const SheetPhrases& SheetPhrasesFor(std::uint8_t language)
{
    return language == Italian ? kItalianSheet : (language == French ? kFrenchSheet : kEnglishSheet);
}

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

int UsageError(const std::string& message)
{
    return cli::UsageError("worksheet", message);
}

std::string Replace(std::string text, std::string_view name, const std::string& value)
{
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
        text.replace(at, name.size(), value);
    }
    return text;
}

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

std::optional<int> ParseCount(std::string_view text)
{
    const std::optional<std::uint64_t> value = ParseWholeNumber(text, 3);
    if (!value || *value < kMinExercises || *value > kMaxExercises) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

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

std::string Sheet(int count, std::uint64_t seed, WorksheetLevel level, std::uint8_t language)
{
    const SheetPhrases& p = SheetPhrasesFor(language);
    const TextTables tables;
    const std::string levelName
        = level == WorksheetLevel::Easy ? p.easy : (level == WorksheetLevel::Mixed ? p.mixed : p.hard);
    const std::string lang = language == Italian ? "it" : (language == French ? "fr" : "en");

    std::string exercises;
    std::string answers;
    int number = 0;
    for (const ExercisePositions& e : DrawExercises(count, seed, level)) {
        const std::string n = std::to_string(++number);
        const SolutionInput input = InputFromPositions(e.a, e.b, e.c);
        const WorkedSolution solution = BuildWorkedSolution(input, tables, language);
        const std::string trinomial = TrinomialText(solution);

        const std::string solve = Replace(
            Replace(HtmlEscape(p.solve), "{gt}", Math(trinomial + " > 0")), "{lt}", Math(trinomial + " < 0"));
        exercises += "<section class=\"exercise\">\n<h2>" + HtmlEscape(Replace(p.exercise, "{n}", n))
            + "</h2>\n<p>" + solve + "</p>\n</section>\n";

        answers += "<article class=\"answer\">\n<figure><img src=\""
            + PlotDataAddress(input.CoeffA, input.CoeffB, input.CoeffC) + "\" width=\""
            + std::to_string(kPlotClientWidth / 2) + "\" height=\"" + std::to_string(kPlotClientHeight)
            + "\" alt=\"" + HtmlEscape(Replace(p.plotAlt, "{y}", "y = " + trinomial)) + "\"></figure>\n"
            + RenderHtmlSection(BuildExplanation(solution, language), 3, Replace(p.answerTitle, "{n}", n))
            + "</article>\n";
    }

    const std::string footer = "<footer>"
        + HtmlEscape(std::string(p.levelWord) + ": " + levelName + " \u00B7 " + p.seedWord + ": "
            + std::to_string(seed))
        + "</footer>\n";
    return "<!DOCTYPE html>\n<html lang=\"" + lang + "\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
        + HtmlEscape(p.title) + "</title>\n<style>\n" + kSheetStyle + kExplainStyle
        + "</style>\n</head>\n<body>\n" + "<main class=\"sheet\">\n<h1>" + HtmlEscape(p.title)
        + "</h1>\n<p class=\"who\"><span>" + HtmlEscape(p.name) + "</span><span>" + HtmlEscape(p.form)
        + "</span><span>" + HtmlEscape(p.date) + "</span></p>\n<p>" + HtmlEscape(p.instructions) + "</p>\n"
        + exercises + footer + "</main>\n<section class=\"key\">\n<h1>" + HtmlEscape(p.answerKey)
        + "</h1>\n<p>" + HtmlEscape(p.plotCaption) + "</p>\n" + answers + footer
        + "</section>\n</body>\n</html>\n";
}

} // namespace

int RunWorksheet(const Args& args)
{
    std::optional<int> count;
    std::uint64_t seed = 1;
    std::optional<std::uint8_t> language;
    WorksheetLevel level = WorksheetLevel::Mixed;
    std::string output;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kWorksheetHelp, stdout);
            return 0;
        }
        if (IsValueOption(arg, "--count")) {
            const std::optional<std::string> value = OptionValue(args, i, "--count");
            count = value ? ParseCount(*value) : std::nullopt;
            if (!count) {
                return UsageError("--count needs a whole number from 1 to 100"
                    + (value ? ", not '" + *value + "'" : std::string()));
            }
        } else if (IsValueOption(arg, "--seed")) {
            const std::optional<std::string> value = OptionValue(args, i, "--seed");
            const std::optional<std::uint64_t> parsed = value ? ParseWholeNumber(*value, 20) : std::nullopt;
            if (!parsed) {
                return UsageError("--seed needs a whole number from 0 to 18446744073709551615"
                    + (value ? ", not '" + *value + "'" : std::string()));
            }
            seed = *parsed;
        } else if (IsValueOption(arg, "--lang")) {
            if (const auto error = ReadLanguageOption(args, i, language)) {
                return UsageError(*error);
            }
        } else if (IsValueOption(arg, "--level")) {
            const std::optional<std::string> value = OptionValue(args, i, "--level");
            const std::optional<WorksheetLevel> parsed
                = value ? WorksheetLevelFromName(*value) : std::nullopt;
            if (!parsed) {
                return UsageError(value
                        ? "unknown level '" + *value + "' for --level: use easy, mixed or hard"
                        : std::string("--level needs a level: easy, mixed or hard"));
            }
            level = *parsed;
        } else if (arg == "-o" || IsValueOption(arg, "--output")) {
            const std::optional<std::string> value = arg == "-o"
                ? (i + 1 < args.size() ? std::optional<std::string>(args[++i]) : std::nullopt)
                : OptionValue(args, i, "--output");
            if (!value || value->empty()) {
                return UsageError("-o needs a file name");
            }
            output = *value;
        } else {
            return UsageError(arg.size() > 1 && arg[0] == '-'
                    ? "unknown option '" + std::string(arg) + "'"
                    : "unexpected argument '" + std::string(arg) + "'");
        }
    }
    if (!count) {
        return UsageError("how many exercises? give --count N, from 1 to 100");
    }
    if (output.empty()) {
        return UsageError("no output file: give -o FILE.html");
    }

    const std::string sheet = Sheet(*count, seed, level, language.value_or(LanguageFromEnvironment()));
    return WriteOutputFile("worksheet", output, sheet) ? 0 : kOutputNotWritten;
}

} // namespace quadrivia::cli
