/*
 * Keeps a raw value with a change flag and its times: writes raise the flag, `update` turns it
 * into times at the frame end, and `consume` lowers it.
 */
#include "framework/control/controller/ControllerFeature.hpp"

#include "framework/control/controller/AbstractController.hpp"

#include <cmath>
#include <utility>

namespace pm {

double ControllerFeature::value() const {
    if (std::abs(_value) <= threshold) {
        return 0;
    }
    // With a threshold of 0.2, raw 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and 1 gives 1. `on` tests
    // the result against the threshold again, so raw must pass 0.36. The threshold must stay below
    // 1.
    const double scaled = (_value - std::copysign(threshold, _value)) / (1 - threshold);
    return reverse ? -scaled : scaled;
}

void ControllerFeature::setValue(double raw) {
    _lastValue = std::exchange(_value, raw);
    changed = changed || _value != _lastValue;
}

void ControllerFeature::update(double timeDiff, double time) {
    timeSinceChange += timeDiff;
    if (changed) {
        // The frame's time has been added first, so the span that ends here includes this frame.
        timeSincePreviousChange = std::exchange(timeSinceChange, 0);
        timeOfChange = time;
    }
}

void ControllerFeature::consume(bool resetValue) {
    changed = false;
    if (resetValue) {
        _value = 0;
    }
}

bool ControllerFeature::consumeJustOn(bool consumeController) {
    return consumeIf(justOn(), consumeController);
}

bool ControllerFeature::consumeJustOff(bool consumeController) {
    return consumeIf(justOff(), consumeController);
}

void ControllerFeature::setToBinary(ControllerFeature& feature, double level, bool greaterThan) const {
    if (const double scaled = value(); scaled != 0) {
        const bool isPast = greaterThan ? scaled > level : scaled < level;
        feature.setValue(isPast ? 1 : 0);
    }
}

bool ControllerFeature::consumeIf(bool hasHappened, bool consumeController) {
    if (hasHappened && consumeController && controller) {
        controller->consumeController();
    } else if (hasHappened) {
        consume();
    }
    return hasHappened;
}

} // namespace pm
