#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace pm {

/// Key codes. Letters and digits have the ASCII codes of their capitals and of themselves.
struct Keys {
    static constexpr std::uint32_t ESCAPE = 27;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    static constexpr std::uint32_t P = 80;
    static constexpr std::uint32_t BACK = 0x01000016;

    struct NamedKey {
        std::string_view name; ///< In capitals, such as "ESCAPE".
        std::uint32_t code;
    };

    /// Every key that the host reports.
    [[nodiscard]] static std::span<const NamedKey> all();
};

} // namespace pm
