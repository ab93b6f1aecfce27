#pragma once

#include "framework/flan/player/FlAnPlayer.hpp"
#include "framework/utils/LinkedList.hpp"

#include <cstdint>
#include <optional>

namespace pm {

/// The one clock of all animations. A player joins it when it is constructed and leaves it when it is destroyed.
class FlAnPlayerController final {
public:
    static constexpr std::int64_t MAX_STEP_MS = 100;

    /// While false, steps advance no player.
    static inline bool enabled = true;

    /// Appends a player, unless it is listed already.
    static void addPlayer(FlAnPlayer& player);
    static void removePlayer(FlAnPlayer& player);
    static void clearPlayers();

    /// Updates the players, in the order they joined, by the time since the last step. Call it once a frame.
    /// A player that a listener makes is updated by the same step.
    static void timeStep();

    /// Makes the next step one of 0 ms.
    static void resetTime();

private:
    using PlayerList = LinkedList<FlAnPlayer, &FlAnPlayer::_nextPlayer, &FlAnPlayer::_prevPlayer>;

    static inline PlayerList _players;
    static inline std::optional<std::int64_t> _lastTime; ///< Milliseconds on the `Clock`.
};

} // namespace pm
