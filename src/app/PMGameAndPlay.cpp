/*
 * Fills in what sets this edition apart: the constructor writes the store links, leaderboard and
 * advert unit to the shared PMConfig, and the overrides supply the Google services and achievement
 * ids.
 */
#include "app/PMGameAndPlay.hpp"

#include "app/PMConfig.hpp"
#include "framework/apis/google/GoogleAPI.hpp"
#include "framework/apis/google/GoogleAchievements.hpp"
#include "framework/apis/google/GoogleHighscores.hpp"

namespace pm {
namespace {

// createAchievements pairs the two arrays by index, so a milestone without an id must stop the
// build. Equal sizes do not prove equal order.
static_assert(PMConfig::MILESTONES.size() == settings::ACHIEVEMENT_IDS.size());

std::string storeLink(std::string_view package) {
    return std::string("market://details?id=").append(package);
}

} // namespace

PMGameAndPlay::PMGameAndPlay() {
    PMConfig::WRENFOLD_URL = storeLink(settings::WRENFOLD_PACKAGE);
    PMConfig::CINDER_URL = storeLink(settings::CINDER_PACKAGE);
    PMConfig::HISCORE_BOARD_ID = settings::LEADERBOARD_ID;
    // AdMobAds reads this in initAds, so it has to be set before then.
    PMConfig::ADMOB_INTER = settings::ADVERT_UNIT;
}

void PMGameAndPlay::setupAPI() {
    _api = std::make_shared<GoogleAPI>();
    _achievements = std::make_shared<GoogleAchievements>();
    _highscores = std::make_shared<GoogleHighscores>();
}

void PMGameAndPlay::createAchievements(AbstractAchievements& service) {
    for (std::size_t i = 0; i < PMConfig::MILESTONES.size(); ++i) {
        service.addAchievement(PMConfig::MILESTONES[i].key, std::string(settings::ACHIEVEMENT_IDS[i]));
    }
}

} // namespace pm
