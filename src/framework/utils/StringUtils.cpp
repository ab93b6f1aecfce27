/*
 * Handles UTF-8 text as bytes: padding is measured in characters, while case changes touch single
 * ASCII bytes and leave longer characters intact. Title case builds on lower case, so capitals
 * inside a word are lost.
 */
#include "framework/utils/StringUtils.hpp"

#include <algorithm>

namespace pm {
namespace {

constexpr char CASE_OFFSET = 'a' - 'A';

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + CASE_OFFSET) : c;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - CASE_OFFSET) : c;
}

/// UTF-8 bytes that continue a character do not count.
std::size_t characterCount(std::string_view text) {
    return std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; });
}

} // namespace

std::string StringUtils::addLeadingChars(std::string_view str, std::string_view padding, std::size_t length) {
    const std::size_t step = characterCount(padding);
    std::string result;
    // Whole paddings may overshoot: "x" padded with "ab" to 4 counts 1, 3, 5 and gives "ababx".
    // The test of `step` prevents an endless loop.
    for (std::size_t count = characterCount(str); step > 0 && count < length; count += step) {
        result += padding;
    }
    return result.append(str);
}

std::string StringUtils::toTitleCase(std::string_view str) {
    std::string result = toLowerCase(str);
    for (std::size_t i = 0; i < result.size(); ++i) {
        // Only a space starts a new word; a tab or hyphen does not.
        if (i == 0 || result[i - 1] == ' ') {
            result[i] = upper(result[i]);
        }
    }
    return result;
}

std::string StringUtils::toLowerCase(std::string_view str) {
    std::string result(str);
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

std::vector<std::string_view> StringUtils::split(std::string_view str, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would be found at 0 forever, so it yields the whole text as one piece.
    for (auto end = str.find(separator); !separator.empty() && end != std::string_view::npos;
         end = str.find(separator)) {
        pieces.push_back(str.substr(0, end));
        str.remove_prefix(end + separator.size());
    }
    pieces.push_back(str);
    return pieces;
}

} // namespace pm
