#include "framework/sequence/Sequence.hpp"

#include <utility>

namespace pm {

void Sequence::addStep(std::unique_ptr<Step> step) {
    _steps.push_back(std::move(step));
}

void Sequence::nextStep() {
    if (_currentStepID >= _steps.size()) {
        return;
    }
    // The cursor moves first, so that a step which ends at once runs its successor and not itself.
    Step& step = *_steps[_currentStepID++];
    if (!step.applyStep()) {
        --_currentStepID;
    }
}

} // namespace pm
