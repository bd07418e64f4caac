/*
 * Settles the program's language at start-up and when a file is chosen. The locale proposes an
 * index, the settings file may replace it, and an index above French leads to a language-file load
 * that ends in Loaded or English. The steps share one LocalisationState, so their order decides
 * which choice wins.
 */
#include "localisation/startup.h"

#include "localisation/languages.h"
#include "localisation/locale_table.h"

namespace quadrivia
{

LanguageFileOutcome StartupLanguageLoad(LocalisationState& state, const std::filesystem::path& workingDir,
    const FileAccess& files, const std::vector<std::filesystem::path>& shippedFolders)
{
    // Index 3, from a saved loaded language, has no fixed name: the name read from the settings
    // stays and the shipped folders are not searched.
    const auto fixedName = LocaleLanguageFileName(state.LanguageIndex);
    if (fixedName) {
        state.LanguageFileName = std::string(*fixedName);
    }
    LanguageFileOutcome outcome = LoadLanguageFile(state, workingDir, files);
    if (fixedName) {
        for (const auto& folder : shippedFolders) {
            // Only a file that cannot be opened sends the search on; one that opens but is refused
            // ends it.
            if (outcome.verdict != LanguageFileVerdict::CannotOpen) {
                break;
            }
            // An empty folder would quietly mean the working folder again.
            if (folder.empty()) {
                continue;
            }
            outcome = LoadLanguageFile(state, folder, files);
            if (outcome.accepted()) {
                // A later start from a saved index 3 skips the shipped folders, so the name kept
                // comes from the path found here.
                state.LanguageFileName
                    = FileNameFromDisk(outcome.diskPath.string()).substr(0, kLanguageFileNameCapacity);
            }
        }
    }
    state.LanguageIndex = outcome.accepted() ? Loaded : English;
    return outcome;
}

StartupOutcome StartLocalisation(LocalisationState& state, std::string_view localeTag,
    const std::filesystem::path& workingDir, const FileAccess& files,
    const std::vector<std::filesystem::path>& shippedFolders)
{
    StartupOutcome outcome;
    LanguageFromLocale(state, localeTag);
    outcome.settingsFileRead = LoadSettings(state, workingDir, files);
    // A Spanish locale gives 4, but a settings file holding 0 has replaced it by now, and Italian
    // starts without a language file.
    if (state.LanguageIndex > French) {
        outcome.languageFile = StartupLanguageLoad(state, workingDir, files, shippedFolders);
    }
    return outcome;
}

StartupOutcome StartLocalisation(LocalisationState& state, std::string_view localeTag,
    const std::filesystem::path& workingDir, const std::vector<std::filesystem::path>& shippedFolders)
{
    return StartLocalisation(state, localeTag, workingDir, DiskFiles(), shippedFolders);
}

LanguageFileOutcome LoadChosenLanguageFile(LocalisationState& state, std::string_view chosenName,
    const std::filesystem::path& workingDir, const FileAccess& files)
{
    state.LanguageFileName = std::string(chosenName.substr(0, kLanguageFileNameCapacity));
    LanguageFileOutcome outcome = LoadLanguageFile(state, workingDir, files);
    // Unlike at start-up, a refused file leaves the index as it was.
    if (outcome.accepted()) {
        state.LanguageIndex = Loaded;
    }
    return outcome;
}

LanguageFileOutcome LoadChosenLanguageFile(
    LocalisationState& state, std::string_view chosenName, const std::filesystem::path& workingDir)
{
    return LoadChosenLanguageFile(state, chosenName, workingDir, DiskFiles());
}

SettingsSaveOutcome SaveSettingsOnClose(
    LocalisationState& state, bool defaultLanguageOn, const std::filesystem::path& workingDir)
{
    return SaveSettings(state, defaultLanguageOn, workingDir);
}

} // namespace quadrivia
