#pragma once

#include "app/audio/PMSfx.hpp"
#include "platform/extensions/Analytics.hpp"
#include "support/RecordingSoundOutput.hpp"
#include "support/game/GameDriver.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

namespace pm::test {

struct RecordingAnalytics final : extensions::Analytics {
    void set(std::string_view field, std::string_view value) override { fields[std::string(field)] = value; }
    void addDeviceDescription() override {}
    void screenview(std::string_view screen) override { views.emplace_back(screen); }

    std::map<std::string, std::string> fields;
    std::vector<std::string> views;
};

/// A test that plays the game, with its screen views recorded.
class GameTest : public testing::Test, public GameDriver {
protected:
    explicit GameTest(HostOptions options = {}) : GameDriver(std::move(options)) {
        extensions::Analytics::setProvider([tracker = analytics](const std::string&) { return tracker; });
    }

    [[nodiscard]] std::vector<AudioID> sounds() { return host.sounds().sfxIDs(); }

    /// Shots, then extra shots.
    [[nodiscard]] std::pair<int, int> shotsLeft() const { return {hud().shots(), hud().extra()}; }

    /// Plays in a process of its own, which leaves this one nothing but what it saved. Call it before `launch`.
    template <typename Play>
    void inAnEarlierRun(Play play) {
        EXPECT_EXIT(
            {
                play();
                std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
            },
            testing::ExitedWithCode(EXIT_SUCCESS), "");
    }

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

} // namespace pm::test
