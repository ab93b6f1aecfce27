/*
 * Collects gamepad events as SDL queues them and delivers them when the stage enters a frame. The
 * event watch may run on another thread, so it only appends to `_events` under the mutex; opening,
 * closing and dispatching happen in `deliverEvents`, apart from the first search for devices in
 * the constructor. `_gamepads` owns the open SDL handles and `_devices` describes the same
 * gamepads to listeners, both keyed by SDL's instance id, so the two must change together.
 */
#include "platform/core/Handle.hpp"
#include "platform/host/GameInput.hpp"
#include "platform/host/Stage.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <mutex>
#include <span>

namespace pm {
namespace {

/// In the order of `SDL_GameControllerButton`.
constexpr std::array BUTTON_NAMES{"action_down", "action_right", "action_left",      "action_up",         "select",
                                  "menu",        "start",        "stick_left_press", "stick_right_press", "lb",
                                  "rb",          "dpad_up",      "dpad_down",        "dpad_left",         "dpad_right"};

/// In the order of `SDL_GameControllerAxis`.
constexpr std::array AXIS_NAMES{"stick_left_x", "stick_left_y", "stick_right_x", "stick_right_y", "lt", "rt"};

// Newer models count as their predecessors, so a PS5 gamepad is reported as `TYPE_PS4`; those not
// listed are generic.
std::string_view typeOf(SDL_GameController* gamepad) {
    switch (SDL_GameControllerGetType(gamepad)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return GameInputDevice::TYPE_XBOX360;
    case SDL_CONTROLLER_TYPE_PS3:
        return GameInputDevice::TYPE_PS3;
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return GameInputDevice::TYPE_PS4;
    default:
        return GameInputDevice::TYPE_GENERIC;
    }
}

/// Watches SDL's event queue instead of taking from it, so that the window's event source need not know of gamepads.
class SdlGameInput final : public GameInput {
public:
    /// Takes over the game controller subsystem, which has been started.
    explicit SdlGameInput(Stage& stage)
        : _frames(stage.frameEntered.add([this] { deliverEvents(); }, std::numeric_limits<int>::max())) {
        SDL_AddEventWatch(keepEvent, this);
        connectNewDevices();
    }

    ~SdlGameInput() override {
        // The watch goes first, since it writes to this object. The handles must be closed while
        // the subsystem still runs.
        SDL_DelEventWatch(keepEvent, this);
        _gamepads.clear();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

private:
    /// On a phone this is called from the system's own thread.
    static int SDLCALL keepEvent(void* self, SDL_Event* event) {
        // The range takes in axis motion, button down and up, and devices added and removed, which
        // are consecutive in SDL's numbering. `deliverEvents` relies on it: its default case takes
        // whatever is left for a button.
        if (event->type >= SDL_CONTROLLERAXISMOTION && event->type <= SDL_CONTROLLERDEVICEREMOVED) {
            auto& input = *static_cast<SdlGameInput*>(self);
            const std::scoped_lock lock(input._eventsMutex);
            input._events.push_back(*event);
        }
        return 0;
    }

    // Empties the queue in one step and releases the lock before anything is dispatched, so
    // listeners run without holding up `keepEvent`.
    std::vector<SDL_Event> takeEvents() {
        const std::scoped_lock lock(_eventsMutex);
        return std::exchange(_events, {});
    }

    void deliverEvents() {
        // Updating puts fresh events through the watch, so it must precede `takeEvents` for them
        // to arrive in this frame.
        SDL_GameControllerUpdate();
        for (const SDL_Event& event : takeEvents()) {
            switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
                // The event's device number is stale if another gamepad has gone since.
                connectNewDevices();
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                disconnect(event.cdevice.which);
                break;
            case SDL_CONTROLLERAXISMOTION:
                // An axis runs from -32768 to 32767. Dividing by 32767 takes the lowest value
                // slightly below -1, hence the clamp.
                report(event.caxis.which, AXIS_NAMES, event.caxis.axis,
                       std::max(-1.0, event.caxis.value / double{SDL_JOYSTICK_AXIS_MAX}));
                break;
            default:
                report(event.cbutton.which, BUTTON_NAMES, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
                break;
            }
        }
    }

    void connectNewDevices() {
        for (int number = 0; number < SDL_NumJoysticks(); ++number) {
            const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(number);
            // `number` is only a position in SDL's current list, while the instance id stays with
            // a gamepad. Checking the id makes repeated calls harmless: those already open are
            // skipped.
            if (_gamepads.contains(id) || !SDL_IsGameController(number)) {
                continue;
            }
            if (SDL_GameController* gamepad = SDL_GameControllerOpen(number)) {
                _gamepads[id].reset(gamepad);
                _devices.push_back({id, lowestFreeIndex(), typeOf(gamepad)});
                deviceAdded.dispatch(_devices.back());
            }
        }
    }

    void disconnect(SDL_JoystickID id) {
        if (const auto found = std::ranges::find(_devices, id, &GameInputDevice::id); found != _devices.end()) {
            // Copied because erasing invalidates `found`, and listeners are told only after the
            // device has left the list.
            const GameInputDevice device = *found;
            _devices.erase(found);
            _gamepads.erase(id);
            deviceRemoved.dispatch(device);
        }
    }

    void report(SDL_JoystickID id, std::span<const char* const> names, std::size_t control, double value) {
        const auto device = std::ranges::find(_devices, id, &GameInputDevice::id);
        // Drops events of gamepads that are not open and controls beyond the names: with 15 button
        // names, button 15 and above go unreported.
        if (device != _devices.end() && control < names.size()) {
            controlChanged.dispatch(names[control], value, device->gamepadIndex);
        }
    }

    // Reuses gaps, so the others keep their numbers: with 0 and 2 taken, the next gamepad gets 1.
    [[nodiscard]] int lowestFreeIndex() const {
        int index = 0;
        while (std::ranges::count(_devices, index, &GameInputDevice::gamepadIndex) > 0) {
            ++index;
        }
        return index;
    }

    std::map<SDL_JoystickID, Handle<SDL_GameController, SDL_GameControllerClose>> _gamepads;
    std::mutex _eventsMutex;
    std::vector<SDL_Event> _events;
    // Declared last, so it is built after the queue and the map that its callback uses, and
    // destroyed before them.
    Connection _frames;
};

} // namespace

std::unique_ptr<GameInput> GameInput::start(Stage& stage) {
    // "action_down" is the lowest button, whatever its maker has written on it.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Gives null if the subsystem does not start. Otherwise the new object's destructor balances
    // this call.
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0 ? std::make_unique<SdlGameInput>(stage) : nullptr;
}

} // namespace pm
