#include "localisation/config_folder.h"

#include <cerrno>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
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

// mkdir of one folder; one that is already there (whatever it is) is checked afterwards.
bool MakeFolder(const std::filesystem::path& path, std::string& problem)
{
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
        return true;
    }
    problem = SystemError("cannot create", path, errno);
    return false;
}

} // namespace

std::string EnterConfigFolder(const std::filesystem::path& folder)
{
    if (folder.empty() || !folder.is_absolute()) {
        return "no configuration folder: neither XDG_CONFIG_HOME nor HOME names an absolute folder";
    }
    std::string problem;
    // The folders above it as the user has them (a ~/.config that is a link to a dotfiles
    // folder is the user's own choice); only the missing ones are made, private.
    std::filesystem::path above;
    for (const auto& part : folder.parent_path()) {
        above /= part;
        if (above != above.root_path() && !MakeFolder(above, problem)) {
            return problem;
        }
    }
    if (!MakeFolder(folder, problem)) {
        return problem;
    }
    // O_NOFOLLOW: a link in the folder's place is refused, not followed.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP || error == ENOTDIR) {
            return folder.string() + " is a symbolic link or not a folder";
        }
        return SystemError("cannot open", folder, error);
    }
    struct stat info {
    };
    if (::fstat(fd, &info) != 0) {
        problem = SystemError("cannot examine", folder, errno);
    } else if (!S_ISDIR(info.st_mode)) {
        problem = folder.string() + " is not a folder";
    } else if (info.st_uid != ::geteuid()) {
        problem = folder.string() + " belongs to another user";
    } else if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        problem = folder.string() + " may be written by other users";
    } else if (::fchdir(fd) != 0) {
        problem = SystemError("cannot enter", folder, errno);
    }
    ::close(fd);
    return problem;
}

#else

std::string EnterConfigFolder(const std::filesystem::path& folder)
{
    return "no configuration folder of our own on this platform: " + folder.string();
}

#endif

} // namespace quadrivia
