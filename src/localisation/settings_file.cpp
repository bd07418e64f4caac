#include "localisation/settings_file.h"

#include <cerrno>
#include <system_error>

#if defined(_WIN32)
#include <fstream>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quadrivia
{
namespace
{

constexpr std::size_t kHintsOffset = 0;
constexpr std::size_t kLanguageOffset = 1;
constexpr std::size_t kLengthOffset = 2;
constexpr std::size_t kNameOffset = 3;

std::string ErrorText(const std::filesystem::path& path, int error)
{
    return "Cannot write the settings file \"" + path.string()
        + "\": " + std::generic_category().message(error);
}

} // namespace

std::string EncodeSettingsRecord(const SettingsFileRecord& record)
{
    std::string bytes(kSettingsRecordSize, '\0');
    const std::string_view name = std::string_view(record.LanguageFile).substr(0, kSettingsNameCapacity);
    bytes[kHintsOffset] = static_cast<char>(record.HintsOn);
    bytes[kLanguageOffset] = static_cast<char>(record.StartLanguage);
    bytes[kLengthOffset] = static_cast<char>(name.size());
    bytes.replace(kNameOffset, name.size(), name);
    return bytes;
}

std::optional<SettingsFileRecord> DecodeSettingsRecord(std::string_view bytes)
{
    if (bytes.size() < kSettingsRecordSize)
        return std::nullopt;
    const auto length = static_cast<unsigned char>(bytes[kLengthOffset]);
    if (length > kSettingsNameCapacity)
        return std::nullopt;
    SettingsFileRecord record;
    record.HintsOn = static_cast<unsigned char>(bytes[kHintsOffset]);
    record.StartLanguage = static_cast<unsigned char>(bytes[kLanguageOffset]);
    record.LanguageFile = std::string(bytes.substr(kNameOffset, length));
    return record;
}

bool LoadSettings(LocalisationState& state, const std::filesystem::path& workingDir, const FileAccess& files)
{
    const auto bytes = files.read(workingDir / kSettingsFileName, kSettingsRecordSize);
    const auto record = bytes ? DecodeSettingsRecord(*bytes) : std::nullopt;
    if (!record) {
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
    if (!defaultLanguageOn)
        return;
    state.SettingsRecord.LanguageFile = state.LanguageIndex == Loaded
        ? state.LanguageFileName.substr(0, kSettingsNameCapacity)
        : std::string();
    state.SettingsRecord.StartLanguage = state.LanguageIndex;
}

#if defined(_WIN32)

std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::path temporary = path;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return ErrorText(path, EIO);
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return "Cannot write the settings file \"" + path.string() + "\": " + error.message();
    }
    return std::nullopt;
}

#else

std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    const std::filesystem::path folder
        = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // A name of our own beside the target, so that the rename never crosses file systems; the
    // process id keeps two running copies apart and O_EXCL never reuses a stranger's file.
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder
            / ("." + path.filename().string() + "." + std::to_string(::getpid()) + "."
                + std::to_string(attempt) + ".tmp");
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return ErrorText(path, errno);
    }
    if (fd < 0)
        return ErrorText(path, EEXIST);

    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n == 0)
            error = EIO;
        else if (errno != EINTR)
            error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return ErrorText(path, error);
    }
    // The rename itself reaches the disk with the folder; a failure here loses nothing the
    // user could act on.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return std::nullopt;
}

#endif

SettingsSaveOutcome SaveSettings(
    LocalisationState& state, bool defaultLanguageOn, const std::filesystem::path& workingDir)
{
    SettingsSaveOutcome outcome;
    outcome.file = workingDir / kSettingsFileName;
    if (!SettingsNeedSaving(state, defaultLanguageOn))
        return outcome;
    UpdateSettingsRecord(state, defaultLanguageOn);
    if (auto error = ReplaceFileAtomically(outcome.file, EncodeSettingsRecord(state.SettingsRecord)))
        outcome.error = *std::move(error);
    else
        outcome.written = true;
    return outcome;
}

} // namespace quadrivia
