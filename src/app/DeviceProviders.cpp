/*
 * Registers factories for the platform's extensions and withdraws them on destruction. Game
 * services are always offered, while adverts, the rating prompt and analytics each depend on a
 * setting that is not empty. The first three factories capture `this` and pass on its one overlay,
 * so the object must stay where it is while they are registered.
 */
#include "app/DeviceProviders.hpp"

#include "app/PMConfig.hpp"
#include "platform/extensions/WebAnalytics.hpp"
#include "platform/extensions/device/DeviceAdverts.hpp"
#include "platform/extensions/device/DeviceGameServices.hpp"
#include "platform/extensions/device/DeviceRatePrompt.hpp"

namespace pm {
namespace {

using namespace extensions;

// Matched by index with the milestones and the achievement identifiers: "Muddy Boots" goes with 10
// goals, "Moor Monarch" with 200.
constexpr std::array ACHIEVEMENT_TITLES{
    "Muddy Boots",   "Heather Hopper", "Bog Trotter",   "Sheep Startler", "Bracken Basher", "Curlew Chaser",
    "Cairn Builder", "Tor Topper",     "Mist Splitter", "Fell Centurion", "Cloud Tickler",  "Moor Monarch",
};
static_assert(ACHIEVEMENT_TITLES.size() == PMConfig::MILESTONES.size());

std::vector<Award> catalogue() {
    std::vector<Award> awards;
    for (std::size_t i = 0; i < PMConfig::MILESTONES.size(); ++i) {
        // The score serves twice: 10 gives the description "Score 10 in one game" and the badge
        // "10".
        const std::string goals = std::to_string(PMConfig::MILESTONES[i].score);
        awards.push_back({.id = std::string(settings::ACHIEVEMENT_IDS[i]),
                          .title = ACHIEVEMENT_TITLES[i],
                          .description = "Score " + goals + " in one game",
                          .badge = goals});
    }
    return awards;
}

HouseAdvert houseAdvert() {
    return {.headline = "Cinder", .message = "Another game from Kelvane", .link = PMConfig::CINDER_URL};
}

} // namespace

DeviceProviders::DeviceProviders(const OptionalServices& services) {
    GameServices::setProvider([this] { return std::make_shared<DeviceGameServices>(_overlay, catalogue()); });
    if (!services.advertUnit.empty()) {
        // The unit only switches adverts on; whichever one is asked for, the house advert is
        // shown.
        Adverts::setProvider(
            [this](const std::string& /*unit*/) { return std::make_shared<DeviceAdverts>(_overlay, houseAdvert()); });
    }
    if (!services.storeID.empty()) {
        RatePrompt::setProvider(
            [this](const RatePromptSettings& prompt) { return std::make_shared<DeviceRatePrompt>(_overlay, prompt); });
    }
    if (!services.analyticsURL.empty()) {
        // This factory owns a copy of the address and does not need `this`.
        Analytics::setProvider([url = std::string(services.analyticsURL)](const std::string& property) {
            return std::make_shared<WebAnalytics>(url, property);
        });
    }
}

// Clears all four, including any that were not set, so that no factory is left pointing at the
// destroyed overlay.
DeviceProviders::~DeviceProviders() {
    GameServices::setProvider(nullptr);
    Adverts::setProvider(nullptr);
    RatePrompt::setProvider(nullptr);
    Analytics::setProvider(nullptr);
}

} // namespace pm
