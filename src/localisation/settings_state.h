#pragma once
// What the settings file means to the program's state: the start takes the user's two choices
// from it, and the close of the main window writes them back when they changed. The file's
// format and how it reaches the disk are in storage/settings_file.h.
#include "localisation/localisation_state.h"
#include "localisation/startup_files.h"
#include "storage/settings_file.h"

#include <filesystem>

namespace quadrivia
{

// Start-up step, after the locale: a usable settings file sets SettingsRecord, ShowHintsFlag,
// LanguageFileName and LanguageIndex (it wins over the locale); without one, SettingsRecord
// takes the current hints flag and language and nothing else changes. A file that can be
// read but not written counts as usable; a link someone else planted on its path is not
// followed (the file counts as absent). Returns whether a settings file was used.
bool LoadSettings(LocalisationState& state, const std::filesystem::path& workingDir, const FileAccess& files);

// Whether closing the main window has anything to write: the default-language option is on,
// or the hints flag differs from the one read at start-up.
bool SettingsNeedSaving(const LocalisationState& state, bool defaultLanguageOn);

// Brings SettingsRecord up to date for writing: the hints flag always, the language and its
// file only when the default-language option is on.
void UpdateSettingsRecord(LocalisationState& state, bool defaultLanguageOn);

// `FormClose`'s part: when something needs saving, updates SettingsRecord and writes it into
// `workingDir` (WriteSettingsFile). A failure is reported, never thrown: the program still
// closes.
SettingsSaveOutcome SaveSettings(
    LocalisationState& state, bool defaultLanguageOn, const std::filesystem::path& workingDir);

} // namespace quadrivia
