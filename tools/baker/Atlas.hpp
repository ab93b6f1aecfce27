#pragma once

#include "framework/flan/export/FlAnExporter.hpp"

#include <filesystem>

namespace pm::baker {

/// Collects the pictures of animations, and single ones, and writes them as one atlas page with its description.
/// Files are named by their asset ids without extension, such as "ball/ball".
class Atlas {
public:
    /// The largest texture that every phone takes.
    static constexpr int MAX_PAGE_PIXELS = 2048;

    Atlas(std::filesystem::path assetFolder, std::string file);

    /// Writes the clip's animation file. Every clip in it stays a timeline, and every `Picture` keeps its resolution.
    void addAnimation(const display::TimelineClipPtr& clip, const std::string& file, const std::string& prefix);

    /// Adds a texture of exactly this size, one pixel to a unit, with the picture's origin at its top-left corner.
    void addTexture(const display::DisplayObject& picture, const std::string& name, int width, int height);

    /// Writes the smallest page that holds the pictures. Throws `std::runtime_error` when even the largest does not.
    void write();

private:
    void writeAsset(const std::string& file, const std::string& type, ByteSpan bytes) const;

    std::filesystem::path _assetFolder;
    std::string _file;
    FlAnExporter::ImageLibrary _images;
};

} // namespace pm::baker
