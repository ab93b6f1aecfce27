#pragma once

#include "platform/core/WallClock.hpp"
#include "platform/extensions/views/Card.hpp"

namespace pm::extensions {

struct BoardEntry {
    int score = 0;
    WallClock::Time time;
};

/// A board's best scores: three on a podium, and the others in a list.
struct LeaderboardView {
    static constexpr std::size_t PLACES = 8;

    std::vector<BoardEntry> entries; ///< The best first.

    [[nodiscard]] Card operator()(Orientation orientation) const;
};

} // namespace pm::extensions
