/*
 * Turns location texts into file paths, and paths in the install folder into location texts. Both
 * directions work on UTF-16 code units: the text is converted first, then each unit is written as
 * itself or in one of two escape forms, and unescaping tries the same two forms at each position.
 * A character beyond U+FFFF therefore travels as two long escapes, one for each surrogate.
 */
#include "platform/storage/Location.hpp"

#include "platform/storage/Folders.hpp"

#include <charconv>
#include <cstdint>
#include <optional>

namespace pm::location {
namespace {

constexpr std::string_view PLAIN_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789@*_+-./";
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

struct EscapeForm {
    std::string_view lead;
    std::size_t digits;
};

constexpr EscapeForm SHORT_FORM{"%", 2};
constexpr EscapeForm LONG_FORM{"%u", 4};

std::u16string toUtf16(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end())).u16string();
}

/// Takes one escape off the front of the text, if one stands there.
std::optional<char16_t> takeEscape(std::u16string_view& text, const EscapeForm& form) {
    const std::size_t length = form.lead.size() + form.digits;
    std::string front;
    for (const char16_t unit : text.substr(0, length)) {
        // The "?" is neither part of a lead nor a hexadecimal digit, so a unit that is not ASCII
        // can't match.
        front += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    std::uint16_t unit = 0;
    if (front.size() < length || !front.starts_with(form.lead) ||
        std::from_chars(&front[form.lead.size()], &front[length], unit, 16).ptr != &front[length]) {
        return std::nullopt;
    }
    text.remove_prefix(length);
    return unit;
}

std::u16string unescape(std::u16string_view text) {
    std::u16string units;
    while (!text.empty()) {
        if (const auto wide = takeEscape(text, LONG_FORM)) {
            units += *wide;
        } else if (const auto narrow = takeEscape(text, SHORT_FORM)) {
            units += *narrow;
        } else {
            // A "%" that starts no complete escape is kept: "%4" and "%zz" come out unchanged.
            units += text.front();
            text.remove_prefix(1);
        }
    }
    return units;
}

} // namespace

std::string escape(std::string_view path) {
    std::string escaped;
    for (const char16_t unit : toUtf16(path)) {
        // The range is tested before the cast, which would make "A" of U+0141.
        if (unit < 0x80 && PLAIN_CHARACTERS.find(static_cast<char>(unit)) != std::string_view::npos) {
            escaped += static_cast<char>(unit);
            continue;
        }
        const EscapeForm& form = unit < 0x100 ? SHORT_FORM : LONG_FORM;
        escaped += form.lead;
        for (std::size_t digit = form.digits; digit-- > 0;) {
            // Highest digit first: U+20AC gives 2, 0, A, C, and so "%u20AC".
            escaped += HEX_DIGITS[unit >> 4 * digit & 0xF];
        }
    }
    return escaped;
}

std::string inInstallFolder(std::string_view path) {
    return std::string(INSTALL_PREFIX) + escape(path);
}

std::filesystem::path toPath(std::string_view location) {
    if (!location.starts_with(INSTALL_PREFIX)) {
        return location;
    }
    const std::filesystem::path path = unescape(toUtf16(location.substr(INSTALL_PREFIX.size())));
    // Joining an absolute path would replace the install folder, so the root is taken off: "/a"
    // becomes "a".
    return Folders::install() / path.relative_path();
}

} // namespace pm::location
