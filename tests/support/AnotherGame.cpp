/*
 * Forks a child that opens a store and then blocks until told to quit; one pipe reports that the
 * store is open, the other carries the order to quit.
 */
#include "support/AnotherGame.hpp"

#include "platform/storage/DeviceStore.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace pm::test {

AnotherGame::AnotherGame() {
    std::array<int, 2> started{};
    std::array<int, 2> quit{};
    if (::pipe(started.data()) != 0 || ::pipe(quit.data()) != 0) {
        throw std::runtime_error("Cannot make the pipes to another game");
    }
    _process = ::fork();
    if (_process < 0) {
        throw std::runtime_error("Cannot start another game");
    }
    if (_process == 0) {
        ::close(started[0]);
        ::close(quit[1]);
        const DeviceStore store("saveData");
        char any = 0;
        (void)!::write(started[1], &any, 1);
        (void)!::read(quit[0], &any, 1);
        // Leaves without running the destructors and exit handlers that the child copied from the
        // test process.
        std::_Exit(EXIT_SUCCESS);
    }
    ::close(started[1]);
    ::close(quit[0]);
    _quit = quit[1];
    // The read below returns once the child has opened its store, or at end of file if it died
    // first.
    char any = 0;
    (void)!::read(started[0], &any, 1);
    ::close(started[0]);
}

void AnotherGame::end() {
    if (_process < 0) {
        return;
    }
    ::close(_quit);
    int status = 0;
    ::waitpid(_process, &status, 0);
    // Makes a second call, such as the destructor's, do nothing.
    _process = -1;
}

} // namespace pm::test
