#include "app/game/LevelSeeds.hpp"

namespace pm {

std::span<const std::int32_t> levelSeeds() {
    // NOLINTNEXTLINE(modernize-avoid-c-arrays): the file decides the length.
    static constexpr std::int32_t SEEDS[] = {
#include "level-seeds.inc"
    };
    return SEEDS;
}

} // namespace pm
