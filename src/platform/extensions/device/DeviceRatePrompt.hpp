#pragma once

#include "platform/core/Timer.hpp"
#include "platform/core/WallClock.hpp"
#include "platform/extensions/RatePrompt.hpp"
#include "platform/extensions/views/Overlay.hpp"
#include "platform/storage/DeviceStore.hpp"

namespace pm::extensions {

/// A rate prompt over the game, which keeps its counts and the player's answer on the device.
/// Closing it with a key is the answer "later". What it counts while another game saves on the device is added to what
/// that game stored, once this run takes over.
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

    /// The history in the store, or a new one where there is none yet, or it is garbled.
    [[nodiscard]] static History historyIn(const DeviceStore& store);
    void load();
    void save();
    /// While the store is behind, reads it again, and once that may be written, writes this run's counts on top.
    void catchUp();
    void count(int& counter);
    [[nodiscard]] bool isDue() const;
    void showIfDue();
    void onClosed(Overlay::Choice choice);

    static constexpr const char* STORE_NAME = "ratePrompt";

    Overlay& _overlay;
    RatePromptSettings _settings;
    std::string _storeLink;
    DeviceStore _store{STORE_NAME};
    History _history;
    History _written; ///< As it was last read or written: what this run has counted since is the difference.
    Timer _check;
    Connection _view;
    Connection _takeover;
};

} // namespace pm::extensions
