/*
 * Turns the settings record into its fixed-size bytes and back, and hands the encoded bytes to the
 * whole-file writer. Encoder and decoder share the four offsets below, so a change to the layout
 * has to suit both. The decoder works on bytes its caller has already loaded and opens no file
 * itself.
 */
#include "storage/settings_file.h"

#include "storage/whole_file.h"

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
    // The longest name, 200 bytes, is stored as 0xC8, which reads as -56 where char is signed; the
    // decoder's cast to unsigned char brings 200 back.
    bytes[kLengthOffset] = static_cast<char>(name.size());
    bytes.replace(kNameOffset, name.size(), name);
    return bytes;
}

std::optional<SettingsFileRecord> DecodeSettingsRecord(std::string_view bytes)
{
    if (bytes.size() < kSettingsRecordSize) {
        return std::nullopt;
    }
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

SettingsSaveOutcome WriteSettingsFile(
    const SettingsFileRecord& record, const std::filesystem::path& workingDir)
{
    SettingsSaveOutcome outcome;
    outcome.file = workingDir / kSettingsFileName;
    WholeFileOptions options;
    options.what = "the settings file";
    options.inPlaceWhenStuck = true;
    options.linkedFileSize = kSettingsRecordSize;
    WholeFileResult result = WriteWholeFile(outcome.file, EncodeSettingsRecord(record), options);
    // ok() tests whether the message is empty, so it is asked before the message is moved out.
    outcome.written = result.ok();
    outcome.error = std::move(result.message);
    outcome.reason = std::move(result.reason);
    return outcome;
}

} // namespace quadrivia
