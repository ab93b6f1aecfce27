#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pm {

/// One achievement, and how far the player has come with it.
struct AchievementData {
    std::optional<std::string> id; ///< What the service calls it.
    std::string name;              ///< What the game calls it.
    bool isHidden = false;
    double progress = 0;         ///< From 0 to 1, which is unlocked.
    double possibleProgress = 0; ///< What the unlock under way will set when it succeeds.

    /// When the unlock under way was started, in milliseconds on the `Clock`; 0 when there is none.
    std::int64_t updateTimestamp = 0;
};

} // namespace pm
