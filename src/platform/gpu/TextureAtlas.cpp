/*
 * Reads an XML description into a map of regions by name, and beside it a list of the names in the
 * order of the description. The constructor refuses the whole description at the first fault, so
 * an atlas that exists has a region for each listed name. Textures can be cut from it once it has
 * been given a page; until then lookups return null.
 */
#include "platform/gpu/TextureAtlas.hpp"

#include "platform/core/FormatError.hpp"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>

namespace pm::gpu {
namespace {

/// Far beyond any picture, and well within what a vertex can hold.
constexpr double MAX_MEASURE_PIXELS = 1e6;

/// The number that the whole text gives, spaces around it aside; none when it is not one.
std::optional<double> numberIn(std::string_view text) {
    // Only spaces are skipped, so a tab makes the text no number. Empty text gives none as well.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    // from_chars takes no leading plus, so one is removed. Before a minus it stays, so that "+-5"
    // fails instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: "12px" reads as 12 without an error, but stops before the end.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

TextureRegion readRegion(pugi::xml_node element, const char* name, double scale) {
    const auto fault = [name](std::string_view what) {
        return FormatError(std::string("The atlas description gives the picture ") + name + " " + std::string(what));
    };
    const auto measure = [&](const char* measureName) {
        const pugi::xml_attribute attribute = element.attribute(measureName);
        // A missing attribute counts as 0, while one that is present but empty is a fault.
        const std::optional<double> pixels = attribute ? numberIn(attribute.value()) : std::optional(0.0);
        if (!pixels) {
            throw fault(std::string("a ") + measureName + " that is not a number");
        }
        // from_chars also accepts "nan" and "inf". A NaN passes every comparison with the limit,
        // so it needs a test of its own. The limit applies to pixels, before the scale.
        if (std::isnan(*pixels) || std::abs(*pixels) > MAX_MEASURE_PIXELS) {
            throw fault(std::string("an impossible ") + measureName);
        }
        return *pixels / scale;
    };
    // Without frame attributes the frame is all zeros, which Texture takes to mean an untrimmed
    // picture.
    const TextureRegion region{
        .area = {measure("x"), measure("y"), measure("width"), measure("height")},
        .frame = {measure("frameX"), measure("frameY"), measure("frameWidth"), measure("frameHeight")},
        .isRotated = element.attribute("rotated").as_bool()};
    if (region.area.width < 0 || region.area.height < 0) {
        throw fault("a negative size");
    }
    return region;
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
        // A picture is found by its name alone, so one without a name, or one that another's name hides, is lost.
        const char* name = element.attribute("name").value();
        // pugixml gives empty text for a missing attribute, so this catches both a missing and an
        // empty name.
        if (*name == '\0') {
            throw FormatError("The atlas description gives a picture without a name");
        }
        // The region is read before the name is looked up, so a bad number in a second picture of
        // the same name is reported first.
        if (!_regions.try_emplace(name, readRegion(element, name, scale)).second) {
            throw FormatError(std::string("The atlas description gives the name ") + name + " to two pictures");
        }
        _names.emplace_back(name);
    }
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto region = _regions.find(name);
    // Each call makes a new texture, but all of them share the atlas's page.
    return _texture && region != _regions.end() ? std::make_shared<Texture>(*_texture, region->second) : nullptr;
}

std::optional<std::string> TextureAtlas::findRegionOutside(Point size, double pixel) const {
    // Goes through the names instead of the map to keep the description's order. With a width of
    // 100 and a pixel of 0.5, a right edge at 100.4 is held and one at 100.5 is not.
    for (const std::string& name : _names) {
        const Rectangle& area = _regions.find(name)->second.area;
        if (area.x <= -pixel || area.y <= -pixel || area.right() >= size.x + pixel || area.bottom() >= size.y + pixel) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace pm::gpu
