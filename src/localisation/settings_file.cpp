#include "localisation/settings_file.h"

#include <cerrno>
#include <system_error>

#if defined(_WIN32)
#include <fstream>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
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

#if !defined(_WIN32)
std::string ErrorText(const std::filesystem::path& path, int error)
{
    return "Cannot write the settings file \"" + path.string()
        + "\": " + std::generic_category().message(error);
}
#endif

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

std::error_code ReplaceFileWhole(const std::filesystem::path& path, std::string_view bytes)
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
            return std::error_code(EIO, std::generic_category());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return error;
}

std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    if (const std::error_code error = ReplaceFileWhole(path, bytes))
        return "Cannot write the settings file \"" + path.string() + "\": " + error.message();
    return std::nullopt;
}

#else

namespace
{

// Our temporary names: "." + file name + "." + process id + "." + attempt + ".tmp".
std::string TemporaryPrefix(const std::filesystem::path& path)
{
    return "." + path.filename().string() + ".";
}

// The process id in one of our temporary names, or 0 when the name is not one of ours.
pid_t TemporaryOwner(std::string_view name, std::string_view prefix)
{
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix
        || name.substr(name.size() - suffix.size()) != suffix)
        return 0;
    const std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == middle.size())
        return 0;
    long long pid = 0;
    for (std::size_t i = 0; i < middle.size(); ++i) {
        if (i == dot)
            continue;
        if (middle[i] < '0' || middle[i] > '9' || (i < dot && pid >= 100000000))
            return 0;
        if (i < dot)
            pid = pid * 10 + (middle[i] - '0');
    }
    return static_cast<pid_t>(pid);
}

// A save that was cut short (a crash, a power cut) leaves its temporary file behind. Only our
// own names are touched, and only those of processes that are gone: another copy of the program
// saving at this very moment keeps its file.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder, const std::filesystem::path& path)
{
    const std::string prefix = TemporaryPrefix(path);
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const pid_t owner = TemporaryOwner(it->path().filename().string(), prefix);
        if (owner <= 0)
            continue;
        const bool running = owner != ::getpid() && (::kill(owner, 0) == 0 || errno == EPERM);
        if (running)
            continue;
        ::unlink(it->path().c_str());
    }
}

// A settings file kept elsewhere through a symbolic link stays a link: we write where it points.
// A chain of links is followed as the system would; a loop leaves the name as it is.
std::filesystem::path FollowLinks(std::filesystem::path path)
{
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)))
            return path;
        std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error)
            return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

int WriteAll(int fd, std::string_view bytes, off_t offset)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n
            = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n == 0)
            return EIO;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

// The way that needs a new file beside the old one. Returns 0 or the reason it failed, and
// whether the failure came from the folder refusing a new name (so that writing in place may
// still succeed).
int SaveByRename(const std::filesystem::path& path, std::string_view bytes, bool& folderRefused)
{
    folderRefused = false;
    const std::filesystem::path folder
        = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    RemoveLeftoverTemporaries(folder, path);

    // The new file takes the old one's permission bits: a profile kept private stays private.
    struct stat old {
    };
    const bool hadFile = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    // A name of our own beside the target, so that the rename never crosses file systems; the
    // process id keeps two running copies apart and O_EXCL never reuses a stranger's file.
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder
            / (TemporaryPrefix(path) + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".tmp");
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            const int error = errno;
            folderRefused
                = error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
            return error;
        }
    }
    if (fd < 0)
        return EEXIST;

    int error = 0;
    if (hadFile && ::fchmod(fd, old.st_mode & 07777) != 0)
        error = errno;
    if (error == 0)
        error = WriteAll(fd, bytes, 0);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        // A folder that lets us create but not replace (sticky, or the file mounted on its own).
        folderRefused = error == EACCES || error == EPERM || error == EROFS || error == EBUSY;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself reaches the disk with the folder; a failure here loses nothing the
    // user could act on.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return 0;
}

// The way for a folder that takes no new names but whose file may be written: the whole record
// in one write over the old one, then the file cut to the record and flushed. A crash in between
// can leave a torn record, which the next start reads as defaults or as one of the two records.
int SaveInPlace(const std::filesystem::path& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno;
    struct stat info {
    };
    int error = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? 0 : EINVAL;
    if (error == 0)
        error = WriteAll(fd, bytes, 0);
    if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

} // namespace

std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    const std::filesystem::path target = FollowLinks(path);
    bool folderRefused = false;
    const int error = SaveByRename(target, bytes, folderRefused);
    if (error == 0)
        return std::nullopt;
    if (folderRefused && SaveInPlace(target, bytes) == 0)
        return std::nullopt;
    return ErrorText(path, error);
}

std::error_code ReplaceFileWhole(const std::filesystem::path& path, std::string_view bytes)
{
    bool folderRefused = false;
    const int error = SaveByRename(FollowLinks(path), bytes, folderRefused);
    return error == 0 ? std::error_code() : std::error_code(error, std::generic_category());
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
