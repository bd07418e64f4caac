// The web page's way into the core: each function does what the matching command of
// quadrivia-cli does, through the same core routines, and hands back the bytes the tool writes.
#include "web_api.h"

#include "classroom/explain_render.h"
#include "classroom/plot_sound.h"
#include "classroom/plot_words.h"
#include "classroom/worksheet.h"
#include "classroom/worksheet_exercises.h"
#include "decimal/whole_number.h"
#include "generale/calc_keypad.h"
#include "generale/evaluator.h"
#include "localisation/access_key.h"
#include "localisation/cp1252.h"
#include "localisation/help_book.h"
#include "localisation/language_file.h"
#include "localisation/languages.h"
#include "localisation/localisation_state.h"
#include "localisation/project_info.h"
#include "localisation/text_tables.h"
#include "solver/plot.h"
#include "solver/png_writer.h"
#include "solver/solution_output.h"
#include "solver/solution_texts.h"
#include "web_shared.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Not kept by a mark of their own: the page loads two modules linked from the same functions,
// and each module's link keeps only those its export list names (src/web/CMakeLists.txt), with
// only the code they use.
#define QV_EXPORT

namespace
{

using namespace quadrivia;
using namespace quadrivia::web;

// The classroom language of one of our shipped file names, given as the page fetched it
// (UTF-8, perhaps with its folder) or in the Windows-1252 spelling of our tables.
std::optional<std::uint8_t> ShippedLanguageOfName(std::string_view name)
{
    // Whatever folder the page put before the name is dropped first, since the loop below compares
    // whole names.
    name = FilePart(name);
    // A name that cannot be converted stands in for itself, so `spelled` always has something to
    // compare. The loop tries the converted spelling and the bytes as given, which lets both a
    // UTF-8 name and one already spelled as in the table match. Both comparisons are exact, letter
    // case included.
    const std::string spelled = Utf8ToCp1252(name).value_or(std::string(name));
    for (const Language& language : LanguageTable()) {
        // Built-in languages are skipped because they have no file to load; their empty file name
        // would otherwise match an empty `name`.
        if (!language.builtIn() && (spelled == language.fileName || name == language.fileName)) {
            return language.index;
        }
    }
    return std::nullopt;
}

} // namespace

