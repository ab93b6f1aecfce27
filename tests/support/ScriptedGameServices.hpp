#pragma once

#include "platform/extensions/GameServices.hpp"

#include <string>
#include <vector>

namespace pm::test {

/// A game service that only notes what it is asked. The test raises its events.
class ScriptedGameServices final : public extensions::GameServices {
public:
    /// Makes a new one the provider of the extension.
    static std::shared_ptr<ScriptedGameServices> install() {
        auto services = std::make_shared<ScriptedGameServices>();
        setProvider([services] { return services; });
        return services;
    }

    void signIn() override { requests.emplace_back("sign in"); }
    void loadAchievements() override { requests.emplace_back("load"); }
    void unlockAchievement(const std::string& id) override { requests.push_back("unlock " + id); }
    void submitScore(const std::string& boardID, int score) override {
        requests.push_back("submit " + std::to_string(score) + " to " + boardID);
    }
    void showAchievements() override { requests.emplace_back("show achievements"); }
    void showLeaderboard(const std::string& boardID) override { requests.push_back("show " + boardID); }

    std::vector<std::string> requests;
};

} // namespace pm::test
