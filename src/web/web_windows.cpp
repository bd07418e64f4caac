// The desktop's other windows for the web page: the calculator with its keypad and memory, the
// help books, the About page, the notice of a refused language file, and the plot as the PNG
// file the desktop and the command-line tool write. Each goes through the core routines the
// desktop uses, so the page shows the desktop's own results.
#include "generale/calc_keypad.h"
#include "generale/evaluator.h"
#include "localisation/cp1252.h"
#include "localisation/help_book.h"
#include "localisation/language_file.h"
#include "localisation/languages.h"
#include "localisation/localisation_state.h"
#include "localisation/picture_texts.h"
#include "localisation/project_info.h"
#include "localisation/words.h"
#include "solver/plot.h"
#include "solver/png_writer.h"
#include "solver/solution_output.h"
#include "solver/solution_texts.h"
#include "web_api.h"
#include "web_shared.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Not kept by a mark of their own: the page loads two modules linked from the same functions,
// and each module's link keeps only those its export list names (src/web/CMakeLists.txt), with
// only the code they use.
#define QV_EXPORT

#if !defined(QUADRIVIA_VERSION)
#error "QUADRIVIA_VERSION comes from the build"
#endif

namespace
{

using namespace quadrivia;
using namespace quadrivia::web;

// ---- The calculator ----------------------------------------------------------------------

// The calculator as the desktop program keeps it: the lines of the open window, and what
// outlives the window (the memory, the evaluator) for the whole run of the page.
struct WebCalculator {
    // Entry, Result and MemoryShown hold Windows-1252 text: EntryFromPage converts on the way in,
    // CalculatorJson on the way out.
    CalculatorLines lines;
    CalculatorKept kept;
    EvaluatorState evaluator;
    bool opened = false;
};

// The functions below reach the calculator only through here, so a key or unit call that comes
// before qv_calc_open still finds opened lines.
WebCalculator& Calculator()
{
    static WebCalculator calculator;
    if (!calculator.opened) {
        calculator.opened = true;
        OpenCalculator(calculator.lines, calculator.evaluator);
    }
    return calculator;
}

// The page's entry line as the desktop's edit hands its text to the evaluator: one character at
// a time into Windows-1252, a "?" for each that has none. The keypad's own symbols are read
// first as the keys they stand for.
std::string EntryFromPage(std::string_view utf8)
{
    const std::string text = ReplaceTypedKeypadSymbols(utf8);
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the UTF-8 character: 0xE2, the first byte of the euro
        // sign E2 82 AC, is at least 0xE0 but below 0xF0, so three bytes are taken and become the
        // single Windows-1252 byte 0x80.
        const std::size_t length = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : (lead >= 0xC0 ? 2 : 1));
        // The length is tested before the loop reads ahead: for text that ends after E2 82, i + 3
        // is past the end, so `whole` is false and text[i + k] is not touched. The loop then
        // requires continuation bytes, 0x80 to 0xBF.
        bool whole = i + length <= text.size() && (length == 1 || lead >= 0xC0);
        for (std::size_t k = 1; whole && k < length; ++k) {
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        const std::optional<std::string> byte
            = whole ? Utf8ToCp1252(std::string_view(text).substr(i, length)) : std::nullopt;
        // A character with no Windows-1252 form, or bytes that are no whole character: one "?".
        out += byte && byte->size() == 1 ? *byte : std::string(1, '?');
        // A broken character moves on by one byte, not by its announced length, so that what
        // follows it is still read: E2 41 gives "?" for E2, then "A" for 41.
        i += whole ? length : 1;
    }
    return out;
}

const char* ActionName(CalcAction action)
{
    // There is no default case, so a compiler that warns about switches can point out an
    // enumerator without a name. StyleName and PictureName are built the same way.
    switch (action) {
    case CalcAction::None:
        return "none";
    case CalcAction::Close:
        return "close";
    case CalcAction::Help:
        return "help";
    }
    return "none";
}

