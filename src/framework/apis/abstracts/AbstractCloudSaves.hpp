#pragma once

#include "platform/core/Signal.hpp"

namespace pm {

namespace amf {
class Value;
}

/// The base of a cloud-save service. A request returns the signal on which it will be answered, after the call.
class AbstractCloudSaves {
public:
    virtual ~AbstractCloudSaves() = default;

    virtual Signal<const amf::Value&>& load();
    virtual Signal<bool>& save(const amf::Value& data);

    Signal<const amf::Value&> onLoad;
    Signal<bool> onSave;
};

} // namespace pm
