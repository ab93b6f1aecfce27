#pragma once

#include "platform/display/DisplayObject.hpp"
#include "tools/baker/Palette.hpp"

#include <filesystem>

namespace pm::baker {

/// An SVG file of pictures. Each top-level group with an id is one picture. That group's own transform only lays
/// the file out for the eye: the picture's origin is the group's. Copies share the file and what was drawn from it.
class Sheet {
public:
    /// Crisp on a screen twice the designed size.
    static constexpr double PIXELS_PER_UNIT = 2;

    /// Throws `std::runtime_error`, naming the file, when it cannot be read or uses a font that is not installed.
    explicit Sheet(const std::filesystem::path& file);

    /// The same pictures at the same size, with more or fewer pixels: for those that are shown scaled.
    [[nodiscard]] Sheet magnified(double factor) const;

    /// The same pictures with another colour wherever they say `currentColor`.
    [[nodiscard]] Sheet tinted(const Colour& colour) const;

    /// A new `Picture`. Throws `std::runtime_error`, naming the file and the id, when there is none or it is blank.
    [[nodiscard]] display::DisplayObjectPtr picture(const std::string& id) const;

private:
    struct Source;

    std::shared_ptr<Source> _source;
    double _pixelsPerUnit = PIXELS_PER_UNIT;
    std::string _colour;
};

} // namespace pm::baker
