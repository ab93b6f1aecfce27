#pragma once

#include "platform/core/Timer.hpp"
#include "platform/core/WallClock.hpp"
#include "platform/extensions/RatePrompt.hpp"
#include "platform/extensions/views/Overlay.hpp"
#include "platform/storage/DeviceStore.hpp"

namespace pm::extensions {

/// A rate prompt over the game, which keeps its counts and the player's answer on the device.
/// Closing it with a key is the answer "later".
class DeviceRatePrompt final : public RatePrompt {
public:
    DeviceRatePrompt(Overlay& overlay, RatePromptSettings settings);

    void useAmazonAppStore() override;
    void onLaunch() override;
    void incrementEventCount() override;

private:
    struct History {
        int launches = 0;
        int events = 0;
        WallClock::Time firstLaunch = WallClock::now();
        WallClock::Time postponed{}; ///< Long ago, until the player has chosen "later".
        bool isSettled = false;      ///< The player has chosen to rate, or never to.
    };

    void load();
    void save();
    void count(int& counter);
    [[nodiscard]] bool isDue() const;
    void showIfDue();
    void onClosed(Overlay::Choice choice);

    Overlay& _overlay;
    RatePromptSettings _settings;
    std::string _storeLink;
    DeviceStore _store{"ratePrompt"};
    History _history;
    Timer _check;
    Connection _view;
};

} // namespace pm::extensions
