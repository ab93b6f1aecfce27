#include "platform/storage/File.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

namespace pm::file {
namespace {

namespace fs = std::filesystem;

constexpr mode_t NEW_FILE_MODE = 0666;
constexpr mode_t NEW_FOLDER_MODE = 0700;
constexpr std::size_t CHUNK_BYTES = 32 << 10;
constexpr int FOR_WRITING = O_WRONLY | O_CREAT | O_TRUNC;
/// Only a file that this call makes: never one that is there, nor what a link leads to.
constexpr int FOR_WRITING_NEW = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
/// A stale temporary file is removed before the next is made; this many in a row that appear in between fail the write.
constexpr int NEW_FILE_ATTEMPTS = 3;

class RefusalCategory final : public std::error_category {
public:
    [[nodiscard]] const char* name() const noexcept override { return "file"; }

    [[nodiscard]] std::string message(int code) const override {
        switch (static_cast<Refusal>(code)) {
        case Refusal::PIPE:
            return "it is a pipe, not a regular file";
        case Refusal::DEVICE:
            return "it is a device, not a regular file";
        case Refusal::SOCKET:
            return "it is a socket, not a regular file";
        case Refusal::TOO_LARGE:
            return "it is too large to be one of the game's files";
        }
        return "it is not a regular file";
    }
};

[[noreturn]] void fail(std::error_code code, const char* verb, const fs::path& path) {
    throw std::system_error(code, std::string("Couldn't ") + verb + " " + path.string());
}

/// Throws unless the status is that of a regular file of at most `maxBytes`.
void refuseUnlessReadable(const fs::path& path, const struct stat& status, std::size_t maxBytes) {
    if (S_ISREG(status.st_mode)) {
        if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
            fail(Refusal::TOO_LARGE, "read", path);
        }
        return;
    }
    if (S_ISDIR(status.st_mode)) {
        fail(std::make_error_code(std::errc::is_a_directory), "read", path);
    }
    fail(S_ISFIFO(status.st_mode)   ? Refusal::PIPE
         : S_ISSOCK(status.st_mode) ? Refusal::SOCKET
                                    : Refusal::DEVICE,
         "read", path);
}

/// A file descriptor whose operations throw when they fail.
class OpenFile {
public:
    OpenFile(fs::path path, int flags) : _path(std::move(path)) {
        _descriptor = attempt("open", [&] { return ::open(_path.c_str(), flags | O_CLOEXEC, NEW_FILE_MODE); });
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (_descriptor >= 0) {
            ::close(_descriptor);
        }
    }

    [[nodiscard]] struct stat status() const {
        struct stat found {};
        attempt("read", [&] { return ::fstat(_descriptor, &found); });
        return found;
    }

    /// Throws rather than read more than `maxBytes`, which a file that grows while it is read may hold.
    [[nodiscard]] Bytes readAll(std::size_t maxBytes) const {
        Bytes bytes;
        std::array<std::uint8_t, CHUNK_BYTES> chunk{};
        while (const auto length = attempt("read", [&] { return ::read(_descriptor, chunk.data(), chunk.size()); })) {
            if (static_cast<std::size_t>(length) > maxBytes - bytes.size()) {
                fail(Refusal::TOO_LARGE, "read", _path);
            }
            bytes.insert(bytes.end(), chunk.data(), chunk.data() + length);
        }
        return bytes;
    }

    void writeAll(ByteSpan bytes) const {
        while (!bytes.empty()) {
            bytes = bytes.subspan(attempt("write", [&] { return ::write(_descriptor, bytes.data(), bytes.size()); }));
        }
    }

    void sync() const {
        attempt("sync", [&] { return ::fsync(_descriptor); });
    }

private:
    /// Repeats a system call for as long as signals interrupt it.
    template <typename Call>
    std::invoke_result_t<Call> attempt(const char* verb, Call call) const {
        while (true) {
            if (const auto result = call(); result >= 0) {
                return result;
            }
            if (const int error = errno; error != EINTR) {
                fail(std::error_code(error, std::generic_category()), verb, _path);
            }
        }
    }

    fs::path _path;
    int _descriptor = -1;
};

/// Absolute, without "." and "..", and with a separator at its end.
std::string normalText(const fs::path& path) {
    return (fs::absolute(path.empty() ? "." : path) / "").lexically_normal().string();
}

/// Makes the file anew at the path, first removing what a kill or anyone else left there: removing a link leaves what
/// it leads to as it was.
OpenFile makeNew(const fs::path& path) {
    for (int attempt = 1;; ++attempt) {
        try {
            return OpenFile(path, FOR_WRITING_NEW);
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists || attempt == NEW_FILE_ATTEMPTS) {
                throw;
            }
        }
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            fail(std::error_code(errno, std::generic_category()), "remove the stale", path);
        }
    }
}

} // namespace

const std::error_category& refusals() {
    static const RefusalCategory category;
    return category;
}

std::error_code make_error_code(Refusal refusal) {
    return {static_cast<int>(refusal), refusals()};
}

bool exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Bytes read(const fs::path& path, std::size_t maxBytes) {
    // Looked at before it is opened, since opening a pipe waits for a writer, and again once it is open, since it may
    // have been swapped in between: opened without waiting, a pipe swapped in is refused all the same.
    struct stat found {};
    if (::stat(path.c_str(), &found) != 0) {
        fail(std::error_code(errno, std::generic_category()), "open", path);
    }
    refuseUnlessReadable(path, found, maxBytes);
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    refuseUnlessReadable(path, file.status(), maxBytes);
    return file.readAll(maxBytes);
}

void write(const fs::path& path, ByteSpan bytes) {
    OpenFile(path, FOR_WRITING).writeAll(bytes);
}

void makeFolder(const fs::path& folder) {
    // One folder at a time, because each new one is to be private; those that are there already are left as they are.
    const auto fail = [&folder](int error) {
        throw std::system_error(error, std::generic_category(), "Couldn't make the folder " + folder.string());
    };
    fs::path made;
    for (const fs::path& part : fs::absolute(folder)) {
        made /= part;
        if (::mkdir(made.c_str(), NEW_FOLDER_MODE) != 0 && errno != EEXIST) {
            fail(errno);
        }
    }
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        fail(error ? error.value() : ENOTDIR);
    }
}

void writeAtomically(const fs::path& path, ByteSpan bytes) {
    const OpenFile folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    const fs::path temporary = path.string() + ".tmp";
    try {
        const OpenFile file = makeNew(temporary);
        file.writeAll(bytes);
        file.sync();
        fs::rename(temporary, path);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // The new name is safe from a power cut only once its folder has been synced too.
    folder.sync();
}

bool isInside(const fs::path& path, const fs::path& folder) {
    // The system would read the path only up to a null character.
    return path.native().find('\0') == std::string::npos && normalText(path).starts_with(normalText(folder));
}

} // namespace pm::file