// The state for the page; `entry` is the entry line it should show (UTF-8).
std::string CalculatorJson(const CalcKeyOutcome& outcome, std::uint8_t column, std::string_view entry)
{
    const WebCalculator& calc = Calculator();
    const std::string& unit
        = Languages().tables.common(calc.lines.Radians ? Common::RadiansText : Common::DegreesText, column);
    // `entry` is already UTF-8 and is not converted again; a second conversion would turn each
    // byte of an accented letter into a character of its own. "action" is only reported: nothing
    // here closes a window or opens the help.
    return "{\"entry\": " + JsonString(entry) + ", \"result\": " + JsonString(Cp1252ToUtf8(calc.lines.Result))
        + ", \"memory\": " + JsonString(Cp1252ToUtf8(calc.lines.MemoryShown))
        + ", \"radians\": " + (calc.lines.Radians ? "true" : "false")
        + ", \"unit\": " + JsonString(Cp1252ToUtf8(unit)) + ", \"beep\": " + (outcome.beep ? "true" : "false")
        + ", \"fault\": " + JsonString(PlatformFaultMessage(outcome.fault)) + ", \"action\": \""
        + ActionName(outcome.action) + "\", \"helpTopic\": " + std::to_string(kCalculatorHelpTopic) + "}";
}

const char* StyleName(CalcKeyStyle style)
{
    switch (style) {
    case CalcKeyStyle::Normal:
        return "normal";
    case CalcKeyStyle::Large:
        return "large";
    case CalcKeyStyle::LargeBold:
        return "large-bold";
    case CalcKeyStyle::LargeBoldSerif:
        return "large-bold-serif";
    case CalcKeyStyle::HelpMark:
        return "help-mark";
    }
    return "normal";
}

const char* PictureName(CalcPicture picture)
{
    switch (picture) {
    case CalcPicture::None:
        return "";
    case CalcPicture::SquareRoot:
        return "square-root";
    case CalcPicture::Backspace:
        return "backspace";
    case CalcPicture::Radians:
        return "radians";
    }
    return "";
}

// Shows the line as the calculator holds it after the call, so a character that EntryFromPage
// turned into "?" comes back as "?". qv_calc_enter passes the page's own text to the other
// overload instead.
std::string CalculatorJson(const CalcKeyOutcome& outcome, std::uint8_t column)
{
    return CalculatorJson(outcome, column, Cp1252ToUtf8(Calculator().lines.Entry));
}

// Building a std::string from a null pointer is undefined, so the unit keys' hints and the
// ordinary keys' accessible names and appended texts pass through here and come out as "" when
// they are null.
std::string OrEmpty(const char* text)
{
    return text == nullptr ? std::string() : std::string(text);
}

// ---- Help books --------------------------------------------------------------------------

std::map<std::uint8_t, helpbook::Book>& Books()
{
    // One book per language, kept while the page is open. A map leaves its elements in place when
    // others are added, so a pointer from BookOf survives the arrival of another language's book.
    static std::map<std::uint8_t, helpbook::Book> books;
    return books;
}

// The words the help viewer shows of its own, in the book's language: built in for Italian,
// English and French, from the book's "#word" lines for the others (English where it has none).
std::string ViewerWordsJson(std::uint8_t language, const helpbook::Book& book)
{
    InterfaceWords words;
    const std::uint8_t column = WindowWordsColumn(language);
    if (column == Loaded) {
        words.storeLoaded(book.words);
    }
    std::string json = "{";
    for (const InterfaceWord key : { InterfaceWord::ContentsTab, InterfaceWord::IndexTab,
             InterfaceWord::DisplayButton, InterfaceWord::FindLabel, InterfaceWord::ContentsAndIndex,
             InterfaceWord::HelpTopic, InterfaceWord::HelpTitle }) {
        // The text starts as one bracket, so a length above 1 means a member is already in it and
        // a comma is due. The other JSON loops rely on the same one-character start.
        json += std::string(json.size() > 1 ? ", " : "") + JsonString(InterfaceWordName(key)) + ": "
            + JsonString(Cp1252ToUtf8(words.get(key, column)));
    }
    return json + "}";
}

