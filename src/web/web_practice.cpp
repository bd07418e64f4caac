// Practice for the web page: one practice session, as the desktop's practice window keeps it,
// with the window's words, the answer checker's verdicts and hints and the worked solution, all
// from the core. The session lives in the module's memory for as long as the page is open:
// nothing is stored and nothing leaves the device.
#include "classroom/answer_check.h"
#include "classroom/exact_quadratic.h"
#include "classroom/practice.h"
#include "classroom/worksheet_exercises.h"
#include "decimal/whole_number.h"
#include "localisation/cp1252.h"
#include "localisation/help_book.h"
#include "localisation/languages.h"
#include "localisation/words.h"
#include "solver/solution_output.h"
#include "web_api.h"
#include "web_shared.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Not kept by a mark of their own: the page loads two modules linked from the same functions,
// and each module's link keeps only those its export list names (src/web/CMakeLists.txt), with
// only the code they use.
#define QV_EXPORT

namespace
{

using namespace quadrivia;
using namespace quadrivia::web;

std::unique_ptr<PracticeSession>& Session()
{
    static std::unique_ptr<PracticeSession> session;
    return session;
}

const char* LevelName(WorksheetLevel level)
{
    switch (level) {
    case WorksheetLevel::Easy:
        return "easy";
    case WorksheetLevel::Mixed:
        return "mixed";
    case WorksheetLevel::Hard:
        return "hard";
    }
    return "easy";
}

const char* RelationName(Relation relation)
{
    switch (relation) {
    case Relation::Greater:
        return ">";
    case Relation::GreaterOrEqual:
        return ">=";
    case Relation::Less:
        return "<";
    case Relation::LessOrEqual:
        return "<=";
    }
    return ">";
}

// "" is any of the four; otherwise the names the command-line tool's --relation takes.
std::optional<std::optional<Relation>> ChosenRelation(std::string_view name)
{
    if (name.empty()) {
        return std::optional<Relation>();
    }
    if (const std::optional<Relation> relation = RelationFromName(name)) {
        return std::optional<Relation>(*relation);
    }
    return std::nullopt;
}

// A position as the command-line tool takes a coefficient: "1.5", "-2", "0.25".
std::string CoefficientText(int hundredths)
{
    const int whole = std::abs(hundredths) / 100;
    const int cents = std::abs(hundredths) % 100;
    std::string text = (hundredths < 0 ? "-" : "") + std::to_string(whole);
    if (cents != 0) {
        text += "." + std::string(cents < 10 ? "0" : "") + std::to_string(cents);
        if (text.back() == '0') {
            text.pop_back();
        }
    }
    return text;
}

std::string StateJson(const PracticeSession& session)
{
    const PracticeExercise& exercise = session.exercise();
    const auto& [a, b, c] = exercise.hundredths;
    const std::optional<Relation> chosen = session.chosenRelation();
    return "{\"a\": " + JsonString(CoefficientText(a)) + ", \"b\": " + JsonString(CoefficientText(b))
        + ", \"c\": " + JsonString(CoefficientText(c)) + ", \"relation\": \""
        + RelationName(exercise.relation) + "\", \"inequality\": " + JsonString(InequalityText(exercise))
        + ", \"level\": \"" + LevelName(session.level()) + "\", \"chosenRelation\": \""
        + (chosen ? RelationName(*chosen) : "")
        + "\", \"rightInARow\": " + std::to_string(session.rightInARow())
        + ", \"settled\": " + (session.settled() ? "true" : "false") + "}";
}

const char* VerdictName(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Right:
        return "right";
    case CheckVerdict::Wrong:
        return "wrong";
    case CheckVerdict::Unreadable:
        return "unreadable";
    }
    return "unreadable";
}

struct NamedWord {
    const char* name;
    InterfaceWord key;
};

// The practice window's words, by the names the page uses for them.
constexpr std::array<NamedWord, 16> kPracticeWords = { {
    { "title", InterfaceWord::PracticeTitle },
    { "level", InterfaceWord::PracticeLevel },
    { "easy", InterfaceWord::LevelEasy },
    { "mixed", InterfaceWord::LevelMixed },
    { "hard", InterfaceWord::LevelHard },
    { "sign", InterfaceWord::PracticeSign },
    { "anySign", InterfaceWord::AnySign },
    { "solve", InterfaceWord::PracticeSolve },
    { "answer", InterfaceWord::PracticeAnswer },
    { "check", InterfaceWord::PracticeCheck },
    { "showSolution", InterfaceWord::PracticeShowSolution },
    { "next", InterfaceWord::PracticeNext },
    { "streak", InterfaceWord::PracticeStreak },
    { "solution", InterfaceWord::PracticeSolution },
    { "close", InterfaceWord::PracticeClose },
    { "menu", InterfaceWord::PracticeMenu },
} };

} // namespace

