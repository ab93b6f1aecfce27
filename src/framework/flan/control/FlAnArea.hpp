#pragma once

#include "framework/utils/CallbackSlot.hpp"

#include <limits>
#include <string>
#include <string_view>

namespace pm {

/// A rectangle that makes one part of an animation a button. `FlAnClick` keeps and drives it.
struct FlAnArea {
    enum class State { STATE_OFF = 1, STATE_OVER = 2, STATE_DOWN = 3 };
    using enum State;

    // The rectangle, in the space of the player's graphic.
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    double r = 0; ///< Radians, clockwise about (x, y).

    std::string path;
    int pathID = 0;

    /// A number of the caller's choosing.
    int selectionID = 0;

    // Both are given the path.
    CallbackSlot<std::string_view> onClick;
    CallbackSlot<std::string_view> onDrag;

    bool enabled = true;
    State state = STATE_OFF;

    /// From the pointer to the centre, as of the last update that found the pointer inside.
    double distSqrdToCenter = std::numeric_limits<double>::infinity();

    // The part's frame in each state.
    int offFrame = 1;
    int overFrame = 2;
    int downFrame = 3;

    FlAnArea* next = nullptr;
    FlAnArea* prev = nullptr;
};

} // namespace pm
