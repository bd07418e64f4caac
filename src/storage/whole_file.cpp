#include "storage/whole_file.h"

#include "storage/path_walk.h"

#include <algorithm>
#include <cerrno>
#include <random>

#if defined(_WIN32)
#include <fstream>
#else
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quadrivia
{
namespace
{

// Long names are cut in the temporary name so that it stays within the file system's limit.
constexpr std::size_t kNameKept = 100;

WholeFileResult Failure(const WholeFileOptions& options, const std::filesystem::path& path,
    std::error_code error, std::string reason)
{
    WholeFileResult result;
    result.error = error;
    result.message = "Cannot write " + std::string(options.what) + " \"" + path.string() + "\": " + reason;
    result.reason = std::move(reason);
    return result;
}

WholeFileResult Failure(const WholeFileOptions& options, const std::filesystem::path& path, int error)
{
    const std::error_code code(error, std::generic_category());
    return Failure(options, path, code, code.message());
}

std::string TemporaryNamePrefix(const std::filesystem::path& path)
{
    return "." + path.filename().string().substr(0, kNameKept) + ".";
}

} // namespace

#if defined(_WIN32)

std::string TemporaryFileName(const std::filesystem::path& path, long pid, std::uint32_t random)
{
    return TemporaryNamePrefix(path) + "local." + std::to_string(pid) + "." + std::to_string(random) + ".tmp";
}

// No links to fear and no other machine's process ids to read: a plain replace.
WholeFileResult WriteWholeFile(
    const std::filesystem::path& path, std::string_view bytes, const WholeFileOptions& options)
{
    std::filesystem::path temporary
        = path.parent_path() / (TemporaryNamePrefix(path) + std::to_string(std::random_device {}()) + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return Failure(options, path, EIO);
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Failure(options, path, error, error.message());
    }
    return {};
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(maxBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(maxBytes));
    if (in.bad()) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

#else

namespace
{

std::string HostForNames()
{
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') {
        return "localhost";
    }
    std::string kept;
    for (const char* c = host; *c != '\0' && kept.size() < 64; ++c) {
        const bool plain
            = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '-';
        kept += plain ? *c : '_';
    }
    return kept;
}

std::uint32_t RandomNumber()
{
    std::uint32_t value = 0;
#if defined(__EMSCRIPTEN__)
    // Emscripten declares getrandom without giving it; getentropy reaches the same source there.
    if (::getentropy(&value, sizeof value) == 0) {
        return value;
    }
#else
    if (::getrandom(&value, sizeof value, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof value)) {
        return value;
    }
#endif
    return static_cast<std::uint32_t>(std::random_device {}());
}

std::string Hex8(std::uint32_t value)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4) {
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    }
    return text;
}

// The process id of one of our temporary names made on this host, or 0 when the name is not
// ours or comes from another machine.
pid_t TemporaryOwner(std::string_view name, std::string_view prefix, std::string_view host)
{
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix
        || name.substr(name.size() - suffix.size()) != suffix) {
        return 0;
    }
    std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // HOST.PID.RANDOM; the host name holds no dot.
    if (middle.size() <= host.size() + 1 || middle.substr(0, host.size()) != host
        || middle[host.size()] != '.') {
        return 0;
    }
    middle.remove_prefix(host.size() + 1);
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot > 9 || middle.size() - dot - 1 != 8) {
        return 0;
    }
    long long pid = 0;
    for (std::size_t i = 0; i < dot; ++i) {
        if (middle[i] < '0' || middle[i] > '9') {
            return 0;
        }
        pid = pid * 10 + (middle[i] - '0');
    }
    for (const char c : middle.substr(dot + 1)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return 0;
        }
    }
    return static_cast<pid_t>(pid);
}

// A write cut short (a crash, a power cut) leaves its temporary file behind. Another copy of
// the program, here or on another machine over a network home folder, may be writing at this
// very moment: only a file of ours whose process is certainly gone is removed.
void RemoveLeftovers(int folder, const std::string& prefix, const std::string& host)
{
    const int listFd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) {
        return;
    }
    DIR* list = ::fdopendir(listFd);
    if (list == nullptr) {
        ::close(listFd);
        return;
    }
    while (const dirent* entry = ::readdir(list)) {
        const pid_t owner = TemporaryOwner(entry->d_name, prefix, host);
        if (owner <= 0 || owner == ::getpid()) {
            continue;
        }
        if (::kill(owner, 0) == 0 || errno != ESRCH) {
            continue;
        }
        struct stat info {
        };
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)
            || info.st_uid != ::geteuid()) {
            continue;
        }
        ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(list);
}

