#include "platform/storage/File.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace pm::file {
namespace {

namespace fs = std::filesystem;

constexpr mode_t NEW_FILE_MODE = 0666;
constexpr mode_t NEW_FOLDER_MODE = 0700;
constexpr std::size_t CHUNK_BYTES = 32 << 10;
constexpr int FOR_WRITING = O_WRONLY | O_CREAT | O_TRUNC;

/// A file descriptor whose operations throw when they fail.
class OpenFile {
public:
    OpenFile(fs::path path, int flags) : _path(std::move(path)) {
        _descriptor = attempt("open", [&] { return ::open(_path.c_str(), flags | O_CLOEXEC, NEW_FILE_MODE); });
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(_descriptor); }

    [[nodiscard]] Bytes readAll() const {
        Bytes bytes;
        std::array<std::uint8_t, CHUNK_BYTES> chunk{};
        while (const auto length = attempt("read", [&] { return ::read(_descriptor, chunk.data(), chunk.size()); })) {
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

    /// Lasts until the file is closed. A file system that has no locks does without.
    void lock() const { ::flock(_descriptor, LOCK_EX); }

private:
    /// Repeats a system call for as long as signals interrupt it.
    template <typename Call>
    std::invoke_result_t<Call> attempt(const char* verb, Call call) const {
        while (true) {
            if (const auto result = call(); result >= 0) {
                return result;
            }
            if (const int error = errno; error != EINTR) {
                throw std::system_error(error, std::generic_category(),
                                        std::string("Couldn't ") + verb + " " + _path.string());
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

} // namespace

bool exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Bytes read(const fs::path& path) {
    return OpenFile(path, O_RDONLY).readAll();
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
    // The temporary file has one name, so that kills leave no litter; the lock keeps a second process out of it.
    const OpenFile folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    folder.lock();
    const fs::path temporary = path.string() + ".tmp";
    try {
        const OpenFile file(temporary, FOR_WRITING);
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
