#pragma once

#include "platform/physics/chipmunk/NativeBody.hpp"

#include <vector>

namespace pm::physics {

/// Takes settled bodies out of the steps, by freezing them where they lie, and brings them back when disturbed.
///
/// Chipmunk's own sleep wakes a whole heap whenever anything lands on it, and one trembling body keeps it awake.
/// A frozen body does not give way to its like, so a step costs only as much as the bodies that still move.
class Settler {
public:
    explicit Settler(cpSpace* space);

    /// During a step: true when a much heavier body runs into a frozen one, which then thaws after the step.
    /// It would be a wall until then, so the two must not collide yet.
    [[nodiscard]] bool noteDislodging(const cpArbiter* arbiter);

    void endStep();

    /// Thaws a body and everything frozen that it may be holding up.
    void disturb(NativeBody& body);

private:
    void thawDisturbed();

    cpSpace* _space;
    std::vector<NativeBody*> _disturbed;
};

} // namespace pm::physics
