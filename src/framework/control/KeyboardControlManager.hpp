#pragma once

#include "framework/control/controller/AbstractController.hpp"
#include "platform/core/Connection.hpp"

#include <cstdint>
#include <functional>
#include <string_view>

namespace pm {

class Stage;

/// Follows the keyboard: names the keys, calls the functions that are registered for single, double and held presses,
/// drives the controller features that keys are bound to, and prevents the default action of Escape.
class KeyboardControlManager {
public:
    /// Answers true to consume the press, which then reaches no later function, no feature and no later listener.
    using KeyFunction = std::function<bool()>;

    /// The pointer is the function's identity, by which it is unregistered.
    using KeyListener = std::shared_ptr<const KeyFunction>;

    static void init(Stage& stage);

    /// `doublePress` comes before `holdRepeat`; with neither, the function is for single presses. The manager keeps
    /// the function and calls it until `unregisterKeyPress` or `clearKeyPresses`, so an owner that can go first
    /// unregisters it as it goes. A name that is not in the table registers nothing.
    static void registerKeyPress(std::string_view key, const KeyListener& listener, bool doublePress = false,
                                 bool holdRepeat = false);

    /// Registers as `registerKeyPress` does, and the handle also takes this one registration back when it is dropped:
    /// an owner that holds the handle is never called once it has gone. Empty for a name that is not in the table.
    [[nodiscard]] static Connection connectKeyPress(std::string_view key, const KeyListener& listener,
                                                    bool doublePress = false, bool holdRepeat = false);

    /// Removes the function as often as it has been registered for that kind of press, by either way.
    static void unregisterKeyPress(std::string_view key, const KeyListener& listener, bool doublePress = false,
                                   bool holdRepeat = false);
    static void clearKeyPresses();

    /// The controller starts without keys, even if it had some.
    static void registerController(ControllerPtr controller);
    static void unregisterController(const AbstractController& controller);
    static void clearControllers();

    /// The feature takes `analogueValue` while the key is down. Its controller must have been registered.
    static void addKey(ControllerFeature& feature, std::string_view keyName, double analogueValue = 1);
    static void addKeyCode(ControllerFeature& feature, std::uint32_t keyCode, double analogueValue = 1);

    /// The first key that was bound to the feature; none, or 0, when there is none.
    [[nodiscard]] static std::optional<std::string> getKey(const ControllerFeature& feature);
    [[nodiscard]] static std::uint32_t getKeyCode(const ControllerFeature& feature);

    /// The names are those of `Keys::all` in lower case, such as "a", "5" and "up". An unknown name gives 0.
    [[nodiscard]] static std::uint32_t keyToKeyCode(std::string_view key);
    [[nodiscard]] static std::optional<std::string> keyCodeToKey(std::uint32_t keyCode);
};

} // namespace pm
