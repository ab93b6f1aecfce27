#pragma once

#include "platform/extensions/Extension.hpp"

#include <string>
#include <string_view>

namespace pm::extensions {

/// A web-analytics tracker. It is created with the analytics property that it reports to.
class Analytics : public Extension<Analytics, std::string> {
public:
    /// Sets a field that goes with every screen view from now on.
    virtual void set(std::string_view field, std::string_view value) = 0;

    /// Adds the fields that describe the device and the runtime.
    virtual void addDeviceDescription() = 0;

    /// Never blocks, and never fails.
    virtual void screenview(std::string_view screen) = 0;
};

} // namespace pm::extensions