// The answer of both qv_help_add and qv_help_contents, so the page reads a book the same way
// whether it has just been added or was there before. The titles go out unconverted, while the
// viewer's words are converted from Windows-1252.
std::string ContentsJson(std::uint8_t language, const helpbook::Book& book)
{
    std::string topics = "[";
    for (const helpbook::Topic& topic : book.topics) {
        topics += std::string(topics.size() > 1 ? ", " : "") + "{\"number\": " + std::to_string(topic.number)
            + ", \"title\": " + JsonString(topic.title) + "}";
    }
    return "{\"title\": " + JsonString(book.title) + ", \"topics\": " + topics + "]"
        + ", \"words\": " + ViewerWordsJson(language, book) + "}";
}

// Null when the language is not available now or has no book yet. The book of a language that is
// no longer loaded stays in the map, hidden by AvailableLanguage, and is found again once that
// language is loaded again.
const helpbook::Book* BookOf(const char* lang)
{
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    if (!language) {
        return nullptr;
    }
    const auto found = Books().find(*language);
    return found == Books().end() ? nullptr : &found->second;
}

// The last PNG file qv_plot_png made, until the next call.
std::string g_png;

std::string StringList(const std::vector<std::string>& items)
{
    std::string json = "[";
    for (const std::string& item : items) {
        json += std::string(json.size() > 1 ? ", " : "") + JsonString(item);
    }
    return json + "]";
}

} // namespace