int WriteAt(int fd, std::string_view bytes, off_t offset)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n
            = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n == 0) {
            return EIO;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

bool FolderRefusesNames(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == EBUSY;
}

bool NoRoom(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// The new file beside the old one, renamed over it. Returns 0 or the reason it failed.
int ReplaceByRename(const PathEnd& place, std::string_view bytes)
{
    const std::string prefix = TemporaryNamePrefix(place.name);
    const std::string host = HostForNames();
    RemoveLeftovers(place.folder.get(), prefix, host);

    std::string temporary;
    UniqueFd fd;
    for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
        temporary = prefix + host + "." + std::to_string(::getpid()) + "." + Hex8(RandomNumber()) + ".tmp";
        fd.reset(::openat(place.folder.get(), temporary.c_str(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.get() < 0 && errno != EEXIST) {
            return errno;
        }
    }
    if (fd.get() < 0) {
        return EEXIST;
    }

    // The new file takes the old one's permission bits: a profile kept private stays private.
    int error = 0;
    if (place.exists && ::fchmod(fd.get(), place.info.st_mode & 07777) != 0) {
        error = errno;
    }
    if (error == 0) {
        error = WriteAt(fd.get(), bytes, 0);
    }
    if (error == 0 && ::fsync(fd.get()) != 0) {
        error = errno;
    }
    if (::close(fd.release()) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0
        && ::renameat(place.folder.get(), temporary.c_str(), place.folder.get(), place.name.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlinkat(place.folder.get(), temporary.c_str(), 0);
        return error;
    }
    // The rename itself reaches the disk with the folder; a failure here loses nothing the
    // user could act on.
    const int folderFd = ::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return 0;
}

// Over the old file, for a folder that takes no new name or a disk with no room for one: only
// the bytes that differ are written, and the file is cut to the new length. When the disk is
// full, nothing is written that would make the file longer or pass the file-size limit, so the
// write cannot stop half way for lack of room. A crash in between can still leave a torn
// record, which the next start reads as defaults or as one of the two records.
int ReplaceInPlace(const PathEnd& place, std::string_view bytes, bool noRoom)
{
    UniqueFd fd(
        ::openat(place.folder.get(), place.name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    bool readable = fd.get() >= 0;
    if (!readable) {
        fd.reset(
            ::openat(place.folder.get(), place.name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    }
    if (fd.get() < 0) {
        return errno;
    }
    struct stat info {
    };
    if (::fstat(fd.get(), &info) != 0) {
        return errno;
    }
    // Still the file we looked at: not swapped meanwhile.
    if (!S_ISREG(info.st_mode) || info.st_dev != place.info.st_dev || info.st_ino != place.info.st_ino) {
        return EINVAL;
    }
    const auto oldSize = static_cast<std::uintmax_t>(info.st_size);
    if (noRoom && oldSize < bytes.size()) {
        return ENOSPC;
    }

    std::string old;
    if (readable) {
        old.resize(std::min<std::uintmax_t>(oldSize, bytes.size()));
        const ssize_t n = ::pread(fd.get(), old.data(), old.size(), 0);
        old.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    std::size_t first = 0;
    while (first < bytes.size() && first < old.size() && bytes[first] == old[first]) {
        ++first;
    }
    std::size_t end = bytes.size();
    while (end > first && end <= old.size() && bytes[end - 1] == old[end - 1]) {
        --end;
    }

    // The kernel would write up to the file-size limit and stop there: a torn record for sure.
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && end > limit.rlim_cur) {
        return EFBIG;
    }
    int error = WriteAt(fd.get(), bytes.substr(first, end - first), static_cast<off_t>(first));
    if (error == 0 && oldSize > bytes.size()
        && ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(fd.get()) != 0) {
        error = errno;
    }
    if (::close(fd.release()) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

} // namespace

std::string TemporaryFileName(const std::filesystem::path& path, long pid, std::uint32_t random)
{
    return TemporaryNamePrefix(path) + HostForNames() + "." + std::to_string(pid) + "." + Hex8(random)
        + ".tmp";
}

WholeFileResult WriteWholeFile(
    const std::filesystem::path& path, std::string_view bytes, const WholeFileOptions& options)
{
    const PathWalk walk = WalkPath(path);
    if (!walk.end) {
        const std::error_code code(walk.error, std::generic_category());
        return Failure(options, path, code, walk.refusal.empty() ? code.message() : walk.refusal);
    }
    const PathEnd& place = *walk.end;
    if (place.exists && S_ISDIR(place.info.st_mode)) {
        return Failure(options, path, EISDIR);
    }
    // A device or a pipe would be replaced by a plain file, which is never what was meant.
    if (place.exists && !S_ISREG(place.info.st_mode)) {
        return Failure(
            options, path, std::make_error_code(std::errc::invalid_argument), "it is not a regular file");
    }
    if (place.exists && place.throughLink && options.linkedFileSize && place.info.st_size != 0
        && static_cast<std::uintmax_t>(place.info.st_size) != *options.linkedFileSize) {
        return Failure(options, path, std::make_error_code(std::errc::operation_not_permitted),
            "it is a link to \"" + place.shown.string()
                + "\", which holds something else; it is left as it is");
    }

    const int error = ReplaceByRename(place, bytes);
    if (error == 0) {
        return {};
    }
    if (options.inPlaceWhenStuck && place.exists && (FolderRefusesNames(error) || NoRoom(error))
        && ReplaceInPlace(place, bytes, NoRoom(error)) == 0) {
        return {};
    }
    return Failure(options, path, error);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    const PathWalk walk = WalkPath(path);
    if (!walk.end || !walk.end->exists) {
        return std::nullopt;
    }
    // O_NONBLOCK: a pipe put there opens at once instead of waiting for a writer.
    UniqueFd fd(::openat(
        walk.end->folder.get(), walk.end->name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {
    };
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[4096];
    while (bytes.size() < maxBytes) {
        const ssize_t n = ::read(fd.get(), buffer, std::min(sizeof buffer, maxBytes - bytes.size()));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

#endif

} // namespace quadrivia
