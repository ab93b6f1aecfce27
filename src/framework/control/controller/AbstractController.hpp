#pragma once

#include "framework/control/controller/ControllerFeature.hpp"

#include <initializer_list>
#include <memory>
#include <vector>

namespace pm {

/// The application's own view of its input: named features that the input managers write and the logic reads.
///
///     struct Pad : AbstractController {
///         ControllerFeature jump;
///         ControllerFeature steer{false};
///         Pad() { setFeatures({{"jump", jump}, {"steer", steer}}); }
///     };
class AbstractController {
public:
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 0.1;

    AbstractController() = default;
    AbstractController(const AbstractController&) = delete;
    AbstractController& operator=(const AbstractController&) = delete;
    virtual ~AbstractController() = default;

    int gamepadID = 0; ///< For the application's own use.

    /// A disabled controller ignores keys, and zeroes its features at each frame end.
    bool enabled = true;

    /// Set when a feature has changed at a frame end. Only the application clears it.
    bool used = false;

    /// The frame end: call it once a frame, after the logic has read the features. Times are in seconds.
    virtual void reset(double timeDiff, double time);

    void consumeController();

    /// Whether every other button is off, and has not changed for longer than the time-out.
    [[nodiscard]] bool noOtherFeatures(const ControllerFeature& feature,
                                       double timeout = DEFAULT_TIMEOUT_SECONDS) const;

protected:
    struct NamedFeature {
        std::string name;
        ControllerFeature& feature;
    };

    /// The features must be members of the controller.
    void setFeatures(std::initializer_list<NamedFeature> features);

    std::vector<ControllerFeature*> _features;
};

/// Shared with the input managers, which write into its features for as long as they know it.
using ControllerPtr = std::shared_ptr<AbstractController>;

} // namespace pm