extern "C" {

// ---- The calculator ----------------------------------------------------------------------

QV_EXPORT const char* qv_calc_keys(void)
{
    // Each function that returns text has a buffer of its own, so its text stays valid while the
    // others are called and is overwritten by the next call of the same function. The page has to
    // copy it before then.
    static std::string out;
    std::string keys = "[";
    for (const CalcKeyDef& key : CalcKeys()) {
        keys += std::string(keys.size() > 1 ? ", " : "") + "{\"name\": " + JsonString(key.objectName)
            + ", \"caption\": " + JsonString(key.caption) + ", \"picture\": "
            + JsonString(PictureName(key.picture)) + ", \"label\": " + JsonString(OrEmpty(key.accessibleName))
            + ", \"left\": " + std::to_string(key.left) + ", \"top\": " + std::to_string(key.top)
            + ", \"width\": " + std::to_string(key.width) + ", \"height\": " + std::to_string(kCalcKeySize)
            + ", \"style\": \"" + StyleName(key.style)
            + "\", \"appends\": " + JsonString(OrEmpty(key.appends)) + "}";
    }
    std::string units = "[";
    for (const CalcUnitKeyDef& unit : CalcUnitKeys()) {
        units += std::string(units.size() > 1 ? ", " : "") + "{\"name\": " + JsonString(unit.objectName)
            + ", \"caption\": " + JsonString(unit.caption) + ", \"picture\": "
            + JsonString(PictureName(unit.picture)) + ", \"hint\": " + JsonString(OrEmpty(unit.hint))
            + ", \"label\": " + JsonString(unit.accessibleName) + ", \"radians\": "
            + (unit.radians ? "true" : "false") + ", \"left\": " + std::to_string(unit.left)
            + ", \"top\": " + std::to_string(unit.top) + ", \"width\": " + std::to_string(kCalcKeySize)
            + ", \"height\": " + std::to_string(kCalcKeySize) + "}";
    }
    std::string typed = "[";
    for (const TypedKeypadSymbol& symbol : TypedKeypadSymbols()) {
        typed += std::string(typed.size() > 1 ? ", " : "") + "{\"typed\": " + JsonString(symbol.typed)
            + ", \"appends\": " + JsonString(TypedSymbolAppends(symbol)) + "}";
    }
    return Keep(out, "{\"keys\": " + keys + "], \"units\": " + units + "], \"typed\": " + typed + "]}");
}

QV_EXPORT const char* qv_calc_open(const char* lang)
{
    static std::string out;
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    if (!language) {
        return Keep(out, std::string());
    }
    WebCalculator& calc = Calculator();
    // `kept` is not passed, so opening the window again cannot touch what it holds; only the lines
    // and the evaluator are handed over.
    OpenCalculator(calc.lines, calc.evaluator);
    return Keep(out, CalculatorJson({}, WindowWordsColumn(*language)));
}

QV_EXPORT const char* qv_calc_key(const char* name, const char* entry, const char* lang)
{
    static std::string out;
    const CalcKeyDef* key = FindCalcKey(View(name));
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    // Both checks come before the calculator is touched, so an unknown key or language gives empty
    // text and leaves the entry and the memory as they were.
    if (key == nullptr || !language) {
        return Keep(out, std::string());
    }
    WebCalculator& calc = Calculator();
    // The page sends its entry line with every key, and it must replace the held line before the
    // key acts; otherwise the key would work on the text of an earlier call.
    calc.lines.Entry = EntryFromPage(View(entry));
    const CalcKeyOutcome outcome = PressCalcKey(calc.lines, calc.kept, calc.evaluator, key->id);
    return Keep(out, CalculatorJson(outcome, WindowWordsColumn(*language)));
}

QV_EXPORT const char* qv_calc_enter(const char* entry, const char* lang)
{
    static std::string out;
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    if (!language) {
        return Keep(out, std::string());
    }
    WebCalculator& calc = Calculator();
    // Evaluation works on this Windows-1252 copy, but the answer returns the page's own bytes, so
    // a letter read as "?" here is not replaced in the page's line.
    calc.lines.Entry = EntryFromPage(View(entry));
    const CalcKeyOutcome outcome
        = EvaluateCalculatorEntry(calc.lines, calc.kept, calc.evaluator, CalcEntryForm::Key);
    // The edit inserts the typed "=" at its caret itself: the line goes back as the page gave it.
    return Keep(out, CalculatorJson(outcome, WindowWordsColumn(*language), View(entry)));
}

QV_EXPORT const char* qv_calc_unit(int radians, const char* lang)
{
    static std::string out;
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    if (!language) {
        return Keep(out, std::string());
    }
    WebCalculator& calc = Calculator();
    // No entry comes with this call, so "entry" in the answer is the line the calculator already
    // holds. Any non-zero `radians` chooses radians, and 0 chooses degrees.
    SetCalculatorUnit(calc.lines, calc.evaluator, radians != 0);
    return Keep(out, CalculatorJson({}, WindowWordsColumn(*language)));
}

// ---- Help books --------------------------------------------------------------------------

QV_EXPORT const char* qv_help_file(const char* lang)
{
    static std::string out;
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    if (!language) {
        return Keep(out, std::string());
    }
    // As the desktop names the book of its language: the window title and ".hlp".
    const std::string& title = Languages().tables.common(Common::WindowTitle, WindowWordsColumn(*language));
    return Keep(out, Cp1252ToUtf8(title) + ".hlp");
}

QV_EXPORT const char* qv_help_add(const char* lang, const unsigned char* bytes, int size)
{
    static std::string out;
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    if (!language || bytes == nullptr || size < 0) {
        return Keep(out, "{\"error\": \"no such language or no bytes\", \"line\": 0}");
    }
    if (static_cast<std::size_t>(size) > helpbook::kMaxBookBytes) {
        return Keep(out, "{\"error\": \"larger than any help book\", \"line\": 0}");
    }
    helpbook::ParseResult parsed = helpbook::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)));
    if (!parsed.book) {
        return Keep(out,
            "{\"error\": " + JsonString(parsed.error) + ", \"line\": " + std::to_string(parsed.errorLine)
                + "}");
    }
    // A book is stored only once Parse has returned one, so a refused file leaves the language's
    // earlier book in use, and an accepted one replaces it. `book` refers to the element in the
    // map, since parsed.book has been moved from.
    helpbook::Book& book = Books()[*language] = std::move(*parsed.book);
    return Keep(out, ContentsJson(*language, book));
}

QV_EXPORT const char* qv_help_contents(const char* lang)
{
    static std::string out;
    const helpbook::Book* book = BookOf(lang);
    // The dereference needs no test of its own: BookOf returns a book only after the same lookup
    // of the same code has succeeded.
    return Keep(out, book == nullptr ? std::string() : ContentsJson(*LanguageFromCode(View(lang)), *book));
}

