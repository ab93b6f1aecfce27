#include "framework/save/LocalStoreSaveMethod.hpp"

#include "platform/storage/DeviceStore.hpp"

namespace pm {
namespace {

constexpr const char* SLOTS_PROPERTY = "saveSlots";

} // namespace

std::optional<SaveSlots> LocalStoreSaveMethod::loadSlots() {
    DeviceStore store(location);
    const amf::Value stored = store.get(SLOTS_PROPERTY);
    store.flush();

    SaveSlots slots;
    if (const amf::Array* list = stored.ifArray()) {
        for (const amf::Value& item : list->items) {
            slots.push_back(item.ifBytes());
        }
    }
    return slots;
}

void LocalStoreSaveMethod::saveSlots(const SaveSlots& slots) {
    DeviceStore store(location);
    store.set(SLOTS_PROPERTY, amf::Array{{slots.begin(), slots.end()}});
    store.flush();
}

} // namespace pm
