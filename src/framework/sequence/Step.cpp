/*
 * Runs the given work and answers true, so it never declines.
 */
#include "framework/sequence/Step.hpp"

#include <utility>

namespace pm {

Step::Step(std::function<void()> work) : functionCall(std::move(work)) {}

bool Step::applyStep() {
    functionCall();
    return true;
}

} // namespace pm