QV_EXPORT const char* qv_help_index(const char* lang)
{
    static std::string out;
    const helpbook::Book* book = BookOf(lang);
    if (book == nullptr) {
        return Keep(out, std::string());
    }
    // A keyword under several topics names the topic, as the viewer's index does, so the
    // reader can tell them apart.
    std::map<std::string, int> topicsOf;
    // Counting needs a pass of its own, since the first use of a keyword must already know about
    // later ones. The count is of entries, so a keyword listed twice in one topic also counts as
    // 2.
    for (const helpbook::Topic& topic : book->topics) {
        for (const std::string& keyword : topic.keywords) {
            ++topicsOf[keyword];
        }
    }
    std::string json = "[";
    for (const helpbook::Topic& topic : book->topics) {
        for (const std::string& keyword : topic.keywords) {
            // With "zero" under the topics "Keys" and "Graph" the count is 2, so the texts name
            // the topic after an en dash, while "keyword" stays "zero" in both. The space after
            // the escapes also ends the last one, which would otherwise take in a following hex
            // digit.
            const std::string text
                = topicsOf[keyword] > 1 ? keyword + " \xE2\x80\x93 " + topic.title : keyword;
            json += std::string(json.size() > 1 ? ", " : "") + "{\"keyword\": " + JsonString(keyword)
                + ", \"text\": " + JsonString(text) + ", \"topic\": " + std::to_string(topic.number) + "}";
        }
    }
    return Keep(out, json + "]");
}

QV_EXPORT const char* qv_help_topic(const char* lang, int number)
{
    static std::string out;
    const helpbook::Book* book = BookOf(lang);
    const helpbook::Topic* topic = book == nullptr ? nullptr : book->topic(number);
    if (topic == nullptr) {
        return Keep(out, std::string());
    }
    return Keep(out,
        "{\"number\": " + std::to_string(topic->number) + ", \"title\": " + JsonString(topic->title)
            + ", \"paragraphs\": " + StringList(topic->paragraphs) + "}");
}

// ---- About -------------------------------------------------------------------------------

QV_EXPORT const char* qv_about(const char* lang)
{
    static std::string out;
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    if (!language) {
        return Keep(out, std::string());
    }
    // The About window's own reading of the language: the built-in rows, or the loaded file's.
    LocalisationState state;
    // LanguageIndex is a column of the tables, not the language itself: languages without built-in
    // window words share the one loaded column.
    state.LanguageIndex = WindowWordsColumn(*language);
    state.tables = Languages().tables;
    if (state.LanguageIndex == Loaded) {
        state.LanguageLines = Languages().lines;
    }
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < kAboutShownRows; ++row) {
        lines.push_back(Cp1252ToUtf8(AboutLine(state, row)));
    }
    const auto common = [&](Common row) { return JsonString(Cp1252ToUtf8(state.common(row))); };
    return Keep(out,
        "{\"title\": " + common(Common::SpacedTitle)
            + ", \"caption\": " + JsonString(Cp1252ToUtf8(CaptionText(state.menu(Menu::Informazioni1))))
            + ", \"authors\": " + JsonString(Cp1252ToUtf8(project::kAuthors)) + ", \"translator\": "
            + common(Common::TranslatorCredit) + ", \"lines\": " + StringList(lines) + ", \"visitSite\": "
            + common(Common::VisitSiteText) + ", \"siteName\": " + common(Common::SiteName)
            + ", \"siteDescription\": " + common(Common::SiteDescription) + ", \"site\": "
            + JsonString(project::kSite) + ", \"homePage\": " + JsonString(project::kHomePage)
            + ", \"email\": " + JsonString(project::kEmail) + ", \"mailto\": "
            + JsonString(project::kMailtoLink) + ", \"version\": " + JsonString(QUADRIVIA_VERSION) + "}");
}

// ---- A translator's language file ----------------------------------------------------------

