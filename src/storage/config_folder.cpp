#include "storage/config_folder.h"

#include "storage/path_walk.h"

#include <cerrno>
#include <cstring>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define QUADRIVIA_HAS_POSIX_FOLDERS 1
#endif

namespace quadrivia
{

std::filesystem::path ConfigFolderFor(const char* xdgConfigHome, const char* home)
{
    std::filesystem::path base;
    if (xdgConfigHome != nullptr && std::filesystem::path(xdgConfigHome).is_absolute()) {
        base = xdgConfigHome;
    } else if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        base = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return (base / "quadrivia").lexically_normal();
}

#ifdef QUADRIVIA_HAS_POSIX_FOLDERS

namespace
{

std::string SystemError(const std::string& what, const std::filesystem::path& path, int error)
{
    return what + " " + path.string() + ": " + std::strerror(error);
}

} // namespace

std::string EnterConfigFolder(const std::filesystem::path& folder)
{
    if (folder.empty() || !folder.is_absolute()) {
        return "no configuration folder: neither XDG_CONFIG_HOME nor HOME names an absolute folder";
    }
    // The folders above it as the user has them (a ~/.config that is a link to a dotfiles
    // folder is the user's own choice), under the one link rule: a link someone else planted on
    // the way is not followed. Only the missing folders are made, private.
    WalkOptions options;
    options.followLast = false;
    options.makeFolders = true;
    const PathWalk walk = WalkPath(folder, options);
    if (!walk.end) {
        if (!walk.refusal.empty()) {
            return "cannot use " + folder.string() + ": " + walk.refusal;
        }
        return SystemError(walk.madeFolder ? "cannot create" : "cannot open", walk.at, walk.error);
    }
    const PathEnd& end = *walk.end;
    if (!end.exists && ::mkdirat(end.folder.get(), end.name.c_str(), 0700) != 0 && errno != EEXIST) {
        return SystemError("cannot create", folder, errno);
    }
    // O_NOFOLLOW: a link in the folder's place is refused, not followed, whoever owns it.
    const UniqueFd fd(
        ::openat(end.folder.get(), end.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ELOOP || error == ENOTDIR) {
            return folder.string() + " is a symbolic link or not a folder";
        }
        return SystemError("cannot open", folder, error);
    }
    struct stat info {
    };
    if (::fstat(fd.get(), &info) != 0) {
        return SystemError("cannot examine", folder, errno);
    }
    if (!S_ISDIR(info.st_mode)) {
        return folder.string() + " is not a folder";
    }
    if (info.st_uid != ::geteuid()) {
        return folder.string() + " belongs to another user";
    }
    // Private by the same test as a folder whose links we follow, and the user's own besides:
    // root's folder is no place for this user's settings.
    if (!FolderIsPrivate(info)) {
        return folder.string() + " may be written by other users";
    }
    if (::fchdir(fd.get()) != 0) {
        return SystemError("cannot enter", folder, errno);
    }
    return {};
}

#else

std::string EnterConfigFolder(const std::filesystem::path& folder)
{
    return "no configuration folder of our own on this platform: " + folder.string();
}

#endif

} // namespace quadrivia
