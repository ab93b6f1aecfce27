#include "support/FailingLocks.hpp"

#include <dlfcn.h>
#include <sys/file.h>

#include <cerrno>

namespace pm::test {
namespace {

int failure = 0; ///< The error that every lock fails with, or 0.

} // namespace

FailingLocks::FailingLocks(int error) {
    failure = error;
}

FailingLocks::~FailingLocks() {
    failure = 0;
}

} // namespace pm::test

/// Stands in for the system's, which a program's own definition takes the place of; it calls the system's unless a
/// `FailingLocks` lives.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int flock(int descriptor, int operation) {
    using Flock = int (*)(int, int);
    static const auto system = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock")); // NOLINT
    if (pm::test::failure != 0) {
        errno = pm::test::failure;
        return -1;
    }
    return system(descriptor, operation);
}
