#pragma once

#include "tools/baker/Picture.hpp"

#include <pugixml.hpp>

/// Drawing SVG documents.
namespace pm::baker::svg {

/// Whether a font is installed in exactly this weight, given as in CSS.
[[nodiscard]] bool hasFont(const std::string& family, int weight);

/// Draws all that the document shows, whatever its own size and view box.
/// Throws `std::runtime_error` when it is not SVG or shows nothing.
[[nodiscard]] Drawing draw(const pugi::xml_document& document, double pixelsPerUnit);

} // namespace pm::baker::svg
