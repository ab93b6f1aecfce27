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

    void reset() { _currentStepID = 0; }

    [[nodiscard]] std::size_t currentStepID() const { return _currentStepID; }

private:
    std::vector<std::unique_ptr<Step>> _steps;
    std::size_t _currentStepID = 0;
};

} // namespace pm
