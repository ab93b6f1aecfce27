#pragma once

#include <sys/types.h>

namespace pm::test {

/// Another game on the same data folder, in a process of its own: it opens a store there, as every game does at its
/// start, and so holds whatever makes it the one that writes there, until it ends. Make it before anything starts a
/// thread in this process.
class AnotherGame {
public:
    AnotherGame();
    AnotherGame(const AnotherGame&) = delete;
    AnotherGame& operator=(const AnotherGame&) = delete;
    ~AnotherGame() { end(); }

    /// Quits that game, and waits until it has.
    void end();

private:
    pid_t _process = -1;
    int _quit = -1; ///< The end of a pipe whose closing tells it to quit.
};

} // namespace pm::test
