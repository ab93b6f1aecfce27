#pragma once

#include "platform/extensions/views/Card.hpp"

namespace pm::extensions {

/// How an achievement is presented to the player.
struct Award {
    std::string id;
    std::string title;
    std::string description; ///< What earns it.
    std::string badge;       ///< The few characters on its rosette.
    bool isUnlocked = false;
};

/// Every achievement on a tile of its own, in gold once it is unlocked.
struct AchievementsView {
    std::vector<Award> awards;

    [[nodiscard]] Card operator()(Orientation orientation) const;
};

} // namespace pm::extensions
