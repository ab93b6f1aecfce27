/*
 * Answers the time in whole minutes from a replaceable source, or from the system's clock, rounded
 * down, when none is set.
 */
#include "platform/core/WallClock.hpp"

#include <utility>

namespace pm {
namespace {

WallClock::Source currentSource;

} // namespace

void WallClock::setSource(Source source) {
    currentSource = std::move(source);
}

WallClock::Time WallClock::now() {
    return currentSource ? currentSource() : std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
}

} // namespace pm
