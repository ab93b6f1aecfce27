// A player's operations on any part, timeline or image: its state, its placement and its visibility.

#include "framework/flan/player/FlAnPlayer.hpp"

#include <utility>

namespace pm {

bool FlAnPlayer::containsByID(int pathID) const {
    return getStateByID(pathID) != nullptr;
}

// The order of the two searches does not matter for the result: the state tree drops a path's
// image state when it makes a timeline state there, and the other way round.
FlAnPlayerAbstractState* FlAnPlayer::getStateByID(int pathID) const {
    if (FlAnPlayerTimelineState* const state = getTimelineStateByID(pathID)) {
        return state;
    }
    return getImageStateByID(pathID);
}

FlAnPlayerTimelineState* FlAnPlayer::getTimelineStateByID(int pathID) const {
    return _states.timelineState(pathID);
}

FlAnPlayerImageState* FlAnPlayer::getImageStateByID(int pathID) const {
    return _states.imageState(pathID);
}

// The next render writes the placement anew, so changes made through this pointer do not last.
Matrix* FlAnPlayer::getStateMatrixByID(int pathID) const {
    FlAnPlayerAbstractState* const state = getStateByID(pathID);
    return state ? &state->matrix : nullptr;
}

void FlAnPlayer::setTransformByID(const Matrix& transform, int pathID) {
    if (FlAnPlayerAbstractState* const state = stateToChange(pathID)) {
        state->transform = transform;
    }
}

// Null both without a state and without a transform. Changes through the pointer bypass
// stateToChange, so they do not mark the display list dirty.
Matrix* FlAnPlayer::getTransformByID(int pathID) const {
    FlAnPlayerAbstractState* const state = getStateByID(pathID);
    return state && state->transform ? &*state->transform : nullptr;
}

void FlAnPlayer::setOverridePositionByID(std::shared_ptr<Point> position, int pathID) {
    if (FlAnPlayerAbstractState* const state = stateToChange(pathID)) {
        state->overridePosition = std::move(position);
    }
}

std::shared_ptr<Point> FlAnPlayer::getOverridePositionByID(int pathID) const {
    const FlAnPlayerAbstractState* const state = getStateByID(pathID);
    return state ? state->overridePosition : nullptr;
}

void FlAnPlayer::setVisibleByID(bool visible, int pathID) {
    if (FlAnPlayerAbstractState* const state = stateToChange(pathID)) {
        state->visible = visible;
    }
}

// This is the part's own flag. A part below a hidden timeline can still give true.
bool FlAnPlayer::getVisibleByID(int pathID) const {
    const FlAnPlayerAbstractState* const state = getStateByID(pathID);
    return state && state->visible;
}

// The setters fetch their state here, because a render that only runs when dirty would otherwise
// miss the change. A path without a state marks nothing.
FlAnPlayerAbstractState* FlAnPlayer::stateToChange(int pathID) {
    FlAnPlayerAbstractState* const state = getStateByID(pathID);
    if (state) {
        _isDisplayListDirty = true;
    }
    return state;
}

} // namespace pm
