#pragma once

#include <cstdint>
#include <filesystem>

namespace pm::file {

/// A folder kept open while this object lives, so that the folder found at its path later can be told from another one
/// put in its place, and so that a lock taken on it lasts exactly as long as this object: closing it lets the lock go.
/// The lock keeps out other processes, and any other open folder of this process too.
class HeldFolder {
public:
    /// What asking for the lock came to.
    enum class Lock {
        TAKEN,      ///< This object holds it, from now or from before.
        ELSEWHERE,  ///< Another open folder holds it, most likely in another process.
        UNSUPPORTED ///< The file system has no locks (`ENOLCK`, `EOPNOTSUPP`), so nothing can keep another out.
    };

    /// The folder as it is on the device, whatever path leads to it.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        friend bool operator==(const Identity&, const Identity&) = default;
        friend bool operator<(const Identity& a, const Identity& b) {
            return a.device != b.device ? a.device < b.device : a.inode < b.inode;
        }
    };

    /// Throws `std::system_error` naming the folder when it cannot be opened.
    explicit HeldFolder(std::filesystem::path folder);
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder();

    /// Asks for the lock without waiting. Any other failure than those of `Lock` throws `std::system_error`.
    [[nodiscard]] Lock tryLock();

    /// Whether the folder at the path is this one, and not another that took its place. False when there is none.
    [[nodiscard]] bool isAt(const std::filesystem::path& path) const;

    /// Whether the folder is still at the path that it was opened by.
    [[nodiscard]] bool isInPlace() const { return isAt(_path); }

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }
    [[nodiscard]] Identity identity() const { return _identity; }

private:
    std::filesystem::path _path;
    int _descriptor = -1;
    Identity _identity;
};

} // namespace pm::file
