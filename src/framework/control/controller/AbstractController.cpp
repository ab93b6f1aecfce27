/*
 * Walks the features that `setFeatures` lists, to close the frame for each, to consume their
 * changes or to check that the others are idle.
 */
#include "framework/control/controller/AbstractController.hpp"

#include <algorithm>

namespace pm {

void AbstractController::reset(double timeDiff, double time) {
    for (ControllerFeature* feature : _features) {
        feature->update(timeDiff, time);
        // Must be read before `consume` clears it. The zeroing comes last, so a disabled feature
        // that was not at 0 shows that change in the next frame.
        used = used || feature->changed;
        feature->consume();
        if (!enabled) {
            feature->reset();
        }
    }
}

void AbstractController::consumeController() {
    for (ControllerFeature* feature : _features) {
        feature->consume();
    }
}

bool AbstractController::noOtherFeatures(const ControllerFeature& feature, double timeout) const {
    return std::ranges::all_of(_features, [&](const ControllerFeature* other) {
        return other == &feature || !other->button || (!other->on() && other->timeSinceChange > timeout);
    });
}

void AbstractController::setFeatures(std::initializer_list<NamedFeature> features) {
    _features.clear();
    for (const auto& [name, feature] : features) {
        feature.controller = this;
        feature.name = name;
        _features.push_back(&feature);
    }
}

} // namespace pm
