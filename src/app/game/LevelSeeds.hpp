#pragma once

#include <cstdint>
#include <span>

namespace pm {

/// The seeds that every level after the title level draws its course from: data/level-seeds.txt, compiled in.
/// They are tied to every pixel of the course generator; after a change to it, tools/seeds finds them again.
[[nodiscard]] std::span<const std::int32_t> levelSeeds();

} // namespace pm
