#pragma once
// The three moments at which the program's language and settings meet the disk: start-up,
// a language file chosen by the user, and the close of the main window.
#include "localisation/language_file.h"
#include "localisation/localisation_state.h"
#include "localisation/settings_state.h"
#include "localisation/startup_files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivia
{

// The start-up load, for a LanguageIndex above 2: a locale request takes its fixed name (the
// table of languages gives it, LocaleLanguageFileName), any other value keeps the name from the
// settings file. Leaves LanguageIndex at 3 when the file is accepted and at 1 (English)
// otherwise, silently.
//
// A fixed name is looked for in `workingDir` first, so that a school's own corrected file
// wins, and only when no such file is there in each of `shippedFolders` in turn (the language
// files installed with the program). The first file that exists decides, whether it is accepted
// or not. One found in a shipped folder leaves its whole name in LanguageFileName, so that the
// default-language option stores a name that opens again from any working folder. A name from
// the settings file is looked for in `workingDir` only, as it always was.
LanguageFileOutcome StartupLanguageLoad(LocalisationState& state, const std::filesystem::path& workingDir,
    const FileAccess& files, const std::vector<std::filesystem::path>& shippedFolders = {});

struct StartupOutcome {
    bool settingsFileRead = false;
    // Set when a language file was tried; picturePath then names its flag, if it has one.
    std::optional<LanguageFileOutcome> languageFile;
    bool loadedLanguage() const { return languageFile && languageFile->accepted(); }
};

// Everything the main window's creation needs from us, in order: the locale's language, the
// settings file (which wins over the locale) and the language file they ask for. Afterwards
// LanguageIndex is 0..3 and ShowHintsFlag is set. `localeTag` is the user's language-region
// tag ("pt_BR"); names without directory are taken in `workingDir`, and the fixed names of a
// locale's language also in `shippedFolders` (see StartupLanguageLoad).
StartupOutcome StartLocalisation(LocalisationState& state, std::string_view localeTag,
    const std::filesystem::path& workingDir, const FileAccess& files,
    const std::vector<std::filesystem::path>& shippedFolders = {});
StartupOutcome StartLocalisation(LocalisationState& state, std::string_view localeTag,
    const std::filesystem::path& workingDir, const std::vector<std::filesystem::path>& shippedFolders = {});

// `Caricaunaltraversione1Click` after the dialog: the chosen name (Windows-1252, see
// FileNameFromDisk) becomes LanguageFileName, cut to 250 bytes, whatever follows. An accepted
// file becomes language 3; a rejected one leaves the language, the tables and LanguageLines as
// they were. The outcome tells the window what to show.
LanguageFileOutcome LoadChosenLanguageFile(LocalisationState& state, std::string_view chosenName,
    const std::filesystem::path& workingDir, const FileAccess& files);
LanguageFileOutcome LoadChosenLanguageFile(
    LocalisationState& state, std::string_view chosenName, const std::filesystem::path& workingDir);

// `FormClose`'s part; see SaveSettings.
SettingsSaveOutcome SaveSettingsOnClose(
    LocalisationState& state, bool defaultLanguageOn, const std::filesystem::path& workingDir);

} // namespace quadrivia
