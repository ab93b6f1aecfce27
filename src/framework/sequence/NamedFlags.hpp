#pragma once

#include <string_view>

namespace pm {

/// An object whose Boolean properties can be read by name.
class NamedFlags {
public:
    virtual ~NamedFlags() = default;

    /// False for a name that the object does not have.
    [[nodiscard]] virtual bool flag(std::string_view name) const = 0;
};

} // namespace pm
