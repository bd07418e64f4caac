// Starts a program under the X server named by DISPLAY and reports two figures on one line:
// the milliseconds from the moment before fork() to the X server's MapNotify of the program's
// first top-level window (a child of the root window that is not override-redirect), and its
// resident memory (VmRSS, KiB) read from /proc a given time after the start. Then the program
// is ended.
//
// The watcher subscribes to the root window's substructure events before it starts the
// program, so the map is seen by the server's own notification rather than by polling: the
// figure is the start-up itself plus one event's delivery on a local socket. Without a window
// manager, a mapped child of the root window is viewable at once.
//
//   usage: startup_watch RSS_AFTER_MS PROGRAM [ARGUMENTS...]
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace
{

using Clock = std::chrono::steady_clock;
constexpr auto kMapTimeout = std::chrono::seconds(60);

long ResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

int Fail(const char* message, pid_t pid = 0)
{
    std::fprintf(stderr, "startup_watch: %s\n", message);
    if (pid > 0) {
        Stop(pid);
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_watch RSS_AFTER_MS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const auto rssAfter = std::chrono::milliseconds(std::atol(argv[1]));

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        return Fail("cannot open the display named by DISPLAY");
    }
    const int fd = xcb_get_file_descriptor(connection);
    fcntl(fd, F_SETFD, FD_CLOEXEC); // the program must not inherit our connection
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the subscription is in force before the program starts.
    if (xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        return Fail("cannot watch the root window");
    }

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        return Fail("fork failed");
    }
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror("startup_watch: exec");
        _exit(127);
    }

    Clock::time_point mapped {};
    bool seen = false;
    while (!seen) {
        const auto left = kMapTimeout - (Clock::now() - start);
        if (left <= Clock::duration::zero()) {
            return Fail("no window was mapped within 60 s", pid);
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return Fail("the program ended before it showed a window");
        }
        pollfd ready { fd, POLLIN, 0 };
        const int wait = static_cast<int>(std::min<long long>(
            100, std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1));
        if (poll(&ready, 1, wait) < 0 && errno != EINTR) {
            return Fail("poll failed", pid);
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const Clock::time_point now = Clock::now();
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                if (map->event == root && !map->override_redirect && !seen) {
                    mapped = now;
                    seen = true;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection)) {
            return Fail("lost the display", pid);
        }
    }

    // Memory is read at the given time after the start, or at once if the window came later.
    std::this_thread::sleep_until(std::max(start + rssAfter, mapped));
    const long rss = ResidentKib(pid);
    Stop(pid);
    xcb_disconnect(connection);
    if (rss < 0) {
        return Fail("the program ended before its memory was read");
    }
    const double ms = std::chrono::duration<double, std::milli>(mapped - start).count();
    std::printf("%.2f %ld\n", ms, rss);
    return 0;
}