extern "C" {

QV_EXPORT const char* qv_solve(const char* a, const char* b, const char* c, const char* lang)
{
    // Each exported function has a static buffer of its own, so the page may still read this
    // result while it calls another function; only the next qv_solve overwrites it.
    static std::string out;
    std::string error;
    const std::optional<std::array<int, 3>> positions = Positions(a, b, c, &error);
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    // The coefficients are judged before the language, so when both are bad the caller hears only
    // about the coefficients.
    if (!positions) {
        return Keep(out, "{\"error\": " + JsonString(error) + "}\n");
    }
    if (!language) {
        return Keep(
            out, "{\"error\": " + JsonString("unknown language '" + std::string(View(lang)) + "'") + "}\n");
    }
    const std::array<int, 3>& p = *positions;
    const SolutionTexts texts = ComputeSolutionTexts(
        InputFromPositions(p[0], p[1], p[2]), Languages().tables, WindowWordsColumn(*language), 0.0f);
    return Keep(out, SolutionJsonOutput(texts));
}

QV_EXPORT const char* qv_explain(
    const char* a, const char* b, const char* c, const char* lang, const char* format)
{
    static std::string out;
    const std::optional<std::array<int, 3>> positions = Positions(a, b, c, nullptr);
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    const std::optional<ExplainFormat> chosen = ExplainFormatFromName(View(format));
    // The refusal here is a bare empty string, with no reason given; that is why Positions gets
    // nullptr where qv_solve passes a place for the error text.
    if (!positions || !language || !chosen) {
        return Keep(out, std::string());
    }
    return Keep(out, ExplainOutput(*positions, Languages().tables, *language, *chosen));
}

QV_EXPORT const char* qv_worksheet(int count, const char* level, const char* seed, const char* lang)
{
    static std::string out;
    const std::optional<WorksheetLevel> chosenLevel = WorksheetLevelFromName(View(level));
    // As the command-line tool reads --seed.
    const std::optional<std::uint64_t> chosenSeed = ParseWholeNumber(View(seed), 20);
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    // The three optionals are dereferenced below without another look, so this check must stay
    // ahead of the filling of the options.
    if (count < kMinExercises || count > kMaxExercises || !chosenLevel || !chosenSeed || !language) {
        return Keep(out, std::string());
    }
    // The versions, the title and the key mode keep the defaults of WorksheetOptions; the page
    // address is the build's own. qv_class_worksheet takes all four from its caller instead.
    WorksheetOptions options;
    options.count = count;
    options.seed = *chosenSeed;
    options.level = *chosenLevel;
    options.language = *language;
    options.pageAddress = project::kPageAddress;
    return Keep(out, MakeWorksheet(options, Languages().tables).sheet);
}

QV_EXPORT const char* qv_class_worksheet(int count, const char* level, const char* seed, const char* lang,
    int versions, const char* title, const char* key, const char* pageAddress, const char* part)
{
    static std::string out;
    const std::optional<WorksheetLevel> chosenLevel = WorksheetLevelFromName(View(level));
    // The seed travels as text because a JavaScript number is exact only up to 2^53, while the
    // largest seed, 18446744073709551615, has 20 digits.
    const std::optional<std::uint64_t> chosenSeed = ParseWholeNumber(View(seed), 20);
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    // These four views own nothing: they look into the caller's strings, which need only last for
    // this call. What the options keep of them, the title and the address, is copied into a
    // std::string below.
    const std::string_view keyMode = View(key);
    const std::string_view wanted = View(part);
    const std::string_view address = View(pageAddress);
    const std::string_view chosenTitle = View(title);
    // One bad argument refuses the whole call. An empty title or address is a valid choice meaning
    // "none", so it skips the test that a non-empty one has to pass. An unknown key mode or part
    // is refused here, which lets the code below tell them apart with fewer comparisons.
    if (count < kMinExercises || count > kMaxExercises || !chosenLevel || !chosenSeed || !language
        || versions < kMinVersions || versions > kMaxVersions
        || (keyMode != "on" && keyMode != "off" && keyMode != "separate")
        || (wanted != "sheet" && wanted != "key") || (!address.empty() && !IsPageAddress(address))
        || (!chosenTitle.empty() && !IsSheetTitle(chosenTitle))) {
        return Keep(out, std::string());
    }
    WorksheetOptions options;
    options.count = count;
    options.seed = *chosenSeed;
    options.level = *chosenLevel;
    options.language = *language;
    options.versions = versions;
    options.title = std::string(chosenTitle);
    // The check above let through only "on", "off" and "separate", so the last branch can only be
    // "separate".
    options.key = keyMode == "on" ? AnswerKey::Included
                                  : (keyMode == "off" ? AnswerKey::Omitted : AnswerKey::Separate);
    options.pageAddress = std::string(address);
    // One run makes both texts and only the wanted one is handed back; a page that needs sheet and
    // key calls twice with the same arguments. `files` is not const, so that the chosen text can
    // be moved out rather than copied.
    WorksheetFiles files = MakeWorksheet(options, Languages().tables);
    return Keep(out, wanted == "sheet" ? std::move(files.sheet) : std::move(files.key));
}

QV_EXPORT const char* qv_eval(const char* expression, int radians)
{
    static std::string out;
    EvaluatorState state;
    // Any non-zero value means radians. The factor belongs to the state and has to be set before
    // the expression is evaluated.
    state.AngleFactor = radians != 0 ? kRadiansFactor : kDegreesFactor;
    // The evaluator works on Windows-1252 text, so the expression is converted on the way in and
    // the result line, or the error message, back to UTF-8 on the way out.
    const std::optional<std::string> text = Utf8ToCp1252(View(expression));
    if (!text) {
        // As the tool: a text the window could never receive fails as a defect of the text.
        SetEvalError(state, EvalError::Syntax);
        return Keep(out, Cp1252ToUtf8(state.EvalMessage));
    }
    return Keep(out, Cp1252ToUtf8(EvaluateEntryText(state, *text).ResultLine));
}

QV_EXPORT int qv_plot(const char* a, const char* b, const char* c, int width, int height)
{
    static std::vector<std::uint8_t> rgba;
    const std::optional<std::array<int, 3>> positions = Positions(a, b, c, nullptr);
    // The client area is twice the canvas's width, so widths 1..4096 become 2..8192, the same
    // range as the height. The largest picture takes 4096 x 8192 x 4 = 134217728 bytes.
    if (!positions || width < 1 || width > 4096 || height < 2 || height > 8192) {
        return 0;
    }
    PlotState plot;
    SetUpPlot(plot, 2 * width, height);
    DrawPlot(plot, CoefficientFromPosition((*positions)[0]), CoefficientFromPosition((*positions)[1]),
        CoefficientFromPosition((*positions)[2]));
    const Raster& raster = plot.PlotBitmap;
    // The size comes from the raster itself, which the loops below follow, and not from the
    // arguments. Resizing may move the buffer, so an address from an earlier call must not be used
    // after this one.
    rgba.resize(static_cast<std::size_t>(raster.width()) * static_cast<std::size_t>(raster.height()) * 4);
    // rowColors receives a bare pointer, so the row must have its full width before the first
    // call; it is then reused for every line.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(raster.width()));
    std::size_t at = 0;
    for (int y = 0; y < raster.height(); ++y) {
        raster.rowColors(y, row.data());
        for (const std::uint32_t colour : row) {
            // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; each cast keeps the
            // low byte of what was shifted down. The colour 0x00FFFF is thus written as 00 FF FF
            // and then the opaque FF.
            rgba[at++] = static_cast<std::uint8_t>(colour >> 16);
            rgba[at++] = static_cast<std::uint8_t>(colour >> 8);
            rgba[at++] = static_cast<std::uint8_t>(colour);
            rgba[at++] = 0xFF; // the PNG the tool writes has no alpha: every pixel is opaque
        }
    }
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(rgba.data()));
}

