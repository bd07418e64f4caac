#include "localisation/startup.h"

#include "localisation/locale_table.h"

namespace quadrivia
{

std::optional<std::string_view> LocaleLanguageFileName(std::uint8_t languageIndex)
{
    switch (languageIndex) {
    case SpanishRequest:
        return kSpanishFileName;
    case PortugueseRequest:
        return kPortugueseFileName;
    case GermanRequest:
        return kGermanFileName;
    default:
        return std::nullopt;
    }
}

LanguageFileOutcome StartupLanguageLoad(
    LocalisationState& state, const std::filesystem::path& workingDir, const FileAccess& files)
{
    if (const auto fixedName = LocaleLanguageFileName(state.LanguageIndex))
        state.LanguageFileName = std::string(*fixedName);
    LanguageFileOutcome outcome = LoadLanguageFile(state, workingDir, files);
    state.LanguageIndex = outcome.accepted() ? Loaded : English;
    return outcome;
}

StartupOutcome StartLocalisation(LocalisationState& state, std::string_view localeTag,
    const std::filesystem::path& workingDir, const FileAccess& files)
{
    StartupOutcome outcome;
    LanguageFromLocale(state, localeTag);
    outcome.settingsFileRead = LoadSettings(state, workingDir, files);
    if (state.LanguageIndex > French)
        outcome.languageFile = StartupLanguageLoad(state, workingDir, files);
    return outcome;
}

StartupOutcome StartLocalisation(
    LocalisationState& state, std::string_view localeTag, const std::filesystem::path& workingDir)
{
    return StartLocalisation(state, localeTag, workingDir, DiskFiles());
}

LanguageFileOutcome LoadChosenLanguageFile(LocalisationState& state, std::string_view chosenName,
    const std::filesystem::path& workingDir, const FileAccess& files)
{
    state.LanguageFileName = std::string(chosenName.substr(0, kLanguageFileNameCapacity));
    LanguageFileOutcome outcome = LoadLanguageFile(state, workingDir, files);
    if (outcome.accepted())
        state.LanguageIndex = Loaded;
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
