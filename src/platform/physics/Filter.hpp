#pragma once

#include <cstdint>

namespace pm::physics {

/// Decides what collides: two shapes do when the group of each has a bit in the mask of the other.
struct Filter {
    static constexpr std::uint32_t ALL_BITS = 0xFFFFFFFF;

    std::uint32_t collisionGroup = 1;
    std::uint32_t collisionMask = ALL_BITS;

    [[nodiscard]] constexpr bool collidesWith(const Filter& other) const {
        return (collisionGroup & other.collisionMask) != 0 && (other.collisionGroup & collisionMask) != 0;
    }

    friend constexpr bool operator==(const Filter&, const Filter&) = default;
};

} // namespace pm::physics
