/*
 * Sets the host's list of system languages and checks which of the offered codes is chosen. The
 * system's languages are tried in order, in lower case, and the first one that maps to an offered
 * code wins; if none does, the first offered code is the answer.
 */
#include "framework/local/Localisation.hpp"

#include "support/TestHost.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using Codes = std::vector<std::string_view>;

const Codes ALL{"en", "fr", "it", "de", "es", "ptbr", "jp", "zhhans"};

// "pt-PT" and a bare "ja" match nothing and pass the turn to the next language, while "pt-BR" and
// "ja-JP" map to "ptbr" and "jp". The German system with only "fr" and "en" on offer gets "fr",
// the first. Nothing on offer gives nullopt.
TEST(Localisation, SystemsOrderDecidesAmongTheOfferedLanguages) {
    const struct {
        std::vector<std::string> system;
        Codes offered;
        std::optional<std::string_view> chosen;
    } cases[] = {
        {{"de-DE", "en-US"}, ALL, "de"}, {{"FR-ca"}, ALL, "fr"},
        {{"pt-BR"}, ALL, "ptbr"},        {{"pt-PT", "pt", "es"}, ALL, "es"},
        {{"ja-JP"}, ALL, "jp"},          {{"ja", "it-IT"}, ALL, "it"},
        {{"zh-CN-Hans"}, ALL, "zhhans"}, {{"zh-Hans-CN", "zh-CN", "zh-TW"}, ALL, "en"},
        {{"de-DE"}, {"fr", "en"}, "fr"}, {{"en"}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const test::TestHost host({.languages = c.system});
        EXPECT_EQ(Localisation::getLanguage(c.offered), c.chosen) << c.system.front();
    }
}

// The search ends at the first match, so "en" is never reported.
TEST(Localisation, ReportsEachLanguageItTries) {
    const test::TestHost host({.languages = {"xx-YY", "it-IT", "en"}});
    EXPECT_EQ(Localisation::getLanguage(ALL), "it");
    EXPECT_THAT(host.diagnostics(), testing::ElementsAre("[Localisation.getLanguage] Trying language xx-yy",
                                                         "[Localisation.getLanguage] Trying language it-it"));
}

} // namespace
} // namespace pm