extern "C" {

QV_EXPORT const char* qv_practice_start(const char* seed, const char* level, const char* relation)
{
    static std::string out;
    const std::optional<std::uint64_t> chosenSeed = ParseWholeNumber(View(seed), 20);
    const std::optional<WorksheetLevel> chosenLevel = WorksheetLevelFromName(View(level));
    const std::optional<std::optional<Relation>> chosenRelation = ChosenRelation(View(relation));
    if (!chosenSeed || !chosenLevel || !chosenRelation) {
        return Keep(out, std::string());
    }
    Session() = std::make_unique<PracticeSession>(*chosenSeed, *chosenLevel, *chosenRelation);
    return Keep(out, StateJson(*Session()));
}

QV_EXPORT const char* qv_practice_level(const char* level)
{
    static std::string out;
    const std::optional<WorksheetLevel> chosen = WorksheetLevelFromName(View(level));
    if (!Session() || !chosen) {
        return Keep(out, std::string());
    }
    Session()->setLevel(*chosen);
    return Keep(out, StateJson(*Session()));
}

QV_EXPORT const char* qv_practice_relation(const char* relation)
{
    static std::string out;
    const std::optional<std::optional<Relation>> chosen = ChosenRelation(View(relation));
    if (!Session() || !chosen) {
        return Keep(out, std::string());
    }
    Session()->setRelation(*chosen);
    return Keep(out, StateJson(*Session()));
}

QV_EXPORT const char* qv_practice_next(void)
{
    static std::string out;
    if (!Session()) {
        return Keep(out, std::string());
    }
    Session()->next();
    return Keep(out, StateJson(*Session()));
}

QV_EXPORT const char* qv_practice_state(void)
{
    static std::string out;
    return Keep(out, Session() ? StateJson(*Session()) : std::string());
}

QV_EXPORT const char* qv_practice_check(const char* answer, const char* lang)
{
    static std::string out;
    // The checker's sentences are the core's own in all six languages: no language file needed.
    const std::optional<std::uint8_t> language = LanguageFromCode(View(lang));
    if (!Session() || !language) {
        return Keep(out, std::string());
    }
    const std::string_view typed = View(answer);
    const AnswerCheck check = Session()->check(typed);
    return Keep(out,
        "{\"verdict\": \"" + std::string(VerdictName(check.verdict))
            + "\", \"text\": " + JsonString(CheckVerdictText(check, *language))
            + ", \"hint\": " + JsonString(CheckHintText(check, *language, typed))
            + ", \"rightInARow\": " + std::to_string(Session()->rightInARow())
            + ", \"settled\": " + (Session()->settled() ? "true" : "false") + "}");
}

QV_EXPORT const char* qv_practice_solution(const char* lang)
{
    static std::string out;
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    if (!Session() || !language) {
        return Keep(out, std::string());
    }
    std::string solution = Session()->showWorkedSolution(Languages().tables, *language);
    return Keep(out,
        "{\"solution\": " + JsonString(solution)
            + ", \"rightInARow\": " + std::to_string(Session()->rightInARow()) + "}");
}

QV_EXPORT const char* qv_practice_words(const char* lang, const unsigned char* book, int size)
{
    static std::string out;
    const std::optional<std::uint8_t> language = AvailableLanguage(lang);
    if (!language) {
        return Keep(out, std::string());
    }
    const std::uint8_t column = WindowWordsColumn(*language);
    // As the desktop: a loaded language's window words come from its help book's "#word" lines,
    // English where the book has none (or no book is given, or the book is refused).
    InterfaceWords words;
    bool fromBook = false;
    if (column == Loaded && book != nullptr && size > 0
        && static_cast<std::size_t>(size) <= helpbook::kMaxBookBytes) {
        const helpbook::ParseResult parsed = helpbook::Parse(
            std::string_view(reinterpret_cast<const char*>(book), static_cast<std::size_t>(size)));
        if (parsed.book) {
            words.storeLoaded(parsed.book->words);
            fromBook = true;
        }
    }
    std::string json = "{";
    for (const NamedWord& named : kPracticeWords) {
        json += std::string(json.size() > 1 ? ", " : "") + JsonString(named.name) + ": "
            + JsonString(Cp1252ToUtf8(CaptionText(words.get(named.key, column))));
    }
    // The book the words come from for a loaded language, named as the desktop looks it up.
    const std::string bookName = column == Loaded
        ? Cp1252ToUtf8(Languages().tables.common(Common::WindowTitle, column)) + ".hlp"
        : std::string();
    json += ", \"book\": " + JsonString(bookName) + ", \"fromBook\": " + (fromBook ? "true" : "false");
    return Keep(out, json + "}");
}

} // extern "C"
