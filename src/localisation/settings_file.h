#pragma once
// "Quadrivia.cfg": one binary record of 203 bytes in the working directory.
//   offset 0   HintsOn        1 byte, 1 on, 0 off
//   offset 1   StartLanguage  1 byte, a LanguageIndex (4..6 ask for a locale language file)
//   offset 2   name length    1 byte, 0..200
//   offset 3   name           200 bytes, Windows-1252; bytes after the name are zero
#include "localisation/localisation_state.h"
#include "localisation/settings_file_record.h"
#include "localisation/startup_files.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quadrivia
{

inline constexpr std::size_t kSettingsRecordSize = 203;
inline constexpr std::size_t kSettingsNameCapacity = 200;
inline constexpr std::string_view kSettingsFileName = "Quadrivia.cfg";

// The record's 203 bytes; a longer name is cut to its first 200 bytes.
std::string EncodeSettingsRecord(const SettingsFileRecord& record);

// The first record of a file's bytes. A file too short to hold one, or whose name length is
// above 200, is no settings file at all: std::nullopt.
std::optional<SettingsFileRecord> DecodeSettingsRecord(std::string_view bytes);

// Start-up step, after the locale: a usable settings file sets SettingsRecord, ShowHintsFlag,
// LanguageFileName and LanguageIndex (it wins over the locale); without one, SettingsRecord
// takes the current hints flag and language and nothing else changes. A file that can be
// read but not written counts as usable; a link someone else planted is not followed (the
// file counts as absent). Returns whether a settings file was used.
bool LoadSettings(LocalisationState& state, const std::filesystem::path& workingDir, const FileAccess& files);

// Whether closing the main window has anything to write: the default-language option is on,
// or the hints flag differs from the one read at start-up.
bool SettingsNeedSaving(const LocalisationState& state, bool defaultLanguageOn);

// Brings SettingsRecord up to date for writing: the hints flag always, the language and its
// file only when the default-language option is on.
void UpdateSettingsRecord(LocalisationState& state, bool defaultLanguageOn);

struct SettingsSaveOutcome {
    bool written = false;
    std::filesystem::path file;
    std::string error; // UTF-8, empty unless writing failed
    std::string reason; // the reason alone, for a window that words the message itself
    bool failed() const { return !error.empty(); }
};

// `FormClose`'s part: when something needs saving, updates SettingsRecord and replaces the
// settings file in `workingDir` through the whole-file writer: a new file beside the old one,
// renamed over it, so that normally a crash or a full disk leaves the old record or the new one.
// Two ways write over the old file instead, because a save that cannot happen at all loses the
// user's choice for sure: a folder that takes no new file (a class folder whose files are
// writable), and a disk or quota with no room for one (the record has a fixed size, so writing
// the bytes that changed needs none). A crash during such a write can leave a torn record,
// which the next start reads as defaults or as one of the two records.
// A Quadrivia.cfg link is followed only when the user owns it or nobody else may write its
// folder, and then only onto a file that is missing, empty or one record long; otherwise
// nothing is written. A failure is reported, never thrown: the program still closes.
SettingsSaveOutcome SaveSettings(
    LocalisationState& state, bool defaultLanguageOn, const std::filesystem::path& workingDir);

} // namespace quadrivia
