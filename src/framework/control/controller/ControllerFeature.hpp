#pragma once

#include <limits>
#include <optional>
#include <string>

namespace pm {

class AbstractController;

/// One button or axis of a controller: a value that keys and gamepads write, read through a dead zone,
/// with the flags and the times of its changes. Times are in seconds.
class ControllerFeature {
public:
    static constexpr double DEFAULT_THRESHOLD = 0.2;

    explicit ControllerFeature(bool button = true) : button(button) {}

    std::string name; ///< Set by the controller.

    /// The dead zone of the raw value, and the level above which the scaled value is on.
    double threshold = DEFAULT_THRESHOLD;
    bool reverse = false;

    /// Whether the raw value has changed since the last frame end or consume.
    bool changed = false;

    double timeSinceChange = 0;
    double timeSincePreviousChange = std::numeric_limits<double>::max(); ///< The span that the last change ended.
    double timeOfChange = 0;

    AbstractController* controller = nullptr;

    /// Its name in the remote control's glyph map.
    std::optional<std::string> simpleType;

    bool button; ///< False for an axis.

    /// The scaled value: 0 within the dead zone, and growing from its edges to -1 and 1.
    [[nodiscard]] double value() const;

    /// Writes the raw value: 0 or 1 for a button, -1 to 1 for an axis.
    void setValue(double raw);

    /// Only one direction counts.
    [[nodiscard]] bool on() const { return value() > threshold; }
    [[nodiscard]] bool justOn() const { return changed && on(); }
    [[nodiscard]] bool justOff() const { return changed && !on(); }

    /// Advances the times of the changes.
    void update(double timeDiff, double time);
    void reset() { setValue(0); }

    /// Forgets the change. Resetting the value here does not count as another.
    void consume(bool resetValue = false);

    /// Each answers whether the change has happened and, if so, consumes this feature or its whole controller.
    bool consumeJustOn(bool consumeController = true);
    bool consumeJustOff(bool consumeController = true);

    /// Writes into another feature whether this one is above a level, or below it. Does nothing in the dead zone.
    void setToBinary(ControllerFeature& feature, double level, bool greaterThan) const;

private:
    bool consumeIf(bool hasHappened, bool consumeController);

    double _value = 0;
    double _lastValue = 0; ///< The raw value before the last write.
};

} // namespace pm
