#pragma once

#include "platform/amf/Value.hpp"
#include "platform/core/WallClock.hpp"

/// A time is kept in a device store as the minutes since 1970, of which 32 bits last four thousand years.
namespace pm::extensions {

[[nodiscard]] inline amf::Value storedTime(WallClock::Time time) {
    return static_cast<std::int32_t>(time.time_since_epoch().count());
}

/// Throws `FormatError` for a value of another kind.
[[nodiscard]] inline WallClock::Time timeOf(const amf::Value& stored) {
    return WallClock::Time(std::chrono::minutes(stored.asInt()));
}

} // namespace pm::extensions
