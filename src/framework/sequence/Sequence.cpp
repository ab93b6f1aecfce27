#include "framework/sequence/Sequence.hpp"

#include <utility>

namespace pm {

void Sequence::addStep(std::unique_ptr<Step> step) {
    steps.push_back(std::move(step));
}

void Sequence::nextStep() {
    if (currentStepID >= steps.size()) {
        return;
    }
    // The cursor moves first, so that a step which ends at once runs its successor and not itself.
    Step& step = *steps[currentStepID++];
    if (!step.applyStep()) {
        --currentStepID;
    }
}

} // namespace pm
