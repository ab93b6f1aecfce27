#pragma once

namespace pm::test {

/// While it lives, every `flock` of this process fails with the error that it is given, as on a file system that has
/// no locks or one whose locks break. Other processes, and `flock` after it has gone, are left as they are.
class FailingLocks {
public:
    explicit FailingLocks(int error);
    FailingLocks(const FailingLocks&) = delete;
    FailingLocks& operator=(const FailingLocks&) = delete;
    ~FailingLocks();
};

} // namespace pm::test
