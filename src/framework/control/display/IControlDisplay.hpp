#pragma once

#include <any>
#include <string_view>

namespace pm {

class ControllerFeature;

/// Shows the glyphs of controller features on screen. What `target` and `name` address is the display's own affair:
/// a player and the path of a part, for instance.
class IControlDisplay {
public:
    virtual ~IControlDisplay() = default;

    virtual void update(bool force = false) = 0;
    virtual void add(const std::any& target, std::string_view name, ControllerFeature& feature) = 0;
    virtual void change(const std::any& target, std::string_view name, ControllerFeature& feature) = 0;
    virtual void remove(const std::any& target, std::string_view name, ControllerFeature& feature) = 0;
    virtual void clear() = 0;
};

} // namespace pm