QV_EXPORT const char* qv_add_language(const char* fileName, const unsigned char* bytes, int size)
{
    static std::string out;
    // The name alone decides which language code the file gets; the bytes are checked afterwards
    // without reference to it.
    const std::optional<std::uint8_t> language = ShippedLanguageOfName(View(fileName));
    if (!language || bytes == nullptr || size < 0) {
        return Keep(out, std::string());
    }
    // The file is read into a state of its own, so a refused one leaves the language loaded
    // before, and its tables, untouched.
    LocalisationState state;
    const std::string_view text(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    if (!AcceptLanguageText(state, text).accepted()) {
        return Keep(out, std::string());
    }
    // These three change together, and only after acceptance: `loaded` tells whose words the
    // tables' extra column holds, and qv_languages pairs the two.
    Languages().tables = state.tables;
    Languages().loaded = language;
    Languages().lines = std::move(state.LanguageLines);
    return Keep(out, std::string(LanguageCode(*language)));
}

QV_EXPORT const char* qv_languages(void)
{
    static std::string out;
    const TextTables& tables = Languages().tables;
    struct Row {
        std::uint8_t language;
        std::string caption;
    };
    std::vector<Row> rows;
    for (const Language& language : LanguageTable()) {
        // Languages without a menu item are passed over here; the loaded one is added after the
        // loop, so it comes last, with its caption taken from the tables' extra column.
        if (language.menuItem) {
            rows.push_back({ language.index, tables.menu(*language.menuItem, language.index) });
        }
    }
    if (Languages().loaded) {
        rows.push_back({ *Languages().loaded, tables.otherLanguageCaption(Loaded) });
    }
    std::string json = "[";
    for (const Row& row : rows) {
        // Once the text is longer than the opening "[", an entry has been written and a separator
        // is due. The std::string around the choice is needed, since two plain literals cannot be
        // joined with +.
        json += std::string(json.size() > 1 ? ", " : "")
            + "{\"code\": " + JsonString(LanguageCode(row.language))
            + ", \"name\": " + JsonString(Cp1252ToUtf8(WithoutAccessKey(row.caption))) + "}";
    }
    return Keep(out, json + "]");
}

QV_EXPORT const char* qv_language_table(void)
{
    static std::string out;
    std::string json = "[";
    for (const Language& language : LanguageTable()) {
        // Only the file name is converted from Windows-1252; the code and the language's own name
        // go in as they stand. Nothing here reads Languages(), so loading a language does not
        // change the answer.
        json += std::string(json.size() > 1 ? ", " : "") + "{\"code\": " + JsonString(language.code)
            + ", \"name\": " + JsonString(language.ownName)
            + ", \"file\": " + JsonString(Cp1252ToUtf8(language.fileName)) + "}";
    }
    return Keep(out, json + "]");
}

// ---- the plot for a pupil who cannot see it ----

} // extern "C"

namespace
{

// The six classroom languages of the plot's words: their own tables, no language file needed.
std::optional<std::uint8_t> PlotLanguage(const char* code)
{
    return LanguageFromCode(View(code));
}

std::optional<SolutionInput> PlotInput(const char* a, const char* b, const char* c)
{
    const std::optional<std::array<int, 3>> positions = Positions(a, b, c, nullptr);
    if (!positions) {
        return std::nullopt;
    }
    return InputFromPositions((*positions)[0], (*positions)[1], (*positions)[2]);
}

// A single-precision number in JSON, with the digits that give the same float back.
std::string JsonFloat(float value)
{
    // Nine significant digits are enough to tell any two floats apart: 0.1f is written as
    // 0.100000001. The longest finite result, such as -1.23456789e-38, has 15 characters and fits
    // easily.
    std::array<char, 32> text {};
    std::snprintf(text.data(), text.size(), "%.9g", static_cast<double>(value));
    return text.data();
}

} // namespace

