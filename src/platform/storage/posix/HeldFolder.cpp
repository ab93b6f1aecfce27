/*
 * Keeps one directory descriptor open from constructor to destructor, and ties both the lock and
 * the identity to it. The identity is read from the descriptor once, and a later check compares it
 * with what a path leads to by then. As the open descriptor keeps the inode in use, no other
 * folder can be given the same number meanwhile.
 */
#include "platform/storage/HeldFolder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace pm::file {
namespace {

[[noreturn]] void fail(int error, const char* verb, const std::filesystem::path& folder) {
    throw std::system_error(error, std::generic_category(), std::string("Couldn't ") + verb + " " + folder.string());
}

} // namespace

HeldFolder::HeldFolder(std::filesystem::path folder) : _path(std::move(folder)) {
    while ((_descriptor = ::open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) < 0) {
        if (errno != EINTR) {
            fail(errno, "open the folder", _path);
        }
    }
    struct stat status {};
    if (::fstat(_descriptor, &status) != 0) {
        // Kept before the close, which may change errno. The descriptor is closed here because no
        // destructor runs when the constructor throws.
        const int error = errno;
        ::close(_descriptor);
        fail(error, "look at the folder", _path);
    }
    _identity = {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

HeldFolder::~HeldFolder() {
    ::close(_descriptor);
}

HeldFolder::Lock HeldFolder::tryLock() {
    int result = 0;
    // Asking again through a descriptor that already holds the lock succeeds too.
    while ((result = ::flock(_descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result == 0) {
        return Lock::TAKEN;
    }
    switch (const int error = errno) {
    case EWOULDBLOCK:
        return Lock::ELSEWHERE;
    case ENOLCK:
    case EOPNOTSUPP:
        return Lock::UNSUPPORTED;
    default:
        fail(error, "lock", _path);
    }
}

bool HeldFolder::isAt(const std::filesystem::path& path) const {
    struct stat found {};
    return ::stat(path.c_str(), &found) == 0 && S_ISDIR(found.st_mode) &&
           Identity{static_cast<std::uint64_t>(found.st_dev), static_cast<std::uint64_t>(found.st_ino)} == _identity;
}

} // namespace pm::file
