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
// read but not written counts as usable. Returns whether a settings file was used.
bool LoadSettings(LocalisationState& state, const std::filesystem::path& workingDir, const FileAccess& files);

// Whether closing the main window has anything to write: the default-language option is on,
// or the hints flag differs from the one read at start-up.
bool SettingsNeedSaving(const LocalisationState& state, bool defaultLanguageOn);

// Brings SettingsRecord up to date for writing: the hints flag always, the language and its
// file only when the default-language option is on.
void UpdateSettingsRecord(LocalisationState& state, bool defaultLanguageOn);

// Writes `bytes` into a new file beside `path`, flushes it to the disk and renames it over
// `path`, so that a crash or a full disk leaves either the old file or the new one, whole.
// The new file keeps the old one's permission bits; a symbolic link stays and the file it
// names is replaced; temporary files of earlier saves cut short are removed. When the folder
// takes no new file but the old one may be written, the bytes are written over it in place.
// On failure the old file is untouched and the result is a UTF-8 message naming the file and
// the reason.
std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The same for a file that must never be seen half written (a saved picture): the new file is
// written beside the old one and renamed over it, with no writing in place. Returns the reason
// it failed, or no error; on failure the old file is untouched and nothing is left beside it.
std::error_code ReplaceFileWhole(const std::filesystem::path& path, std::string_view bytes);

struct SettingsSaveOutcome {
    bool written = false;
    std::filesystem::path file;
    std::string error; // UTF-8, empty unless writing failed
    bool failed() const { return !error.empty(); }
};

// `FormClose`'s part: when something needs saving, updates SettingsRecord and replaces the
// settings file in `workingDir`. A failure is reported, never thrown: the program still closes.
SettingsSaveOutcome SaveSettings(
    LocalisationState& state, bool defaultLanguageOn, const std::filesystem::path& workingDir);

} // namespace quadrivia
