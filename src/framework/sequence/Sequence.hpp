#pragma once

#include "framework/sequence/Step.hpp"

#include <memory>
#include <vector>

namespace pm {

/// Runs steps in order, one per call. A step may call nextStep() itself, at once or later.
class Sequence {
public:
    void addStep(std::unique_ptr<Step> step);

    /// Runs the next step. One that declines is tried again on the next call.
    void nextStep();

    void reset() { currentStepID = 0; }

    std::vector<std::unique_ptr<Step>> steps;
    std::size_t currentStepID = 0; ///< The index of the step that runs next.
};

} // namespace pm