QV_EXPORT const char* qv_language_check(
    const char* fileName, const unsigned char* bytes, int size, const char* lang)
{
    static std::string out;
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    if (!language || bytes == nullptr || size < 0) {
        return Keep(out, std::string());
    }
    const std::string_view name = View(fileName);
    LanguageFileOutcome outcome;
    // A wrong extension is reported whatever the size, and a file over the limit is never split
    // into lines. The size is already known not to be negative, so the cast keeps its value.
    if (!HasLanguageFileExtension(name)) {
        outcome.verdict = LanguageFileVerdict::WrongExtension;
    } else if (static_cast<std::size_t>(size) > kMaxLanguageFileBytes) {
        outcome.verdict = LanguageFileVerdict::TooLarge;
    } else {
        // This only judges the file: Languages() is not changed, so an accepted file does not
        // become the loaded language by this call.
        outcome.verdict = CheckLanguageLines(SplitLines(
            std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))));
    }
    const char* verdict = "accepted";
    switch (outcome.verdict) {
    case LanguageFileVerdict::Accepted:
        break;
    case LanguageFileVerdict::WrongExtension:
        verdict = "wrong-extension";
        break;
    case LanguageFileVerdict::CannotOpen:
        verdict = "cannot-open";
        break;
    case LanguageFileVerdict::TooLarge:
        verdict = "too-large";
        break;
    case LanguageFileVerdict::WrongLineCount:
        verdict = "wrong-line-count";
        break;
    case LanguageFileVerdict::BadMarker:
        verdict = "bad-marker";
        break;
    }
    std::string notice = "null";
    if (outcome.showsNotice()) {
        // The notice window's words in the interface language, and the file part of the name.
        const std::uint8_t column = WindowWordsColumn(*language);
        const TextTables& tables = Languages().tables;
        notice = "{\"title\": " + JsonString(Cp1252ToUtf8(tables.common(Common::WindowTitle, column)))
            + ", \"message\": " + JsonString(Cp1252ToUtf8(tables.common(Common::CannotOpenText, column)))
            + ", \"file\": " + JsonString(FilePart(name)) + "}";
    }
    return Keep(out, "{\"verdict\": \"" + std::string(verdict) + "\", \"notice\": " + notice + "}");
}

// ---- The plot as a PNG file ----------------------------------------------------------------

QV_EXPORT int qv_plot_png(const char* a, const char* b, const char* c, int width, int height)
{
    const std::optional<std::array<int, 3>> positions = Positions(a, b, c, nullptr);
    // The limits also bound the bitmap: 8192 by 8192 is 67,108,864 pixels. Unreadable coefficients
    // are refused the same way, with no reason given.
    if (!positions || width < 2 || width > 8192 || height < 2 || height > 8192) {
        // Cleared so that qv_plot_png_size gives 0 after a refusal, not the size of the plot
        // before.
        g_png.clear();
        return 0;
    }
    PlotState plot;
    SetUpPlot(plot, width, height);
    DrawPlot(plot, CoefficientFromPosition((*positions)[0]), CoefficientFromPosition((*positions)[1]),
        CoefficientFromPosition((*positions)[2]));
    g_png = EncodePng(plot.PlotBitmap);
    // The page gets the address of the bytes as a number, which has to fit in an int. A PNG
    // contains zero bytes, so its length must come from qv_plot_png_size. The next qv_plot_png
    // call replaces or clears these bytes.
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(g_png.data()));
}

QV_EXPORT int qv_plot_png_size(void)
{
    return static_cast<int>(g_png.size());
}

// ---- The plot's context menu ---------------------------------------------------------------

QV_EXPORT const char* qv_picture_words(const char* lang)
{
    static std::string out;
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    if (!language) {
        return Keep(out, std::string());
    }
    // The captions as the plot's menu shows them, with the letter of the access key beside them.
    const std::uint8_t column = WindowWordsColumn(*language);
    // Cutting is done in Windows-1252, where a character is one byte, and converting comes last:
    // in UTF-8 an accented letter takes two bytes, and a one-byte cut would split it.
    const auto caption = [&](PictureText row) {
        const std::string& text = PictureCaption(row, column);
        const std::size_t mark = text.find('&');
        const std::string key = mark + 1 < text.size() ? text.substr(mark + 1, 1) : std::string();
        return "{\"caption\": " + JsonString(Cp1252ToUtf8(CaptionText(text)))
            + ", \"accessKey\": " + JsonString(Cp1252ToUtf8(key)) + "}";
    };
    return Keep(out,
        "{\"copy\": " + caption(PictureText::CopyPicture) + ", \"save\": " + caption(PictureText::SavePicture)
            + "}");
}

} // extern "C"
