/*
 * Steps a multiplicative generator whose whole state is the seed.
 */
#include "framework/maths/PsuedoRandom.hpp"

namespace pm {
namespace {

constexpr std::int64_t MULTIPLIER = 16807;
constexpr std::int64_t MODULUS = 2147483647;
constexpr std::int32_t LOW_30_BITS = 0x3FFFFFFF;

} // namespace

std::int32_t PsuedoRandom::getInt() {
    // The 64-bit multiplier widens the product before the remainder: seed 1 becomes 16807, then
    // 282475249.
    seed = static_cast<std::int32_t>(seed * MULTIPLIER % MODULUS);
    return seed & LOW_30_BITS;
}

double PsuedoRandom::getNum() {
    return getInt() / static_cast<double>(LOW_30_BITS);
}

} // namespace pm
