#include "platform/core/Random.hpp"

#include <random>
#include <utility>

namespace pm {
namespace {

Random::Source& currentSource() {
    static Random::Source source = Random::seeded(std::random_device{}());
    return source;
}

} // namespace

void Random::setSource(Source source) {
    currentSource() = std::move(source);
}

Random::Source Random::seeded(std::uint64_t seed) {
    // The top 53 bits fill a double's significand exactly, so 1 can never come out.
    return [engine = std::mt19937_64(seed)]() mutable { return static_cast<double>(engine() >> 11) * 0x1p-53; };
}

double Random::next() {
    return currentSource()();
}

int Random::below(int count) {
    return static_cast<int>(next() * count);
}

} // namespace pm
