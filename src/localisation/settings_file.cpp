/*
 * Turns the settings record into its fixed-size byte form and back, and carries it between
 * LocalisationState and the disk. Loading copies a decoded record into the state, and
 * SettingsRecord then stays there as the baseline against which SettingsNeedSaving compares the
 * hints flag. So LoadSettings has to run before the first save, and SaveSettings asks whether
 * anything changed before UpdateSettingsRecord overwrites that baseline.
 */
#include "localisation/settings_file.h"

#include "localisation/whole_file.h"

namespace quadrivia
{
namespace
{

constexpr std::size_t kHintsOffset = 0;
constexpr std::size_t kLanguageOffset = 1;
constexpr std::size_t kLengthOffset = 2;
constexpr std::size_t kNameOffset = 3;

} // namespace

std::string EncodeSettingsRecord(const SettingsFileRecord& record)
{
    std::string bytes(kSettingsRecordSize, '\0');
    const std::string_view name = std::string_view(record.LanguageFile).substr(0, kSettingsNameCapacity);
    bytes[kHintsOffset] = static_cast<char>(record.HintsOn);
    bytes[kLanguageOffset] = static_cast<char>(record.StartLanguage);
    bytes[kLengthOffset] = static_cast<char>(name.size());
    // As many bytes go out as come in, so the size stays 203: a 5-byte name fills offsets 3 to 7,
    // and 8 to 202 stay zero.
    bytes.replace(kNameOffset, name.size(), name);
    return bytes;
}

std::optional<SettingsFileRecord> DecodeSettingsRecord(std::string_view bytes)
{
    if (bytes.size() < kSettingsRecordSize) {
        return std::nullopt;
    }
    // Where plain char is signed, a stored 200 would read as -56, turn into a huge size_t in the
    // comparison below, and a valid name would be refused.
    const auto length = static_cast<unsigned char>(bytes[kLengthOffset]);
    if (length > kSettingsNameCapacity) {
        return std::nullopt;
    }
    SettingsFileRecord record;
    record.HintsOn = static_cast<unsigned char>(bytes[kHintsOffset]);
    record.StartLanguage = static_cast<unsigned char>(bytes[kLanguageOffset]);
    record.LanguageFile = std::string(bytes.substr(kNameOffset, length));
    return record;
}

bool LoadSettings(LocalisationState& state, const std::filesystem::path& workingDir, const FileAccess& files)
{
    const auto bytes = files.readShared(workingDir / kSettingsFileName, kSettingsRecordSize);
    const auto record = bytes ? DecodeSettingsRecord(*bytes) : std::nullopt;
    if (!record) {
        // The baseline becomes what is in force now, so unchanged hints give nothing to save.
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
    // The flag, as 1 or 0, meets the raw byte: a file holding 2 turns hints on, yet 1 differs from
    // 2, so the close writes it again as 1.
    return defaultLanguageOn || (state.ShowHintsFlag ? 1 : 0) != state.SettingsRecord.HintsOn;
}

void UpdateSettingsRecord(LocalisationState& state, bool defaultLanguageOn)
{
    state.SettingsRecord.HintsOn = state.ShowHintsFlag ? 1 : 0;
    if (!defaultLanguageOn) {
        return;
    }
    // A built-in language stores an empty name, even when LanguageFileName still holds that of a
    // rejected file.
    state.SettingsRecord.LanguageFile = state.LanguageIndex == Loaded
        ? state.LanguageFileName.substr(0, kSettingsNameCapacity)
        : std::string();
    state.SettingsRecord.StartLanguage = state.LanguageIndex;
}

SettingsSaveOutcome SaveSettings(
    LocalisationState& state, bool defaultLanguageOn, const std::filesystem::path& workingDir)
{
    SettingsSaveOutcome outcome;
    outcome.file = workingDir / kSettingsFileName;
    if (!SettingsNeedSaving(state, defaultLanguageOn)) {
        return outcome;
    }
    UpdateSettingsRecord(state, defaultLanguageOn);
    WholeFileOptions options;
    options.what = "the settings file";
    options.inPlaceWhenStuck = true;
    options.linkedFileSize = kSettingsRecordSize;
    WholeFileResult result
        = WriteWholeFile(outcome.file, EncodeSettingsRecord(state.SettingsRecord), options);
    outcome.written = result.ok();
    outcome.error = std::move(result.message);
    outcome.reason = std::move(result.reason);
    return outcome;
}

} // namespace quadrivia
