#pragma once

#include "platform/core/Diagnostics.hpp"

/// What the benchmarks share.
namespace pm {

/// The turf that one kick throws up.
constexpr int CHUNKS_PER_KICK = 10;

/// The course generator reports every attempt.
inline void silenceDiagnostics() {
    Diagnostics::setSink([](std::string_view) {});
}

} // namespace pm
