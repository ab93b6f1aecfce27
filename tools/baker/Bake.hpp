#pragma once

#include <filesystem>

namespace pm::baker {

/// Writes the game's atlases and animation files from the picture sources. The same sources give the same bytes.
/// Throws `std::runtime_error`, naming the file, when a source is broken or a font is missing.
void bake(const std::filesystem::path& artFolder, const std::filesystem::path& assetFolder);

} // namespace pm::baker
