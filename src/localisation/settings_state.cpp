/*
 * Carries the hints flag and the start language between the program's state and the settings
 * record. LoadSettings runs first and leaves in SettingsRecord the baseline that
 * SettingsNeedSaving compares with; SaveSettings then updates that record and writes it, or
 * returns an outcome neither written nor failed.
 */
#include "localisation/settings_state.h"

namespace quadrivia
{

bool LoadSettings(LocalisationState& state, const std::filesystem::path& workingDir, const FileAccess& files)
{
    const auto bytes = files.readShared(workingDir / kSettingsFileName, kSettingsRecordSize);
    const auto record = bytes ? DecodeSettingsRecord(*bytes) : std::nullopt;
    if (!record) {
        // The index may still be a request here: 4, saved later with only the hints flag changed,
        // asks for Spanish again at the next start.
        state.SettingsRecord = SettingsFileRecord { static_cast<std::uint8_t>(state.ShowHintsFlag ? 1 : 0),
            state.LanguageIndex, {} };
        return false;
    }
    state.SettingsRecord = *record;
    state.ShowHintsFlag = record->HintsOn != 0;
    state.LanguageFileName = record->LanguageFile;
    state.LanguageIndex = record->StartLanguage;
    return true;
}

bool SettingsNeedSaving(const LocalisationState& state, bool defaultLanguageOn)
{
    return defaultLanguageOn || (state.ShowHintsFlag ? 1 : 0) != state.SettingsRecord.HintsOn;
}

void UpdateSettingsRecord(LocalisationState& state, bool defaultLanguageOn)
{
    state.SettingsRecord.HintsOn = state.ShowHintsFlag ? 1 : 0;
    if (!defaultLanguageOn) {
        return;
    }
    // A built-in language clears the name; a loaded one's is cut to the record's 200 bytes.
    state.SettingsRecord.LanguageFile = state.LanguageIndex == Loaded
        ? state.LanguageFileName.substr(0, kSettingsNameCapacity)
        : std::string();
    state.SettingsRecord.StartLanguage = state.LanguageIndex;
}

SettingsSaveOutcome SaveSettings(
    LocalisationState& state, bool defaultLanguageOn, const std::filesystem::path& workingDir)
{
    if (!SettingsNeedSaving(state, defaultLanguageOn)) {
        SettingsSaveOutcome outcome;
        outcome.file = workingDir / kSettingsFileName;
        return outcome;
    }
    UpdateSettingsRecord(state, defaultLanguageOn);
    return WriteSettingsFile(state.SettingsRecord, workingDir);
}

} // namespace quadrivia
