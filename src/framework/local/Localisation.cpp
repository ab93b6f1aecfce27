/*
 * Picks a language code by walking the system's preferred tags in order and testing each, in lower
 * case, against a fixed table of rules. The first rule that fits and whose code the caller offers
 * ends the search; a fitting code that is not offered lets it go on. If no tag succeeds, the order
 * of the caller's list decides.
 */
#include "framework/local/Localisation.hpp"

#include "framework/utils/StringUtils.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/host/System.hpp"

#include <algorithm>
#include <array>

namespace pm {
namespace {

/// What the three parts of a lower-case tag must be for a code. An empty demand is always met.
struct TagRule {
    std::string_view code;
    std::string_view language;
    std::string_view region{};
    std::string_view scriptContains{};

    [[nodiscard]] bool matches(std::string_view tag) const {
        auto parts = StringUtils::split(tag, "-");
        // Pads a short tag with empty parts so that the indexing below stays in range: "pt-br"
        // becomes pt, br and an empty third part.
        parts.resize(3);
        return parts[0] == language && (region.empty() || parts[1] == region) &&
               parts[2].find(scriptContains) != std::string_view::npos;
    }
};

constexpr std::array TAG_RULES{
    TagRule{Localisation::LANG_EN, "en"},       TagRule{Localisation::LANG_FR, "fr"},
    TagRule{Localisation::LANG_IT, "it"},       TagRule{Localisation::LANG_DE, "de"},
    TagRule{Localisation::LANG_ES, "es"},       TagRule{Localisation::LANG_PT_BR, "pt", "br"},
    TagRule{Localisation::LANG_JP, "ja", "jp"}, TagRule{Localisation::LANG_ZH_HANS, "zh", "cn", "hans"},
};

} // namespace

std::optional<std::string_view> Localisation::getLanguage(std::span<const std::string_view> available) {
    for (const std::string& preferred : System::preferredLanguages()) {
        const std::string tag = StringUtils::toLowerCase(preferred);
        Diagnostics::print("[Localisation.getLanguage] Trying language ", tag);
        for (const TagRule& rule : TAG_RULES) {
            if (rule.matches(tag) && std::ranges::find(available, rule.code) != available.end()) {
                return rule.code;
            }
        }
    }
    // A match returns a constant from the table, but this fallback views the caller's own
    // characters.
    return available.empty() ? std::nullopt : std::optional(available.front());
}

} // namespace pm
