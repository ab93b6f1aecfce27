#pragma once

#include "platform/core/ByteArray.hpp"

#include <cstddef>
#include <filesystem>
#include <system_error>

/// Whole files, read and written in one call. A failure is a `std::system_error` whose text names the file.
namespace pm::file {

/// Larger than any file that the game ships, by far, and small enough that reading one costs no memory to speak of.
inline constexpr std::size_t MAX_READ_BYTES = std::size_t{64} << 20;

/// Why `read` refuses what is at a path without reading it: codes of `refusals()`. A folder is refused with the
/// system's own `EISDIR`.
enum class Refusal { PIPE = 1, DEVICE, SOCKET, TOO_LARGE };

/// The category of `Refusal`. Its messages say why, as in "it is a pipe, not a regular file".
[[nodiscard]] const std::error_category& refusals();
/// Named as the standard library looks for it, so that a `Refusal` converts to a `std::error_code`.
[[nodiscard]] std::error_code make_error_code(Refusal refusal); // NOLINT(readability-identifier-naming)

/// Whether a file or a folder is there. It never throws.
[[nodiscard]] bool exists(const std::filesystem::path& path);

/// Reads a regular file, or what a link leads to, of at most `maxBytes`. Anything else is refused before it is opened
/// for reading, so a pipe or a device never holds the caller up.
[[nodiscard]] Bytes read(const std::filesystem::path& path, std::size_t maxBytes = MAX_READ_BYTES);

/// Creates the file or replaces its content. Its folder must exist.
void write(const std::filesystem::path& path, ByteSpan bytes);

/// Makes the folder, and the folders above it that are missing, for the user alone.
void makeFolder(const std::filesystem::path& folder);

/// Like `write`, but a kill, a power cut or a full disk at any moment leaves the old or the new content whole. The
/// temporary file beside it is always made anew, so a link found in its place is removed and never written through.
/// It has one name, so that kills leave no litter: only one process at a time may write in the folder. It never waits.
void writeAtomically(const std::filesystem::path& path, ByteSpan bytes);

/// Whether the path is the folder or lies below it, going by their texts alone.
[[nodiscard]] bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder);

} // namespace pm::file

template <>
struct std::is_error_code_enum<pm::file::Refusal> : std::true_type {};
