#include "framework/save/LocalStoreSaveMethod.hpp"

#include <algorithm>

namespace pm {
namespace {

constexpr const char* SLOTS_PROPERTY = "saveSlots";

/// Whether the stored value is a list of blocks and empty slots, or there is none.
bool isSlotList(const amf::Value& stored) {
    const amf::Array* list = stored.ifArray();
    return list ? std::ranges::all_of(list->items,
                                      [](const amf::Value& item) { return item.isNull() || item.ifBytes(); })
                : stored.isNull();
}

} // namespace

std::optional<SaveSlots> LocalStoreSaveMethod::loadSlots() {
    DeviceStore store(location);
    const amf::Value stored = store.get(SLOTS_PROPERTY);
    if (!isSlotList(stored)) {
        store.setAside("its save slots are not a list of byte arrays");
    } else if (stored.isNull() && !store.isEmpty()) {
        // Most likely a misspelt key, which would keep the record beside an empty list from now on.
        store.setAside(std::string("it holds values but no ") + SLOTS_PROPERTY);
    }
    _loaded = store;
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
    if (isBehind()) {
        return;
    }
    DeviceStore store(location);
    store.set(SLOTS_PROPERTY, amf::Array{{slots.begin(), slots.end()}});
    store.flush();
}

void LocalStoreSaveMethod::setAside(std::string_view reason) {
    if (!_loaded) {
        _loaded.emplace(location);
    }
    _loaded->setAside(reason);
}

} // namespace pm
