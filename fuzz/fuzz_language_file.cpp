// Fuzzes a translator's language file: any bytes as the file's content, read through the two
// ways the program meets one (chosen by the user from the menu, and asked for by the locale at
// start-up), each time into fresh tables. Beyond "no crash, no undefined behaviour" it checks
// what the windows rely on afterwards, and traps when a promise breaks:
//  - a file is accepted exactly when it has 118 lines and the marker, and then language 3
//    holds its lines, every table cell cut to its capacity;
//  - a rejected file leaves the language, the tables and the kept lines as they were;
//  - every text survives the trip to UTF-8 and back byte for byte.
#include "fuzz_support.h"
#include "localisation/cp1252.h"
#include "localisation/language_file.h"
#include "localisation/languages.h"
#include "localisation/locale_table.h"
#include "localisation/localisation_state.h"
#include "localisation/startup.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace
{

using namespace quadrivia;

using fuzz::FreshState;
using fuzz::Require;

// Every name the loader asks for holds the fuzzer's bytes.
class OneFile final : public FileAccess
{
public:
    explicit OneFile(std::string_view bytes)
        : m_bytes(bytes)
    {
    }
    std::optional<std::string> read(const std::filesystem::path&, std::size_t maxBytes) const override
    {
        return std::string(m_bytes.substr(0, maxBytes));
    }

private:
    std::string_view m_bytes;
};

void RequireRoundTrip(const std::string& text)
{
    const std::optional<std::string> back = Utf8ToCp1252(Cp1252ToUtf8(text));
    Require(back.has_value() && *back == text);
}

// The loaded language's column, compared with what the file's lines say it must hold.
void CheckLoadedColumn(const LocalisationState& state, const std::vector<std::string>& lines)
{
    Require(state.LanguageIndex == Loaded);
    Require(state.LanguageLines == lines);
    for (std::size_t row = 0; row < kMenuRows; ++row) {
        const std::string& cell = state.tables.menu(static_cast<Menu>(row), Loaded);
        Require(cell.size() <= kMenuCapacity);
        Require(cell == CutToCapacity(std::string(LineText(lines[87 + row])), kMenuCapacity));
        RequireRoundTrip(cell);
    }
    for (std::size_t row = 0; row < kCommonRows; ++row) {
        const std::string& cell = state.tables.common(static_cast<Common>(row), Loaded);
        Require(cell.size() <= kCommonCapacity);
        Require(cell == CutToCapacity(std::string(LineText(lines[103 + row])), kCommonCapacity));
        RequireRoundTrip(cell);
    }
    for (std::uint8_t language = 0; language < kLanguageColumns; ++language) {
        const std::string& caption = state.tables.otherLanguageCaption(language);
        Require(caption.size() <= kOtherCaptionCapacity);
        RequireRoundTrip(caption);
    }
    // The About window shows the first 82 lines after their three skipped characters.
    for (std::size_t row = 0; row < kAboutShownRows; ++row) {
        RequireRoundTrip(std::string(LineText(state.LanguageLines[row])));
    }
}

// What a rejected file must leave as it was: the language and everything of language 3.
struct LoadedLanguage {
    std::uint8_t index = 0;
    std::vector<std::string> lines;
    std::vector<std::string> cells;

    explicit LoadedLanguage(const LocalisationState& state)
        : index(state.LanguageIndex)
        , lines(state.LanguageLines)
    {
        for (std::size_t row = 0; row < kMenuRows; ++row) {
            cells.push_back(state.tables.menu(static_cast<Menu>(row), Loaded));
        }
        for (std::size_t row = 0; row < kCommonRows; ++row) {
            cells.push_back(state.tables.common(static_cast<Common>(row), Loaded));
        }
        for (std::uint8_t language = 0; language < kLanguageColumns; ++language) {
            cells.push_back(state.tables.otherLanguageCaption(language));
        }
    }
    bool operator==(const LoadedLanguage&) const = default;
};

void CheckUntouched(const LocalisationState& state, const LoadedLanguage& before)
{
    Require(LoadedLanguage(state) == before);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const OneFile files(bytes);
    const std::filesystem::path folder = "/nonexistent-fuzz-folder";

    // The reader alone: no line holds a line end, and a NUL ends the text.
    const std::vector<std::string> lines = SplitLines(bytes);
    for (const std::string& line : lines) {
        Require(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    }
    const bool wellFormed = lines.size() == kLanguageFileLines && lines[kMarkerLine].size() >= 5
        && lines[kMarkerLine][4] == 'm';
    Require((CheckLanguageLines(lines) == LanguageFileVerdict::Accepted) == wellFormed);

    // Chosen from the menu, into fresh tables.
    {
        LocalisationState state = FreshState();
        const LoadedLanguage before(state);
        const LanguageFileOutcome outcome = LoadChosenLanguageFile(state, "fuzz.lng", folder, files);
        Require(outcome.accepted() == wellFormed);
        Require(outcome.lineCount == lines.size());
        Require(!outcome.reason().empty());
        if (wellFormed) {
            CheckLoadedColumn(state, lines);
            Require(!outcome.showsNotice());
        } else {
            CheckUntouched(state, before);
            Require(outcome.showsNotice());
        }

        // Once more over what the first load left: a second accepted file replaces the first
        // whole, a rejected one leaves it in place.
        const LoadedLanguage afterFirst(state);
        const LanguageFileOutcome again = LoadChosenLanguageFile(state, "again.lng", folder, files);
        Require(again.accepted() == wellFormed);
        if (wellFormed) {
            CheckLoadedColumn(state, lines);
        } else {
            CheckUntouched(state, afterFirst);
        }

        // A name without the extension is never read, whatever the file holds.
        const LoadedLanguage beforeWrongName(state);
        const LanguageFileOutcome wrongName = LoadChosenLanguageFile(state, "fuzz.LNG", folder, files);
        Require(wrongName.verdict == LanguageFileVerdict::WrongExtension);
        CheckUntouched(state, beforeWrongName);
    }

    // Asked for by the locale at start-up: the language ends as 3 or as English, never between.
    {
        LocalisationState state = FreshState();
        state.LanguageIndex = SpanishRequest;
        const LanguageFileOutcome outcome = StartupLanguageLoad(state, folder, files);
        Require(outcome.accepted() == wellFormed);
        Require(state.LanguageIndex == (wellFormed ? Loaded : English));
        Require(state.LanguageFileName == LocaleLanguageFileName(SpanishRequest));
        if (wellFormed) {
            CheckLoadedColumn(state, lines);
        } else {
            Require(state.LanguageLines.empty());
        }
    }
    return 0;
}
