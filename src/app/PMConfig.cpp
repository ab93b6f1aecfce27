/*
 * Passes screen names to the tracker; without one, does nothing.
 */
#include "app/PMConfig.hpp"

#include "platform/extensions/Analytics.hpp"

namespace pm {

void PMConfig::screenview(std::string_view screen) {
    if (tracker) {
        tracker->screenview(screen);
    }
}

} // namespace pm
