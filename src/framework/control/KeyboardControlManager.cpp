/*
 * Turns key events into calls of registered functions and into feature values. A key going down is
 * first classed as single, double or held; the functions for that key and kind run next, and only
 * if none consumes the press do the controllers bound to the key get their values. A key going up
 * skips the functions and writes zeros. `init` must come before anything is registered by name,
 * because until then every name gives code 0. The key state is shared by all controllers.
 */
#include "framework/control/KeyboardControlManager.hpp"

#include "framework/control/ControlManager.hpp"
#include "framework/utils/StringUtils.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Lookup.hpp"
#include "platform/host/Keys.hpp"
#include "platform/host/Stage.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace pm {
namespace {

using KeyListener = KeyboardControlManager::KeyListener;

// Compared with less-than: 199 ms still makes a double press, 200 ms does not.
constexpr std::int64_t DOUBLE_PRESS_TIME_MS = 200;

enum class Press { SINGLE, DOUBLE, HOLD };

/// The functions for one kind of press of one key. Any of them may change the group while it is being called.
class PressListenerGroup {
public:
    /// The registration stays until it is removed or cleared, whatever becomes of what this gives.
    std::weak_ptr<Connection::Link> add(const KeyListener& listener) {
        return _listeners.emplace_back(std::make_shared<Registration>(listener, *this));
    }

    void remove(const KeyListener& listener) {
        for (const auto& registration : _listeners) {
            if (registration->listener == listener) {
                // Marking before dropping matters during a `call`: its snapshot still holds the
                // registration, and the null group makes it skip the function.
                registration->group = nullptr;
            }
        }
        dropDetached();
    }

    void clear() {
        for (const auto& registration : _listeners) {
            registration->group = nullptr;
        }
        _listeners.clear();
    }

    /// Calls the functions in order until one consumes the press, and answers whether one did.
    [[nodiscard]] bool call() const {
        // The copy also keeps each function alive while it runs, should it drop its own registration.
        const auto snapshot = _listeners;
        // `isAttached` is asked just before each function, so one that an earlier function removed
        // is not called. One added meanwhile is not in the snapshot and waits for the next press.
        // `any_of` stops at the first true.
        return std::ranges::any_of(snapshot, [](const auto& registration) {
            return registration->isAttached() && registration->listener && (*registration->listener)();
        });
    }

private:
    /// One registration of a function, which the handle that `connectKeyPress` gives takes back.
    struct Registration final : Connection::Link {
        Registration(KeyListener listener, PressListenerGroup& group) : listener(std::move(listener)), group(&group) {}

        void detach() override {
            if (group) {
                // The pointer is cleared before the purge, which finds detached registrations by
                // that null. The purge gives up the list's ownership of this object, so no member
                // is touched afterwards. A second call does nothing.
                std::exchange(group, nullptr)->dropDetached();
            }
        }

        [[nodiscard]] bool isAttached() const override { return group != nullptr; }

        KeyListener listener;
        // Null once detached. Until then it stays valid, since `std::map` does not move its
        // elements and the groups are never erased.
        PressListenerGroup* group;
    };

    void dropDetached() {
        std::erase_if(_listeners, [](const auto& registration) { return !registration->isAttached(); });
    }

    std::vector<std::shared_ptr<Registration>> _listeners;
};

/// The keys of one controller, in the order in which they were bound.
struct ControllerKeyBinding {
    struct BoundKey {
        std::uint32_t keyCode;
        ControllerFeature* feature;
        double analogueValue;
    };

    ControllerPtr controller;
    std::vector<BoundKey> keys;

    [[nodiscard]] bool listensTo(std::uint32_t keyCode) const {
        return controller->enabled && std::ranges::count(keys, keyCode, &BoundKey::keyCode) > 0;
    }

    void drive(std::uint32_t keyCode, bool isDown) const {
        for (const BoundKey& key : keys) {
            if (key.keyCode == keyCode) {
                key.feature->setValue(isDown ? key.analogueValue : 0);
            }
        }
    }
};

// Shared, so that the copy in `onKeyDown` keeps a binding alive if it is unregistered meanwhile.
std::vector<std::shared_ptr<ControllerKeyBinding>> controllerBindings;

/// Groups are emptied but never erased, since one may be in the middle of a call.
std::map<std::pair<std::uint32_t, Press>, PressListenerGroup> pressListeners;

std::set<std::uint32_t> keyDownList;
std::uint32_t lastKey = 0;
std::optional<std::int64_t> lastPressTime; ///< Of any key, repeats included; none after a double press.

std::map<std::uint32_t, std::string> keyCodeToKeyLookup;
StringMap<std::uint32_t> keyToKeyCodeLookup;

Connection keyDownListener;
Connection keyUpListener;

PressListenerGroup& groupFor(std::uint32_t keyCode, bool doublePress, bool holdRepeat) {
    if (doublePress) {
        return pressListeners[{keyCode, Press::DOUBLE}];
    }
    return pressListeners[{keyCode, holdRepeat ? Press::HOLD : Press::SINGLE}];
}

ControllerKeyBinding* bindingOf(const ControllerFeature& feature) {
    const auto found = std::ranges::find_if(
        controllerBindings, [&](const auto& binding) { return binding->controller.get() == feature.controller; });
    return found != controllerBindings.end() ? found->get() : nullptr;
}

// Press a key at 0 ms, let go, and press it again at 150: same key and under 200 ms, so double.
// The time is then cleared, and a third press at 250 is single, provided the key did not repeat in
// between.
Press notePress(std::uint32_t keyCode) {
    const std::int64_t now = Clock::milliseconds();
    const bool isQuick = lastPressTime && now - *lastPressTime < DOUBLE_PRESS_TIME_MS;
    lastPressTime = now;

    if (!keyDownList.insert(keyCode).second) {
        return Press::HOLD;
    }
    // The exchange stands first so that `lastKey` is updated even when the press is not quick.
    if (std::exchange(lastKey, keyCode) == keyCode && isQuick) {
        lastPressTime.reset();
        return Press::DOUBLE;
    }
    return Press::SINGLE;
}

void onKeyDown(KeyEvent& event) {
    if (event.keyCode == Keys::ESCAPE) {
        event.preventDefault();
    }
    // `notePress` has to run for each key, with or without functions, to keep the key state right.
    // A double press looks only at the double group, so functions for single presses do not hear
    // the second press.
    const auto group = pressListeners.find({event.keyCode, notePress(event.keyCode)});
    if (group != pressListeners.end() && group->second.call()) {
        event.stop();
        event.preventDefault();
        return;
    }
    // A copy, because whoever hears of a switch of the glyph map may register and unregister controllers.
    for (const auto& binding : std::vector(controllerBindings)) {
        // `listensTo` is asked first, so that a key to which no enabled controller is bound does
        // not count as use of the keyboard.
        if (binding->listensTo(event.keyCode) && !ControlManager::onUseKeyboard()) {
            binding->drive(event.keyCode, true);
        }
    }
}

// Needs no copy of the list, as `drive` only writes values and calls no outside code. A disabled
// controller is passed over here; its own `reset` zeroes the features.
void onKeyUp(const KeyEvent& event) {
    keyDownList.erase(event.keyCode);
    for (const auto& binding : controllerBindings) {
        if (binding->listensTo(event.keyCode)) {
            binding->drive(event.keyCode, false);
        }
    }
}

} // namespace

