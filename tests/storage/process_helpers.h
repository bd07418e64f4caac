#pragma once
// Pieces of a test run in a child process: as another user, under a file-size limit, or just
// alive, so that the limit, the user or the process never stays with the other tests.
#include <csignal>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quadrivia::testing
{

struct ChildSave {
    bool ran = false; // the child ran to its end and reported
    bool written = false;
    std::string error;
};

// Runs `save` (returning something with `written` and `error`) in a child whose files may not
// grow past `bytes`: a disk that fills up, for root too. SIGXFSZ is ignored there, as a program
// that wants the error rather than its death would.
template <class Save> ChildSave RunWithFileSizeLimit(rlim_t bytes, Save save)
{
    ChildSave result;
    int fds[2];
    if (::pipe(fds) != 0) {
        return result;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            ::_exit(2);
        }
        const auto outcome = save();
        const std::string report = (outcome.written ? "1" : "0") + outcome.error;
        const bool sent
            = ::write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 3);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0
        || report.empty()) {
        return result;
    }
    result.ran = true;
    result.written = report[0] == '1';
    result.error = report.substr(1);
    return result;
}

// Another user to plant files: "nobody", when the tests run as root and it exists.
struct OtherUser {
    uid_t uid;
    gid_t gid;
};
inline std::optional<OtherUser> OtherUserForTests()
{
    if (::geteuid() != 0) {
        return std::nullopt;
    }
    const passwd* entry = ::getpwnam("nobody");
    if (entry == nullptr || entry->pw_uid == 0) {
        return std::nullopt;
    }
    return OtherUser { entry->pw_uid, entry->pw_gid };
}

// Runs `work` (returning bool) as `user` in a child; whether it ran and succeeded.
template <class Work> bool RunAs(const OtherUser& user, Work work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) {
            ::_exit(2);
        }
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
}

// A process of ours that is alive until the object goes: a running process id not our own.
class LiveChild
{
public:
    LiveChild()
        : m_pid(::fork())
    {
        if (m_pid == 0) {
            ::pause();
            ::_exit(0);
        }
    }
    ~LiveChild() { end(); }
    LiveChild(const LiveChild&) = delete;
    LiveChild& operator=(const LiveChild&) = delete;
    pid_t pid() const { return m_pid; }
    // Gone for good: killed and reaped, so its id names no process (until the system reuses it).
    void end()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid;
};

} // namespace quadrivia::testing
