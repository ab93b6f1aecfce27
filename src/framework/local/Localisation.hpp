#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace pm {

/// The framework's own language codes, and the choice among them by the system's preferred languages.
class Localisation {
public:
    static constexpr std::string_view LANG_EN = "en";
    static constexpr std::string_view LANG_FR = "fr";
    static constexpr std::string_view LANG_IT = "it";
    static constexpr std::string_view LANG_DE = "de";
    static constexpr std::string_view LANG_ES = "es";
    static constexpr std::string_view LANG_PT_BR = "ptbr";
    static constexpr std::string_view LANG_JP = "jp";
    static constexpr std::string_view LANG_ZH_HANS = "zhhans";

    /// The user's most preferred language that is available, or else the first one available.
    [[nodiscard]] static std::optional<std::string_view> getLanguage(std::span<const std::string_view> available);
};

} // namespace pm
