/*
 * Routes gamepad values into controller features. Each registration makes a binding, which three
 * maps share to find it by slot, by controller and by claimed device. A changed value goes from
 * the binder through the slot map to the features bound under that action name, once the sanity
 * check and `ControlManager` let it pass. Values are matched by slot, so devices coming and going
 * only change the claims and the device noted in a binding. `init` must come before `addControl`,
 * while controllers may be registered before or after it.
 */
#include "framework/control/GameInputControlManager.hpp"

#include "framework/control/ControlManager.hpp"
#include "platform/core/Lookup.hpp"
#include "platform/host/ActionBinder.hpp"

#include <algorithm>
#include <map>

namespace pm {
namespace {

using Manager = GameInputControlManager;

/// What one slot holds. An action is named after its feature.
struct ControllerGameInputBinding {
    ControllerPtr controller;
    int slotID = 0;
    std::optional<GameInputDevice> device;
    StringMap<std::vector<ControllerFeature*>> featureNameLookup;
    StringMap<std::vector<std::string>> controlNameLookup;
};

using BindingPtr = std::shared_ptr<ControllerGameInputBinding>;

std::unique_ptr<GameInput> gameInput;
std::unique_ptr<ActionBinder> binder;
std::vector<Connection> listeners;

std::map<int, BindingPtr> controllerBindingSlots;
std::map<const AbstractController*, BindingPtr> controllerBindingControllerLookup;
std::map<std::int32_t, BindingPtr> controllerBindingDeviceLookup; ///< The claims, by device id.

void claimFreeDevice(const BindingPtr& binding) {
    for (const GameInputDevice& device : gameInput->devices()) {
        // The order of the two tests matters: once the binding has a device, `try_emplace` is no
        // longer reached, so the loop claims one device and leaves the rest free. It also fails
        // for a device that another binding holds.
        if (!binding->device && controllerBindingDeviceLookup.try_emplace(device.id, binding).second) {
            binding->device = device;
        }
    }
}

void releaseClaim(const BindingPtr& binding) {
    // Compares by binding, so a device that has since gone to another binding keeps its new claim.
    // A null binding matches nothing, as no claim holds null.
    std::erase_if(controllerBindingDeviceLookup, [&](const auto& claim) { return claim.second == binding; });
}

void takeDeviceFrom(const BindingPtr& binding) {
    if (binding) {
        binding->device.reset();
        releaseClaim(binding);
    }
}

void onDeviceAdded(const GameInputDevice& device) {
    // The map is sorted, so the lowest slot without a device gets it. With slots 0 and 1
    // registered and only 0 served, the new device goes to 1.
    const auto slot =
        std::ranges::find_if(controllerBindingSlots, [](const auto& entry) { return !entry.second->device; });
    if (slot != controllerBindingSlots.end()) {
        slot->second->device = device;
        controllerBindingDeviceLookup[device.id] = slot->second;
    }
}

void onDeviceRemoved(const GameInputDevice& device) {
    takeDeviceFrom(valueOr(controllerBindingDeviceLookup, device.id, nullptr));
}

/// The map for the first gamepad, whichever one is in use. None leaves the choice to the hub.
const ControlDisplayMap* glyphMap() {
    const std::string deviceType = binder->deviceType(0);
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole string is kept;
    // "a/b" gives "b". The view points into `deviceType`, which must therefore outlive it.
    const std::string_view type = std::string_view(deviceType).substr(deviceType.rfind('/') + 1);
    if (type == Manager::TYPE_PS3 || type == Manager::TYPE_PS4) {
        return &ControlDisplayMap::MAP_PLAYSTATION;
    }
    if (type == Manager::TYPE_XBOX360) {
        return &ControlDisplayMap::MAP_XBOX;
    }
    return type == Manager::TYPE_GENERIC ? &ControlDisplayMap::MAP_GAMEPAD : nullptr;
}

void onActionValueChanged(const std::string& action, double value, int slot) {
    const BindingPtr binding = valueOr(controllerBindingSlots, slot, nullptr);
    if (!binding || (Manager::sanityCheck && !Manager::sanityCheck(action, value, slot))) {
        return;
    }
    const auto features = binding->featureNameLookup.find(action);
    // `onUseGameInput` is asked only when the action has features in this slot, so an unbound
    // action does not count as use of the gamepad. An answer of true drops the value.
    if (features == binding->featureNameLookup.end() || ControlManager::onUseGameInput(glyphMap())) {
        return;
    }
    for (ControllerFeature* feature : features->second) {
        feature->setValue(value);
    }
}

} // namespace

bool GameInputControlManager::areDevicesFound() {
    return gameInput && !gameInput->devices().empty();
}

void GameInputControlManager::init(Stage& stage) {
    gameInput = GameInput::start(stage);
    if (!gameInput) {
        return;
    }
    binder = std::make_unique<ActionBinder>(*gameInput);
    listeners.push_back(binder->actionValueChanged.add(onActionValueChanged));
    listeners.push_back(gameInput->deviceAdded.add(onDeviceAdded));
    listeners.push_back(gameInput->deviceRemoved.add(onDeviceRemoved));
    // Hands the devices that are already connected to controllers registered before `init`.
    std::ranges::for_each(gameInput->devices(), onDeviceAdded);
}

void GameInputControlManager::registerController(ControllerPtr controller, int controllerSlot) {
    const auto binding = std::make_shared<ControllerGameInputBinding>();
    binding->controller = std::move(controller);
    binding->slotID = controllerSlot;

    // The old binding gives up its device before `claimFreeDevice` runs, so a replacement can
    // claim the only gamepad. A slot used for the first time yields null, which `takeDeviceFrom`
    // ignores.
    takeDeviceFrom(std::exchange(controllerBindingSlots[controllerSlot], binding));
    controllerBindingControllerLookup[binding->controller.get()] = binding;
    if (gameInput) {
        claimFreeDevice(binding);
    }
}

void GameInputControlManager::unregisterController(const AbstractController& controller) {
    releaseClaim(valueOr(controllerBindingControllerLookup, &controller, nullptr));
    controllerBindingControllerLookup.erase(&controller);
}

void GameInputControlManager::clearControllers() {
    controllerBindingSlots.clear();
    controllerBindingControllerLookup.clear();
    controllerBindingDeviceLookup.clear();
}

void GameInputControlManager::addControl(ControllerFeature& feature, const std::string& controlName) {
    const BindingPtr binding = valueOr(controllerBindingControllerLookup, feature.controller, nullptr);
    if (binding && binder) {
        // A feature bound to two controls stands here twice and gets each value twice; the second
        // write is equal and leaves `changed` as it is.
        binding->featureNameLookup[feature.name].push_back(&feature);
        binding->controlNameLookup[feature.name].push_back(controlName);
        binder->addGamepadActionBinding(feature.name, controlName, binding->slotID);
    }
}

std::optional<std::string> GameInputControlManager::getControl(const ControllerFeature& feature) {
    const BindingPtr binding = valueOr(controllerBindingControllerLookup, feature.controller, nullptr);
    if (!binding || !binding->controlNameLookup.contains(feature.name)) {
        return std::nullopt;
    }
    // `front` needs no check, because `addControl` creates a list only together with its first
    // name.
    return binding->controlNameLookup.at(feature.name).front();
}

std::optional<GameInputDevice> GameInputControlManager::getDevice(const AbstractController& controller) {
    const BindingPtr binding = valueOr(controllerBindingControllerLookup, &controller, nullptr);
    return binding ? binding->device : std::nullopt;
}

} // namespace pm
