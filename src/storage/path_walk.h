#pragma once
// How every file of ours is found on a POSIX system: the path is walked part by part, each
// folder held open and the next part looked up in it (openat with O_NOFOLLOW), so a name that
// changes meanwhile cannot redirect us, and every symbolic link met on the way, a folder's or
// the file's own, relative or absolute, or a link to a link, is judged by one rule before it is
// followed.
//
// The link rule. Our files live in folders others may share (a class folder, a USB stick),
// where anyone who may write the folder can plant a link there. A link is therefore followed
// only when the running user owns it, or when the folder holding it is writable by nobody else
// (no group or other write bit, which also covers access lists, and owned by the user or by
// root). That is the kernel's own protection in sticky folders, made strict enough for a group
// folder without the sticky bit, and applied to every part of the path rather than the last.
// A link's owner and its text are read from one and the same object, the link opened without
// following it, so it cannot be swapped between the check and the use.
#if !defined(_WIN32)
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace quadrivia
{

// One open file descriptor, closed when it goes.
class UniqueFd
{
public:
    explicit UniqueFd(int fd = -1)
        : m_fd(fd)
    {
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    UniqueFd(UniqueFd&& other) noexcept
        : m_fd(other.release())
    {
    }
    UniqueFd& operator=(UniqueFd&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    ~UniqueFd() { reset(); }
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd = -1);

private:
    int m_fd;
};

// Nobody but the user (or root, who may do anything anyway) can change what this folder holds.
bool FolderIsPrivate(const struct stat& folder);

// The link rule above: may `link`, standing in `folder`, be followed?
bool LinkMayBeFollowed(const struct stat& link, const struct stat& folder);

// Where a path leads once the links the rule allows are followed.
struct PathEnd {
    UniqueFd folder; // the folder holding the last part, open with O_PATH: use it with the *at calls
    std::string name; // the last part, one name in that folder
    std::filesystem::path shown; // the path as followed, for a message about the file itself
    bool exists = false;
    bool throughLink = false; // the last part was a link, followed
    struct stat info {
    }; // what stands there, not followed; valid when `exists`
};

struct WalkOptions {
    // Follow a link in the last part (under the rule). When false, the link itself is the end.
    bool followLast = true;
    // Make the missing folders on the way, with mode 0700 (the last part is never made).
    bool makeFolders = false;
};

struct PathWalk {
    std::optional<PathEnd> end; // none when the walk stopped
    int error = 0; // errno's value, when it stopped
    std::string refusal; // when it stopped at a link the rule does not allow: why, naming it
    std::filesystem::path at; // the part it stopped at, as followed
    bool madeFolder = false; // when it stopped: a folder could not be made at `at`
};

// Walks `path` from the working folder (or from "/" when absolute). A last part that is empty
// (a trailing "/"), "." or ".." names a folder, not a file: EISDIR. A missing last part is an
// end that does not exist; a missing folder on the way is ENOENT. More than 40 links: ELOOP.
PathWalk WalkPath(const std::filesystem::path& path, const WalkOptions& options = {});

} // namespace quadrivia

#endif
