// The worksheet page: exercises, the answer key with worked solutions and plots.
#include "classroom/worksheet.h"

#include "classroom/explain_document.h"
#include "classroom/explain_render.h"
#include "classroom/qr_code.h"
#include "classroom/sentences.h"
#include "classroom/worked_solution.h"
#include "localisation/cp1252.h"
#include "localisation/languages.h"
#include "localisation/text_tables.h"
#include "solver/plot.h"
#include "solver/png_writer.h"
#include "solver/solution_texts.h"

#include <algorithm>
#include <optional>

namespace quadrivia
{
namespace
{

// The plot of each answer: the window's raster for a client area of 560 x 260, so x runs from
// -7 to 7 and y from -6.5 to 6.5 at the window's 20 pixels per unit; a whole constant such as
// y = -6 still shows.
constexpr int kPlotClientWidth = 560;
constexpr int kPlotClientHeight = 260;

// Large enough for a phone held at reading distance to find the modules of an address of a
// hundred characters or so.
constexpr int kQrSizeMm = 24;

// The answer image is 63 by 58.5 mm because the plot shows 14 by 13 units, 280 by 260 pixels at 20
// per unit: that is 4.5 mm per unit in both directions. A change of plot size needs new figures
// here, or the parabola is printed stretched.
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

// Only a sheet with versions or codes carries these, so a plain sheet keeps its bytes.
constexpr const char* kVersionStyle = R"(.sheet + .sheet { break-before: page; page-break-before: always; }
.version { font-size: 12pt; font-weight: bold; margin: -2mm 0 3mm; }
)";
constexpr const char* kQrStyle = R"(.qr { float: right; margin: 0 0 1mm 3mm; line-height: 0; }
.qr svg { display: block; }
.qr-note { font-size: 9pt; }
)";

// Takes plain text and escapes it here, so the "<" of an inequality cannot open a tag. Text that
// is already escaped would come out with its entities spelled on the page.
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

// An address that IsPageAddress refuses gives a sheet without codes rather than an error. Document
// and MakeWorksheet both ask here, so the styles for the codes and the codes themselves are
// decided together.
bool HasCodes(const WorksheetOptions& options)
{
    return !options.pageAddress.empty() && IsPageAddress(options.pageAddress);
}

// The sheet's title: the teacher's own, or the usual one; escaped.
std::string Title(const WorksheetOptions& options, std::uint8_t language)
{
    return HtmlEscape(
        options.title.empty() ? std::string(Say(Sentence::SheetTitle, language)) : options.title);
}

// One whole HTML document around the sheets or the keys.
std::string Document(const WorksheetOptions& options, std::uint8_t language, const std::string& body)
{
    return "<!DOCTYPE html>\n<html lang=\"" + std::string(LanguageCode(language))
        + "\">\n<head>\n<meta "
          "charset=\"utf-8\">\n<title>"
        + Title(options, language) + "</title>\n<style>\n" + kSheetStyle
        + (options.versions > 1 ? kVersionStyle : "") + (HasCodes(options) ? kQrStyle : "") + kExplainStyle
        + "</style>\n</head>\n<body>\n" + body + "</body>\n</html>\n";
}

} // namespace

