// Fuzzes "Quadrivia.cfg": any bytes as the settings file that the program finds at start-up.
// The first 203 bytes are the record; the program never reads further, so the fuzzer borrows
// the next two bytes to vary the world around it: whether the language file the record names
// exists (and is well formed), and the user's locale. Beyond "no crash, no undefined
// behaviour" it checks, and traps when a promise breaks:
//  - a record is used exactly when the file holds 203 bytes and a name length of at most 200;
//  - whatever the record says, start-up ends with a language whose texts can be shown;
//  - the record written on close is 203 bytes and reads back as what was meant to be saved.
#include "fuzz_support.h"
#include "localisation/language_file.h"
#include "localisation/localisation_state.h"
#include "localisation/settings_state.h"
#include "localisation/startup.h"
#include "storage/settings_file.h"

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

const std::string& WellFormedLanguageFile()
{
    static const std::string text = [] {
        std::string file;
        for (std::size_t line = 0; line < kLanguageFileLines; ++line) {
            file += line == kMarkerLine ? std::string("### m") : "## text of line " + std::to_string(line);
            file += "\r\n";
        }
        return file;
    }();
    return text;
}

// The settings file holds the fuzzer's bytes; every other name is a language file, either
// well formed or absent.
class World final : public FileAccess
{
public:
    World(std::string_view settings, bool languageFilesExist)
        : m_settings(settings)
        , m_languageFilesExist(languageFilesExist)
    {
    }
    std::optional<std::string> read(const std::filesystem::path& path, std::size_t maxBytes) const override
    {
        if (path.filename() == kSettingsFileName) {
            return std::string(m_settings.substr(0, maxBytes));
        }
        if (!m_languageFilesExist) {
            return std::nullopt;
        }
        return WellFormedLanguageFile().substr(0, maxBytes);
    }

private:
    std::string_view m_settings;
    bool m_languageFilesExist;
};

constexpr std::string_view kLocales[] = { "en_US", "it_IT", "fr_FR", "es_ES", "pt_BR", "de_DE", "ja_JP", "" };

bool SameRecord(const SettingsFileRecord& a, const SettingsFileRecord& b)
{
    return a.HintsOn == b.HintsOn && a.StartLanguage == b.StartLanguage && a.LanguageFile == b.LanguageFile;
}

// Closing the window; the record read at start-up is put back afterwards, so that each call
// starts from the same state.
void CheckSave(LocalisationState& state, bool defaultLanguageOn)
{
    const SettingsFileRecord readAtStart = state.SettingsRecord;
    const bool needed = SettingsNeedSaving(state, defaultLanguageOn);
    Require(needed || !defaultLanguageOn);
    UpdateSettingsRecord(state, defaultLanguageOn);
    Require(state.SettingsRecord.HintsOn == (state.ShowHintsFlag ? 1 : 0));
    if (defaultLanguageOn) {
        Require(state.SettingsRecord.StartLanguage == state.LanguageIndex);
        Require(state.SettingsRecord.LanguageFile.size() <= kSettingsNameCapacity);
    }
    const std::string written = EncodeSettingsRecord(state.SettingsRecord);
    Require(written.size() == kSettingsRecordSize);
    const std::optional<SettingsFileRecord> reread = DecodeSettingsRecord(written);
    Require(reread.has_value() && SameRecord(*reread, state.SettingsRecord));
    state.SettingsRecord = readAtStart;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool languageFilesExist = size > kSettingsRecordSize && (data[kSettingsRecordSize] & 1) != 0;
    const std::string_view locale
        = kLocales[size > kSettingsRecordSize + 1 ? data[kSettingsRecordSize + 1] % std::size(kLocales) : 0];

    // The record reader alone.
    const std::optional<SettingsFileRecord> record = DecodeSettingsRecord(bytes);
    const bool usable = size >= kSettingsRecordSize && data[2] <= kSettingsNameCapacity;
    Require(record.has_value() == usable);
    if (record) {
        Require(record->HintsOn == data[0] && record->StartLanguage == data[1]);
        Require(record->LanguageFile == bytes.substr(3, data[2]));
        // Written again, it holds the same fields, and the bytes after the name are zero.
        const std::string again = EncodeSettingsRecord(*record);
        Require(again.size() == kSettingsRecordSize);
        Require(again.compare(0, 3 + data[2], bytes.substr(0, 3 + data[2])) == 0);
        Require(again.find_first_not_of('\0', 3 + data[2]) == std::string::npos);
        const std::optional<SettingsFileRecord> reread = DecodeSettingsRecord(again);
        Require(reread.has_value() && SameRecord(*reread, *record));
    }

    // Start-up as the main window runs it, with this file in the working folder.
    LocalisationState state = FreshState();
    const World world(bytes, languageFilesExist);
    const StartupOutcome outcome = StartLocalisation(state, locale, "/nonexistent-fuzz-folder", world);
    Require(outcome.settingsFileRead == usable);
    Require(state.LanguageIndex <= Loaded);
    Require((state.LanguageIndex == Loaded) == outcome.loadedLanguage());
    Require(state.LanguageIndex != Loaded || state.LanguageLines.size() == kLanguageFileLines);
    if (usable) {
        Require(state.ShowHintsFlag == (data[0] != 0));
        Require(SameRecord(state.SettingsRecord, *record));
    } else {
        Require(state.ShowHintsFlag);
    }
    // Every text of the chosen language can be read.
    for (std::size_t row = 0; row < kCommonRows; ++row) {
        Require(state.common(static_cast<Common>(row)).size() <= kCommonCapacity);
    }
    for (std::size_t row = 0; row < kMenuRows; ++row) {
        Require(state.menu(static_cast<Menu>(row)).size() <= kMenuCapacity);
    }

    // Closing the window, with and without the default-language option, hints as they are and
    // toggled.
    CheckSave(state, false);
    CheckSave(state, true);
    state.ShowHintsFlag = !state.ShowHintsFlag;
    CheckSave(state, false);
    CheckSave(state, true);
    return 0;
}
