/*
 * Cuts single pictures out of an SVG file and renders them at a chosen density and colour. The
 * constructor parses the file and checks its fonts; `picture` looks in a cache that the copies of
 * a sheet share and, on a miss, copies the wanted group into a small document and draws that.
 * `magnified` and `tinted` change only the copy's own settings, which are part of the cache key.
 */
#include "tools/baker/Sheet.hpp"

#include "tools/baker/Picture.hpp"
#include "tools/baker/rsvg/Svg.hpp"

#include <pugixml.hpp>

#include <map>
#include <stdexcept>

namespace pm::baker {
namespace {

/// The value of a presentation attribute at a node, which may have inherited it.
pugi::xml_attribute inherited(pugi::xml_node node, const char* name) {
    // Climbing past the root gives an empty node, whose attribute is empty too, so a caller reads
    // an empty string or its own default.
    while (!node.empty() && node.attribute(name).empty()) {
        node = node.parent();
    }
    return node.attribute(name);
}

/// The renderer would quietly take another font in place of a missing one.
void requireFonts(const pugi::xml_document& document, const std::string& file) {
    constexpr int REGULAR_WEIGHT = 400;
    for (const pugi::xpath_node& text : document.select_nodes("//text")) {
        const std::string family = inherited(text.node(), "font-family").value();
        const int weight = inherited(text.node(), "font-weight").as_int(REGULAR_WEIGHT);
        if (!svg::hasFont(family, weight)) {
            throw std::runtime_error(
                (file + ": the font \"").append(family + "\" is not installed in weight " + std::to_string(weight)));
        }
    }
}

/// Makes `alone` a document of the sheet's definitions and one of its pictures, with that picture at the origin.
void isolate(const pugi::xml_node& sheet, const std::string& id, pugi::xml_document& alone) {
    const pugi::xml_node group = sheet.find_child_by_attribute("g", "id", id.c_str());
    if (group.empty()) {
        throw std::runtime_error("there is no such group");
    }
    pugi::xml_node root = alone.append_copy(sheet);
    // The emptied root keeps its own attributes, so what the group inherits from it still applies.
    root.remove_children();
    root.append_copy(sheet.child("defs"));
    // `picture` relies on the group being the last child when it sets the colour.
    root.append_copy(group).remove_attribute("transform");
}

} // namespace

struct Sheet::Source {
    std::string file;
    pugi::xml_document document;

    /// By id, pixels per unit and colour.
    std::map<std::tuple<std::string, double, std::string>, std::shared_ptr<const Drawing>> drawings;
};

Sheet::Sheet(const std::filesystem::path& file) : _source(std::make_shared<Source>()) {
    _source->file = file.string();
    const pugi::xml_parse_result result = _source->document.load_file(file.c_str());
    if (result.status != pugi::status_ok) {
        throw std::runtime_error(_source->file + ": " + result.description() + " at byte " +
                                 std::to_string(result.offset));
    }
    requireFonts(_source->document, _source->file);
}

Sheet Sheet::magnified(double factor) const {
    Sheet sheet = *this;
    // Factors multiply: 2 pixels per unit magnified by 0.75 gives 1.5.
    sheet._pixelsPerUnit *= factor;
    return sheet;
}

Sheet Sheet::tinted(const Colour& colour) const {
    // Whole numbers let shades that round alike share one drawing.
    const auto channel = [](double value) { return std::to_string(std::lround(value)); };
    Sheet sheet = *this;
    sheet._colour = "rgb(" + channel(colour.red) + "," + channel(colour.green) + "," + channel(colour.blue) + ")";
    return sheet;
}

display::DisplayObjectPtr Sheet::picture(const std::string& id) const {
    // A new key starts as a null pointer and stays null if drawing throws, so a later call for the
    // same picture tries again.
    std::shared_ptr<const Drawing>& drawing = _source->drawings[{id, _pixelsPerUnit, _colour}];
    if (!drawing) {
        try {
            pugi::xml_document alone;
            isolate(_source->document.document_element(), id, alone);
            if (!_colour.empty()) {
                alone.document_element().last_child().append_attribute("color") = _colour.c_str();
            }
            drawing = std::make_shared<Drawing>(svg::draw(alone, _pixelsPerUnit));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(_source->file + ": picture \"" + id + "\": " + error.what());
        }
    }
    return std::make_shared<Picture>(drawing);
}

} // namespace pm::baker
