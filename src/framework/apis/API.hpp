#pragma once

#include "framework/apis/abstracts/AbstractAPI.hpp"
#include "framework/apis/abstracts/AbstractAchievements.hpp"
#include "framework/apis/abstracts/AbstractCloudSaves.hpp"
#include "framework/apis/abstracts/AbstractHighscores.hpp"

#include <functional>
#include <memory>

namespace pm {

/// The online services that can be used right now. An empty slot is a service that is not available,
/// so every caller tests a slot first.
class API {
public:
    using LoginCallback = std::function<void(bool success)>;

    static inline std::shared_ptr<AbstractAPI> api;
    static inline std::function<void(LoginCallback)> loginMethod;
    static inline std::function<void()> logoutMethod;
    static inline std::shared_ptr<AbstractAchievements> achievements;
    static inline std::shared_ptr<AbstractHighscores> highscores;
    static inline std::shared_ptr<AbstractCloudSaves> cloudSaves;
};

} // namespace pm
