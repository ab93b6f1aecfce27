/*
 * Asks the replaceable source for the time, or else counts from a moment taken once, when the
 * program's static objects are set up.
 */
#include "platform/core/Clock.hpp"

#include <utility>

namespace pm {
namespace {

const auto PROCESS_START = std::chrono::steady_clock::now();

Clock::Source currentSource;

} // namespace

void Clock::setSource(Source source) {
    currentSource = std::move(source);
}

Clock::Duration Clock::now() {
    if (currentSource) {
        return currentSource();
    }
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - PROCESS_START);
}

std::int64_t Clock::milliseconds() {
    // The cast drops the fraction, so 1999 microseconds give 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(now()).count();
}

} // namespace pm
