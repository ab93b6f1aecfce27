/*
 * Runs its work only when the named flags allow it; otherwise applyStep() answers false and the
 * step can be tried again.
 */
#include "framework/sequence/ConditionalStep.hpp"

#include <algorithm>
#include <utility>

namespace pm {

ConditionalStep::ConditionalStep(std::function<void()> work, Objects tested, Properties names, Mode mode)
    : Step(std::move(work)), objects(std::move(tested)), properties(std::move(names)), conditionMode(mode) {}

bool ConditionalStep::applyStep() {
    // "All are set" is tested as "none is false". With no flags at all, MODE_AND therefore holds
    // and MODE_OR declines.
    const bool holds =
        (conditionMode == MODE_AND && !isAnyFlag(false)) || (conditionMode == MODE_OR && isAnyFlag(true));
    return holds && Step::applyStep();
}

bool ConditionalStep::isAnyFlag(bool value) const {
    for (std::size_t i = 0; i < std::min(objects.size(), properties.size()); ++i) {
        for (const std::string& name : properties[i]) {
            if ((objects[i] && objects[i]->flag(name)) == value) {
                return true;
            }
        }
    }
    return false;
}

} // namespace pm
