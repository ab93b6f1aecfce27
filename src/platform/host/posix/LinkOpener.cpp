/*
 * Starts the desktop's opener as a child process and checks on it from a timer, so the link's fate
 * is learnt without blocking. A failed start calls `onFailure` at once, and a non-zero exit status
 * calls it from whichever check finds the child ended.
 */
#include "platform/host/posix/LinkOpener.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <optional>

namespace pm {
namespace {

constexpr int WATCH_INTERVAL_MS = 250;

/// Starts a program from the search path with one argument, and keeps its complaints out of the game's output.
std::optional<pid_t> spawn(std::string program, std::string argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t process = 0;
    // The null pointer ends the argument list, as `posix_spawnp` requires.
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    const int error = posix_spawnp(&process, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(process) : std::nullopt;
}

} // namespace

void LinkOpener::open(std::string url, const std::function<void()>& onFailure) {
    if (const std::optional<pid_t> opener = spawn("xdg-open", std::move(url))) {
        watch(*opener, onFailure);
    } else {
        onFailure();
    }
}

void LinkOpener::watch(pid_t opener, const std::function<void()>& onFailure) {
    int status = 0;
    // With `WNOHANG`, 0 means that the child still runs, so another check is due; once it has
    // ended, this call also reaps it.
    if (waitpid(opener, &status, WNOHANG) == 0) {
        _watches.after(WATCH_INTERVAL_MS, [this, opener, onFailure] { watch(opener, onFailure); });
    } else if (status != 0) {
        onFailure();
    }
}

} // namespace pm
