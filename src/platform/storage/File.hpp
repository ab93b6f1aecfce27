#pragma once

#include "platform/core/ByteArray.hpp"

#include <filesystem>

/// Whole files, read and written in one call. A failure is a `std::system_error` whose text names the file.
namespace pm::file {

/// Whether a file or a folder is there. It never throws.
[[nodiscard]] bool exists(const std::filesystem::path& path);

[[nodiscard]] Bytes read(const std::filesystem::path& path);

/// Creates the file or replaces its content. Its folder must exist.
void write(const std::filesystem::path& path, ByteSpan bytes);

/// Makes the folder, and the folders above it that are missing, for the user alone.
void makeFolder(const std::filesystem::path& folder);

/// Like `write`, but a kill, a power cut or a full disk at any moment leaves the old or the new content whole.
void writeAtomically(const std::filesystem::path& path, ByteSpan bytes);

/// Whether the path is the folder or lies below it, going by their texts alone.
[[nodiscard]] bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder);

} // namespace pm::file
