#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pm {

/// Pads, splits and capitalises text. Only ASCII letters change their case.
class StringUtils {
public:
    /// Puts `padding`, whole, in front until the text has `length` characters. Empty padding changes nothing.
    [[nodiscard]] static std::string addLeadingChars(std::string_view str, std::string_view padding,
                                                     std::size_t length);

    [[nodiscard]] static std::string toTitleCase(std::string_view str);
    [[nodiscard]] static std::string toLowerCase(std::string_view str);

    /// The pieces between the separators, empty ones included. They point into `str`.
    [[nodiscard]] static std::vector<std::string_view> split(std::string_view str, std::string_view separator);
};

} // namespace pm