extern "C" {

QV_EXPORT const char* qv_describe(const char* a, const char* b, const char* c, const char* lang)
{
    static std::string out;
    const std::optional<SolutionInput> input = PlotInput(a, b, c);
    const std::optional<std::uint8_t> language = PlotLanguage(lang);
    if (!input || !language) {
        return Keep(out, std::string());
    }
    return Keep(out, DescribePlot(*input, *language) + "\n");
}

QV_EXPORT const char* qv_plot_words(const char* a, const char* b, const char* c, const char* lang)
{
    static std::string out;
    const std::optional<SolutionInput> input = PlotInput(a, b, c);
    const std::optional<std::uint8_t> language = PlotLanguage(lang);
    if (!input || !language) {
        return Keep(out, std::string());
    }
    // The curve is worked out once, and the description, the signs, the roots and the vertex are
    // all told from this one story, so they cannot disagree.
    const PlotStory story = TellPlot(*input);
    std::string roots = "[";
    // For 2x² − 3x + 1 this gives [0.5, 1]; a curve without roots leaves the list as [].
    for (const float at : story.rootsAt) {
        roots += std::string(roots.size() > 1 ? ", " : "") + JsonFloat(at);
    }
    roots += "]";
    // With a zero first coefficient the curve is a line: `vertexAt` is not read and an unquoted
    // null is written in its place.
    const bool parabola = input->CoeffA != 0;
    return Keep(out,
        "{\"description\": " + JsonString(DescribePlot(story, *language))
            + ", \"aqua\": " + JsonString(ColourLegend(true, *language))
            + ", \"yellow\": " + JsonString(ColourLegend(false, *language)) + ", \"roots\": " + roots
            + ", \"vertex\": " + (parabola ? JsonFloat(story.vertexAt) : std::string("null"))
            + ", \"signs\": " + JsonString(DescribeSigns(story, *language))
            + ", \"noRoot\": " + JsonString(NoRootWords(*language))
            + ", \"noVertex\": " + JsonString(NoVertexWords(*language)) + "}");
}

QV_EXPORT const char* qv_plot_point(const char* a, const char* b, const char* c, double x, const char* lang)
{
    static std::string out;
    const std::optional<SolutionInput> input = PlotInput(a, b, c);
    const std::optional<std::uint8_t> language = PlotLanguage(lang);
    // JSON has no way to write NaN or infinity, so an abscissa that is not finite is refused like
    // any other bad argument.
    if (!input || !language || !std::isfinite(x)) {
        return Keep(out, std::string());
    }
    // The abscissa is rounded to single precision before the point is worked out, so the
    // calculation for 0.1 starts from about 0.100000001.
    const PlotPoint point = PointAt(*input, static_cast<float>(x));
    return Keep(out,
        "{\"x\": " + JsonFloat(point.x) + ", \"y\": " + JsonFloat(point.y)
            + ", \"sign\": " + std::to_string(point.sign)
            + ", \"words\": " + JsonString(DescribePoint(point, *language)) + "}");
}

QV_EXPORT double qv_plot_step(double x, int direction, int hundredths)
{
    // A number has no empty string to signal a refusal, so a bad argument gives `x` back
    // unchanged: the page sees a step that does not move.
    if (!std::isfinite(x) || hundredths < 1) {
        return x;
    }
    return GridStep(static_cast<float>(x), direction, hundredths);
}

QV_EXPORT int qv_sound(const char* a, const char* b, const char* c, int width, int height)
{
    // The string serves as a byte buffer. Sound data may contain zero bytes, so the caller must
    // take the length from the WAV header and not look for a terminator.
    static std::string out;
    const std::optional<SolutionInput> input = PlotInput(a, b, c);
    // The limits are those of qv_plot, so every canvas that can be drawn can also be heard.
    if (!input || width < 1 || width > 4096 || height < 2 || height > 8192) {
        return 0;
    }
    // The plot of a client area twice the canvas's width, as qv_plot draws it.
    const TraceRange range = TraceRangeOf(2 * width / 4, height / 2, width, height);
    // A canvas of 512 x 700 gives the range above 256 and 350 as its first two values, half of
    // each side. The new sound replaces the old one in the static buffer, which ends the life of
    // any address returned earlier.
    out = WaveFile(TraceSamples(*input, range));
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(out.data()));
}

// No buffer is filled here: the result is a constant of the build, so repeated calls do not
// disturb it.
QV_EXPORT const char* qv_page_address(void)
{
    // The address the build gives the sheets' QR codes by default, as `quadrivia-cli worksheet`.
    return project::kPageAddress;
}

} // extern "C"