void KeyboardControlManager::init(Stage& stage) {
    for (const Keys::NamedKey& key : Keys::all()) {
        const std::string name = StringUtils::toLowerCase(key.name);
        keyCodeToKeyLookup[key.code] = name;
        keyToKeyCodeLookup[name] = key.code;
    }
    keyDownListener = stage.keyDown.add(onKeyDown);
    keyUpListener = stage.keyUp.add(onKeyUp);
}

void KeyboardControlManager::registerKeyPress(std::string_view key, const KeyListener& listener, bool doublePress,
                                              bool holdRepeat) {
    if (const std::uint32_t keyCode = keyToKeyCode(key); keyCode != 0) {
        groupFor(keyCode, doublePress, holdRepeat).add(listener);
    }
}

Connection KeyboardControlManager::connectKeyPress(std::string_view key, const KeyListener& listener, bool doublePress,
                                                   bool holdRepeat) {
    const std::uint32_t keyCode = keyToKeyCode(key);
    return keyCode != 0 ? Connection(groupFor(keyCode, doublePress, holdRepeat).add(listener)) : Connection();
}

void KeyboardControlManager::unregisterKeyPress(std::string_view key, const KeyListener& listener, bool doublePress,
                                                bool holdRepeat) {
    // An unknown name leads to the group of code 0, where nothing is ever registered, so there is
    // nothing to remove.
    groupFor(keyToKeyCode(key), doublePress, holdRepeat).remove(listener);
}

void KeyboardControlManager::clearKeyPresses() {
    for (auto& [press, group] : pressListeners) {
        group.clear();
    }
}

void KeyboardControlManager::registerController(ControllerPtr controller) {
    // Drops an earlier binding with its keys, and must read `controller` before it is moved from.
    // The pointer may not be null.
    unregisterController(*controller);
    controllerBindings.push_back(
        std::make_shared<ControllerKeyBinding>(ControllerKeyBinding{std::move(controller), {}}));
}

void KeyboardControlManager::unregisterController(const AbstractController& controller) {
    std::erase_if(controllerBindings, [&](const auto& binding) { return binding->controller.get() == &controller; });
}

void KeyboardControlManager::clearControllers() {
    controllerBindings.clear();
}

void KeyboardControlManager::addKey(ControllerFeature& feature, std::string_view keyName, double analogueValue) {
    addKeyCode(feature, keyToKeyCode(keyName), analogueValue);
}

void KeyboardControlManager::addKeyCode(ControllerFeature& feature, std::uint32_t keyCode, double analogueValue) {
    if (ControllerKeyBinding* binding = bindingOf(feature); binding && keyCode != 0) {
        binding->keys.push_back({keyCode, &feature, analogueValue});
    }
}

std::optional<std::string> KeyboardControlManager::getKey(const ControllerFeature& feature) {
    // A feature without a key comes through as code 0, which gives none as long as no named key
    // has that code.
    return keyCodeToKey(getKeyCode(feature));
}

std::uint32_t KeyboardControlManager::getKeyCode(const ControllerFeature& feature) {
    const ControllerKeyBinding* binding = bindingOf(feature);
    if (!binding) {
        return 0;
    }
    // Searches in the order of binding, so a feature bound to "a" and then to "up" gives the code
    // of "a".
    const auto key = std::ranges::find(binding->keys, &feature, &ControllerKeyBinding::BoundKey::feature);
    return key != binding->keys.end() ? key->keyCode : 0;
}

std::uint32_t KeyboardControlManager::keyToKeyCode(std::string_view key) {
    return valueOr(keyToKeyCodeLookup, key, 0);
}

std::optional<std::string> KeyboardControlManager::keyCodeToKey(std::uint32_t keyCode) {
    const auto entry = keyCodeToKeyLookup.find(keyCode);
    return entry != keyCodeToKeyLookup.end() ? std::optional(entry->second) : std::nullopt;
}

} // namespace pm
