#include "storage/path_walk.h"

#if !defined(_WIN32)

#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <unistd.h>

namespace quadrivia
{
namespace
{

// The system's own limit for the links one path may go through.
constexpr int kMostLinks = 40;

// The parts of a path as the kernel reads them; the root, when there is one, is not a part.
void PutInFront(std::deque<std::string>& parts, const std::filesystem::path& path)
{
    std::deque<std::string> front;
    for (const auto& part : path.relative_path()) {
        front.push_back(part.string());
    }
    parts.insert(parts.begin(), front.begin(), front.end());
}

PathWalk Stopped(int error, std::filesystem::path at)
{
    PathWalk walk;
    walk.error = error;
    walk.at = std::move(at);
    return walk;
}

std::string Refusal(bool isTheFileItself, const std::filesystem::path& link)
{
    return (isTheFileItself ? std::string("it is a symbolic link")
                            : "it leads through the symbolic link \"" + link.string() + "\"")
        + " that belongs to another user, in a folder others may write to; it is left as it is";
}

} // namespace

void UniqueFd::reset(int fd)
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    m_fd = fd;
}

bool FolderIsPrivate(const struct stat& folder)
{
    return (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0
        && (folder.st_uid == ::geteuid() || folder.st_uid == 0);
}

bool LinkMayBeFollowed(const struct stat& link, const struct stat& folder)
{
    return link.st_uid == ::geteuid() || FolderIsPrivate(folder);
}

PathWalk WalkPath(const std::filesystem::path& path, const WalkOptions& options)
{
    if (path.empty()) {
        return Stopped(ENOENT, path);
    }
    const bool absolute = path.has_root_directory();
    UniqueFd folder(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::filesystem::path shown = absolute ? std::filesystem::path("/") : std::filesystem::path();
    if (folder.get() < 0) {
        return Stopped(errno, shown);
    }
    std::deque<std::string> parts;
    PutInFront(parts, path);
    int links = 0;
    bool throughLink = false;

    while (!parts.empty()) {
        const std::string part = std::move(parts.front());
        parts.pop_front();
        const bool last = parts.empty();
        if (part.empty() || part == "." || part == "..") {
            if (last) {
                return Stopped(EISDIR, shown / part);
            }
            if (part == "..") {
                // The folder's real parent, as the kernel takes ".." after a link.
                UniqueFd up(::openat(folder.get(), "..", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                if (up.get() < 0) {
                    return Stopped(errno, shown / part);
                }
                folder = std::move(up);
                shown /= part;
            }
            continue;
        }
        const std::filesystem::path here = shown / part;
        if (!last) {
            // A folder on the way, opened as a folder (which also enters a file system mounted
            // there on demand). A link or a file is refused here and looked at below.
            constexpr int kFolder = O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC;
            UniqueFd sub(::openat(folder.get(), part.c_str(), kFolder));
            if (sub.get() < 0 && errno == ENOENT && options.makeFolders) {
                if (::mkdirat(folder.get(), part.c_str(), 0700) != 0 && errno != EEXIST) {
                    PathWalk walk = Stopped(errno, here);
                    walk.madeFolder = true;
                    return walk;
                }
                sub.reset(::openat(folder.get(), part.c_str(), kFolder));
            }
            if (sub.get() >= 0) {
                folder = std::move(sub);
                shown = here;
                continue;
            }
            if (errno != ENOTDIR && errno != ELOOP) {
                return Stopped(errno, here);
            }
        }
        // The entry itself, not followed: its kind, its owner and a link's text all come from
        // this one object, however the folder changes meanwhile.
        UniqueFd entry(::openat(folder.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (entry.get() < 0) {
            if (errno != ENOENT || !last) {
                return Stopped(errno, here);
            }
            PathWalk walk;
            walk.end.emplace();
            walk.end->folder = std::move(folder);
            walk.end->name = part;
            walk.end->shown = here;
            walk.end->throughLink = throughLink;
            return walk;
        }
        struct stat info {
        };
        if (::fstat(entry.get(), &info) != 0) {
            return Stopped(errno, here);
        }
        if (S_ISLNK(info.st_mode) && (!last || options.followLast)) {
            struct stat folderInfo {
            };
            if (::fstat(folder.get(), &folderInfo) != 0) {
                return Stopped(errno, shown);
            }
            if (!LinkMayBeFollowed(info, folderInfo)) {
                PathWalk walk = Stopped(EPERM, here);
                walk.refusal = Refusal(last && links == 0, here);
                return walk;
            }
            if (++links > kMostLinks) {
                return Stopped(ELOOP, here);
            }
            std::string target(4096, '\0');
            const ssize_t length = ::readlinkat(entry.get(), "", target.data(), target.size());
            if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
                return Stopped(length < 0 ? errno : length == 0 ? ENOENT : ENAMETOOLONG, here);
            }
            target.resize(static_cast<std::size_t>(length));
            const std::filesystem::path next(target);
            if (next.has_root_directory()) {
                UniqueFd root(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (root.get() < 0) {
                    return Stopped(errno, here);
                }
                folder = std::move(root);
                shown = "/";
            }
            PutInFront(parts, next);
            throughLink = throughLink || last;
            // A link to "/" itself, which names a folder, not a file.
            if (parts.empty()) {
                return Stopped(EISDIR, here);
            }
            continue;
        }
        if (!last) {
            // Neither a folder nor a link a moment ago; a folder only if swapped in meanwhile.
            if (!S_ISDIR(info.st_mode)) {
                return Stopped(ENOTDIR, here);
            }
            folder = std::move(entry);
            shown = here;
            continue;
        }
        PathWalk walk;
        walk.end.emplace();
        walk.end->folder = std::move(folder);
        walk.end->name = part;
        walk.end->shown = here;
        walk.end->exists = true;
        walk.end->throughLink = throughLink;
        walk.end->info = info;
        return walk;
    }
    // Only the root itself: a folder.
    return Stopped(EISDIR, shown);
}

} // namespace quadrivia

#endif
