/*
 * Turns a finished page into text in two formats, XML and a Unity sprite sheet, with one line per
 * picture. Both collect a fixed header and then the page's entries in order, and join the lines
 * into bytes at the end. The XML measures y from the top and states the untrimmed size, so a
 * picture must still hold its drawing; the sheet flips y and expresses the trimming as a pivot.
 */
#include "framework/flan/export/AtlasDescription.hpp"

#include "platform/core/NumberText.hpp"

namespace pm {
namespace {

/// Importers expect the three checksums, but nothing compares them.
constexpr const char* SMART_UPDATE = "$TexturePacker:SmartUpdate:00000000000000000000000000000000:"
                                     "00000000000000000000000000000000:00000000000000000000000000000000$";

Bytes joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return {text.begin(), text.end()};
}

std::string escaped(char character) {
    switch (character) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\t': // A reader would take these three for spaces.
    case '\n':
    case '\r':
        // The character is promoted to an integer, so its code is written: 9 for a tab.
        return "&#" + std::to_string(character) + ";";
    default:
        return {character};
    }
}

// Escapes the value but not the name, so the name must be plain text.
std::string attribute(const std::string& name, const std::string& value) {
    std::string text = " " + name + "=\"";
    for (const char character : value) {
        text += escaped(character);
    }
    return text + "\"";
}

std::string attribute(const std::string& name, double value) {
    return attribute(name, numberText(value));
}

std::string subTextureLine(const AtlasPage::Entry& entry) {
    const FlAnImage& picture = entry.picture;
    const int halfBorder = picture.border / 2;
    std::string line = "<SubTexture" + attribute("name", picture.prefixedName);
    line += attribute("x", entry.place.x) + attribute("y", entry.place.y);
    if (picture.rotated) {
        line += attribute("rotated", "true");
    }
    // These are the sides of the place, so a rotated picture has its trim's width and height
    // swapped here.
    line += attribute("width", entry.place.width) + attribute("height", entry.place.height);
    line += attribute("frameX", -entry.trim.x - halfBorder) + attribute("frameY", -entry.trim.y - halfBorder);
    line += attribute("frameWidth", picture.image.value().width());
    line += attribute("frameHeight", picture.image.value().height());
    return line + "/>";
}

/// The sheet's y grows upwards. The pivot is the corner of the untrimmed bitmap, in fractions of the sprite.
std::string spriteLine(const AtlasPage::Entry& entry, const std::string& spriteName, int sidePixels) {
    // A trim at (10, 20) of 40 x 50 pixels gives the pivot (-0.25, 1.4): the corner lies a quarter
    // of the width to the left of the sprite and two fifths of the height above it.
    const Point pivot{-entry.trim.x / entry.trim.width, 1 + entry.trim.y / entry.trim.height};
    // The index counts the whole library, so a page of one group can have gaps in its numbers.
    std::string line = spriteName + std::to_string(entry.libraryIndex);
    // On a page of 256 pixels, a place from y 10 to 60 is written with y 196.
    for (const double field :
         {entry.place.x, sidePixels - entry.place.bottom(), entry.place.width, entry.place.height, pivot.x, pivot.y}) {
        line.append(";").append(numberText(field));
    }
    return line;
}

} // namespace

Bytes AtlasDescription::xml(const AtlasPage& page, const std::string& name) {
    std::vector<std::string> lines{
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        "<!-- Created with TexturePacker https://example.com/texturepacker-->",
        std::string("<!-- ") + SMART_UPDATE + " -->",
        "<TextureAtlas" + attribute("imagePath", name + ".png") + ">",
    };
    for (const AtlasPage::Entry& entry : page.entries()) {
        lines.push_back(subTextureLine(entry));
    }
    lines.emplace_back("</TextureAtlas>");
    return joined(lines);
}

Bytes AtlasDescription::spriteSheet(const AtlasPage& page, const std::string& name, const std::string& spriteName) {
    const std::string side = std::to_string(page.sidePixels());
    std::vector<std::string> lines{
        "#",
        "# Sprite sheet data for Unity.",
        "#",
        R"(# To import these sprites into your Unity project, download "TexturePackerImporter":)",
        "# https://example.com/texturepacker/unity",
        "#",
        std::string("# ") + SMART_UPDATE,
        "#",
        ":format=40000",
        ":texture=" + name + ".png",
        ":size=" + side + "x" + side,
        ":pivotpoints=enabled",
        "",
    };
    for (const AtlasPage::Entry& entry : page.entries()) {
        lines.push_back(spriteLine(entry, spriteName, page.sidePixels()));
    }
    return joined(lines);
}

} // namespace pm
