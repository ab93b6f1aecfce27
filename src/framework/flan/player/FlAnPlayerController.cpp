#include "framework/flan/player/FlAnPlayerController.hpp"

#include "platform/core/Clock.hpp"

#include <algorithm>

namespace pm {

void FlAnPlayerController::addPlayer(FlAnPlayer& player) {
    if (!_players.contains(player)) {
        _players.pushBack(player);
    }
}

void FlAnPlayerController::removePlayer(FlAnPlayer& player) {
    if (_players.contains(player)) {
        _players.remove(player);
    }
}

void FlAnPlayerController::clearPlayers() {
    // One by one, so that no player keeps a link to a neighbour that may be destroyed before it.
    while (FlAnPlayer* const player = _players.head()) {
        _players.remove(*player);
    }
}

void FlAnPlayerController::timeStep() {
    const std::int64_t now = Clock::milliseconds();
    const std::int64_t elapsedMs = std::min(now - _lastTime.value_or(now), MAX_STEP_MS);
    _lastTime = now;
    if (!enabled) {
        return;
    }
    PlayerList::Walk walk(_players);
    while (FlAnPlayer* const player = walk.advance()) {
        player->update(static_cast<double>(elapsedMs));
    }
}

void FlAnPlayerController::resetTime() {
    _lastTime.reset();
}

} // namespace pm