// Three bytes form a 24-bit group that is cut into four 6-bit digits; a last group of one or two
// bytes is padded with "=". "Ma" gives the group 0x4D6100, digits 19, 22 and 4, hence "TWE=".
// Empty input gives an empty string.
std::string Base64(const std::string& bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1) {
            // The cast to unsigned char matters for bytes from 0x80 up: where char is signed, such
            // a byte would be widened to a negative number and its high bits would overwrite the
            // bytes already in the group.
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

bool IsPageAddress(std::string_view address)
{
    if (address.size() > kMaxPageAddress) {
        return false;
    }
    const std::string_view scheme = address.substr(0, address.find("://"));
    if ((scheme != "http" && scheme != "https") || address.size() <= scheme.size() + 3) {
        return false;
    }
    for (const char ch : address.substr(scheme.size() + 3)) {
        // The ranges are ASCII only, so a byte of an accented letter fails, as do a space, a
        // double quote and angle brackets; such characters have to arrive percent-encoded. "&" and
        // "'" pass, which is why the address still needs HtmlEscape when it goes into an
        // attribute.
        const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')
            || std::string_view("._~:/?@!$&'()*+,;=%-").find(ch) != std::string_view::npos;
        if (!plain) {
            return false; // a '#' too: the exercise's query must come before any fragment
        }
    }
    return true;
}

bool IsSheetTitle(std::string_view text)
{
    // kMaxSheetTitle limits bytes, not characters: an "é" counts as two in UTF-8. The check for
    // control characters below works on code points instead, because bytes 0x80 to 0x9F also occur
    // inside ordinary letters.
    if (text.empty() || text.size() > kMaxSheetTitle) {
        return false;
    }
    const std::optional<std::u32string> points = Utf8CodePoints(text);
    return points && std::none_of(points->begin(), points->end(), [](char32_t point) {
        return point < 0x20 || (point >= 0x7F && point < 0xA0); // a title is printed as given
    });
}

std::string ExerciseAddress(std::string_view base, const ExercisePositions& e, std::uint8_t language)
{
    // Whole hundredths as the page writes them in its address: no trailing zeros, no point alone.
    const auto text = [](int position) {
        const int whole = std::abs(position) / 100;
        const int hundredths = std::abs(position) % 100;
        // The sign comes from position and not from whole, which is 0 for values between -1 and 1:
        // -5 gives "-0.05". Likewise -150 gives "-1.5" and 200 gives "2".
        std::string out = (position < 0 ? "-" : "") + std::to_string(whole);
        if (hundredths != 0) {
            out += '.';
            out += static_cast<char>('0' + hundredths / 10);
            if (hundredths % 10 != 0) {
                out += static_cast<char>('0' + hundredths % 10);
            }
        }
        return out;
    };
    std::string address(base);
    // A base that already has a query is extended with "&", so its own parameters are kept.
    address += address.find('?') == std::string::npos ? '?' : '&';
    return address + "a=" + text(e.a) + "&b=" + text(e.b) + "&c=" + text(e.c)
        + "&lang=" + std::string(LanguageCode(language));
}

std::string WorksheetPage(int count, std::uint64_t seed, WorksheetLevel level, std::uint8_t language)
{
    return WorksheetPage(count, seed, level, language, TextTables());
}

std::string WorksheetPage(
    int count, std::uint64_t seed, WorksheetLevel level, std::uint8_t language, const TextTables& tables)
{
    WorksheetOptions options;
    options.count = count;
    options.seed = seed;
    options.level = level;
    options.language = language;
    return MakeWorksheet(options, tables).sheet;
}

// Goes through the drawn versions once and grows two strings side by side: sheets with the
// exercises and keys with the answers. Both are fed from the same ExercisePositions in the same
// pass, so exercise 3 and answer 3 of a version match. The switch at the end decides which strings
// end up in which file.
WorksheetFiles MakeWorksheet(const WorksheetOptions& options, const TextTables& tables)
{
    const std::uint8_t language = options.language;
    const auto say = [language](Sentence sentence) { return Say(sentence, language); };
    const std::string levelName = say(options.level == WorksheetLevel::Easy
            ? Sentence::SheetEasy
            : (options.level == WorksheetLevel::Mixed ? Sentence::SheetMixed : Sentence::SheetHard));
    const std::string lang(LanguageCode(language));
    const bool lettered = options.versions > 1;
    const bool codes = HasCodes(options);

    std::string sheets;
    std::string keys;
    char letter = 'A';
    for (const std::vector<ExercisePositions>& version :
        DrawVersions(options.count, options.seed, options.level, options.versions)) {
        const std::string versionName = lettered
            ? HtmlEscape(Fill(say(Sentence::SheetVersion), Values { { "v", std::string(1, letter) } }))
            : std::string();
        std::string exercises;
        std::string answers;
        int number = 0;
        for (const ExercisePositions& e : version) {
            const std::string n = std::to_string(++number);
            const SolutionInput input = InputFromPositions(e.a, e.b, e.c);
            // The tables are read by the column WindowWordsColumn gives, while Say and
            // BuildExplanation take the language index itself; the two must not be swapped.
            const WorkedSolution solution = BuildWorkedSolution(input, tables, WindowWordsColumn(language));
            const std::string trinomial = TrinomialText(solution);
            const Values numberValue = { { "n", n } };

            // Escaped before it is filled: the inequalities come in as markup of their own.
            const std::string solve = Fill(HtmlEscape(say(Sentence::SheetSolve)),
                Values { { "gt", Math(trinomial + " > 0") }, { "lt", Math(trinomial + " < 0") } });
            std::string code;
            if (codes) {
                // Built from the same positions as the printed exercise. The link gets the address
                // escaped, with "&" as an entity, but the QR code gets it raw, since a reader
                // takes its characters literally.
                const std::string address = ExerciseAddress(options.pageAddress, e, language);
                code = "<a class=\"qr\" href=\"" + HtmlEscape(address) + "\">"
                    + QrSvg(address, Fill(say(Sentence::SheetQrLabel), numberValue), kQrSizeMm) + "</a>\n";
            }
            // The code stands before the heading because it floats right: a float starts level
            // with what follows it, so the heading runs beside it.
            exercises += "<section class=\"exercise\">\n" + code + "<h2>"
                + HtmlEscape(Fill(say(Sentence::SheetExercise), numberValue)) + "</h2>\n<p>" + solve
                + "</p>\n</section>\n";

            answers += "<article class=\"answer\">\n<figure><img src=\""
                + PlotDataAddress(input.CoeffA, input.CoeffB, input.CoeffC) + "\" width=\""
                + std::to_string(kPlotClientWidth / 2) + "\" height=\"" + std::to_string(kPlotClientHeight)
                + "\" alt=\""
                + HtmlEscape(Fill(say(Sentence::SheetPlotAlt), Values { { "y", "y = " + trinomial } }))
                + "\"></figure>\n"
                + RenderHtmlSection(BuildExplanation(solution, language), 3,
                    Fill(say(Sentence::SheetAnswerTitle), numberValue))
                + "</article>\n";
        }

        // Joined as plain text and escaped once as a whole, so levelName must not be escaped
        // earlier. The same foot goes under the sheet and its key, which lets the two be paired by
        // letter, level and seed.
        const std::string footer = "<footer>"
            + HtmlEscape((lettered ? std::string(say(Sentence::SheetVersionWord)) + " " + letter + " \u00B7 "
                                   : std::string())
                + say(Sentence::SheetLevelWord) + ": " + levelName + " \u00B7 " + say(Sentence::SheetSeedWord)
                + ": " + std::to_string(options.seed))
            + "</footer>\n";
        const std::string heading = lettered
            ? "<h1>" + Title(options, language) + "</h1>\n<p class=\"version\">" + versionName + "</p>\n"
            : "<h1>" + Title(options, language) + "</h1>\n";
        // The right side is built in full before += changes sheets, so both empty() tests agree
        // and the opening and closing tags match. The first version becomes the main element and
        // later ones are sections, so nothing may be added to sheets before the loop.
        sheets += std::string(sheets.empty() ? "<main class=\"sheet\">\n" : "<section class=\"sheet\">\n")
            + heading + "<p class=\"who\"><span>" + HtmlEscape(say(Sentence::SheetName)) + "</span><span>"
            + HtmlEscape(say(Sentence::SheetForm)) + "</span><span>" + HtmlEscape(say(Sentence::SheetDate))
            + "</span></p>\n<p>" + HtmlEscape(say(Sentence::SheetInstructions)) + "</p>\n"
            + (codes ? "<p class=\"qr-note\">" + HtmlEscape(say(Sentence::SheetQrNote)) + "</p>\n"
                     : std::string())
            + exercises + footer + (sheets.empty() ? "</main>\n" : "</section>\n");
        // Keys are collected apart from the sheets: the page break in kVersionStyle applies to a
        // .sheet that directly follows another .sheet, and a key between them would stop it.
        keys += "<section class=\"key\">\n<h1>" + HtmlEscape(say(Sentence::SheetAnswerKey))
            + (lettered ? " \u00B7 " + versionName : std::string()) + "</h1>\n<p>"
            + HtmlEscape(say(Sentence::SheetPlotCaption)) + "</p>\n" + answers + footer + "</section>\n";
        ++letter;
    }

    WorksheetFiles files;
    // files.key is assigned only for Separate. The answers are built in the other cases too, so
    // Omitted costs the same work and merely leaves them out.
    switch (options.key) {
    case AnswerKey::Included:
        files.sheet = Document(options, language, sheets + keys);
        break;
    case AnswerKey::Omitted:
        files.sheet = Document(options, language, sheets);
        break;
    case AnswerKey::Separate:
        files.sheet = Document(options, language, sheets);
        files.key = Document(options, language, keys);
        break;
    }
    return files;
}

} // namespace quadrivia
