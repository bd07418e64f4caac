#pragma once
// "Quadrivia.cfg": one binary record of 203 bytes in the working directory.
//   offset 0   HintsOn        1 byte, 1 on, 0 off
//   offset 1   StartLanguage  1 byte, a LanguageIndex (4..6 ask for a locale language file)
//   offset 2   name length    1 byte, 0..200
//   offset 3   name           200 bytes, Windows-1252; bytes after the name are zero
#include "storage/settings_file_record.h"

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

struct SettingsSaveOutcome {
    bool written = false;
    std::filesystem::path file;
    std::string error; // UTF-8, empty unless writing failed
    std::string reason; // the reason alone, for a window that words the message itself
    bool failed() const { return !error.empty(); }
};

// Replaces the settings file in `workingDir` with `record` through the whole-file writer: a new
// file beside the old one, renamed over it, so that normally a crash or a full disk leaves the
// old record or the new one. Two ways write over the old file instead, because a save that
// cannot happen at all loses the user's choice for sure: a folder that takes no new file (a
// class folder whose files are writable), and a disk or quota with no room for one (the record
// has a fixed size, so writing the bytes that changed needs none). A crash during such a write
// can leave a torn record, which the next start reads as defaults or as one of the two records.
// A link on the way, Quadrivia.cfg's own or a folder's, is followed only when the user owns it
// or nobody else may write its folder, and Quadrivia.cfg's own only onto a file that is
// missing, empty or one record long; otherwise nothing is written.
SettingsSaveOutcome WriteSettingsFile(
    const SettingsFileRecord& record, const std::filesystem::path& workingDir);

} // namespace quadrivia
