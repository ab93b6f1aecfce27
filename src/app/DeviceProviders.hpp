#pragma once

#include "app/DeploymentSettings.hpp"
#include "platform/extensions/views/Overlay.hpp"

namespace pm {

/// The settings that each switch an extension on by not being empty.
struct OptionalServices {
    std::string_view advertUnit = settings::ADVERT_UNIT;
    std::string_view storeID = settings::STORE_ID;
    std::string_view analyticsURL = settings::ANALYTICS_URL;
};

/// Stands behind the platform's extensions while it lives, which must be within the life of the host.
class DeviceProviders {
public:
    DeviceProviders() : DeviceProviders(OptionalServices{}) {}
    explicit DeviceProviders(const OptionalServices& services);
    ~DeviceProviders();

private:
    extensions::Overlay _overlay{Host::current()};
};

} // namespace pm
