// The play screen's part in asking for a rating. When the prompt shows is the extension's decision.
#include "app/PMConfig.hpp"
#include "app/screens/GameScreen.hpp"
#include "framework/base/GameBase.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/extensions/RatePrompt.hpp"

namespace pm {
namespace {

using extensions::RatePrompt;

/// A new best in the first game of a run does not count towards the prompt.
constexpr int FIRST_COUNTED_GAME = 2;

extensions::RatePromptSettings promptSettings() {
    return {.storeID = std::string(settings::STORE_ID),
            .title = "Rate Pitchmoor?",
            .message = "Rating our game really helps, so please do if you have the time!",
            .rateLabel = "Yes, I'll help!",
            .laterLabel = "Not now, thank you",
            .neverLabel = "Never",
            .minLaunches = 0,
            .minEvents = 2,
            .minDays = 0,
            .coolOffDays = 3};
}

Connection reportAsScreenView(Signal<>& event, std::string_view screen) {
    return event.add([screen] { PMConfig::screenview(screen); });
}

} // namespace

void GameScreen::setupRatePrompt() {
    if (!RatePrompt::isSupported() || PMConfig::LANG != Localisation::LANG_EN) {
        return;
    }
    RatePrompt::create(promptSettings());
    RatePrompt* prompt = RatePrompt::instance();
    // A device may offer the service and still give no prompt; then there is none, as in another language.
    if (!prompt) {
        return;
    }
    if (PMConfig::USE_AMAZON) {
        prompt->useAmazonAppStore();
    }
    prompt->onLaunch();

    _connections.push_back(reportAsScreenView(prompt->promptShown, "PromptScreen"));
    _connections.push_back(reportAsScreenView(prompt->rateChosen, "RateScreen"));
    _connections.push_back(reportAsScreenView(prompt->laterChosen, "LaterScreen"));
    _connections.push_back(reportAsScreenView(prompt->neverChosen, "NeverScreen"));
    _connections.push_back(GameBase::base->stage().invoked.add(onInvoke));
}

void GameScreen::onInvoke() {
    Diagnostics::print("onInvoke");
    if (RatePrompt* prompt = RatePrompt::instance()) {
        prompt->onLaunch();
    }
}

void GameScreen::countRateEvent(bool isNewBest) const {
    RatePrompt* prompt = RatePrompt::instance();
    if (prompt && isNewBest && _gamesEnded >= FIRST_COUNTED_GAME) {
        prompt->incrementEventCount();
    }
}

} // namespace pm
