#include "platform/gpu/TextureAtlas.hpp"

#include "platform/core/FormatError.hpp"

#include <pugixml.hpp>

#include <cmath>

namespace pm::gpu {
namespace {

/// Far beyond any picture, and well within what a vertex can hold.
constexpr double MAX_MEASURE_PIXELS = 1e6;

TextureRegion readRegion(pugi::xml_node element, double scale) {
    const auto measure = [&](const char* name) {
        const double pixels = element.attribute(name).as_double();
        if (std::isnan(pixels) || std::abs(pixels) > MAX_MEASURE_PIXELS) {
            throw FormatError(std::string("The atlas description has an impossible ") + name);
        }
        return pixels / scale;
    };
    return {.area = {measure("x"), measure("y"), measure("width"), measure("height")},
            .frame = {measure("frameX"), measure("frameY"), measure("frameWidth"), measure("frameHeight")},
            .isRotated = element.attribute("rotated").as_bool()};
}

} // namespace

TextureAtlas::TextureAtlas(std::string_view description, double scale) {
    pugi::xml_document document;
    const bool isXml = document.load_buffer(description.data(), description.size());
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!isXml || !root) {
        throw FormatError("Not an atlas description");
    }
    for (const pugi::xml_node element : root.children("SubTexture")) {
        const char* name = element.attribute("name").value();
        if (_regions.insert_or_assign(name, readRegion(element, scale)).second) {
            _names.emplace_back(name);
        }
    }
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto region = _regions.find(name);
    return _texture && region != _regions.end() ? std::make_shared<Texture>(*_texture, region->second) : nullptr;
}

} // namespace pm::gpu
