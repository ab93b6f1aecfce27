/*
 * Builds time-dependent values as closures that own their parameters, so a curve can outlive the
 * call that made it.
 */
#include "tools/synth/Curve.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pm::synth {
namespace {

constexpr double RING_DB = -60;

// Is level at both ends, so joined pieces have no kink: 0.25 gives 0.156, and 0.5 gives 0.5.
double ease(double part) {
    return part * part * (3 - 2 * part);
}

} // namespace

Curve steady(double value) {
    return [=](double /*seconds*/) { return value; };
}

Curve through(std::vector<Key> keys) {
    return [keys = std::move(keys)](double seconds) {
        // Needs at least one key, in order of time. Two keys at one time make a jump to the later
        // one, and never a division by zero, since `next` lies strictly after `seconds`.
        const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
        if (next == keys.begin()) {
            return keys.front().value;
        }
        if (next == keys.end()) {
            return keys.back().value;
        }
        const Key& last = next[-1];
        return std::lerp(last.value, next->value, ease((seconds - last.seconds) / (next->seconds - last.seconds)));
    };
}

Curve glide(double from, double to, double seconds) {
    return [=](double now) { return std::lerp(to, from, std::exp(-now / seconds)); };
}

Curve strike(double attack, double ring) {
    // `attack` must be above 0. The fall starts at time 0 too, so the peak stays just under 1.
    return [=](double now) { return ease(std::min(now / attack, 1.0)) * decay(now, ring); };
}

double decay(double seconds, double ring) {
    return fromDecibels(RING_DB * seconds / ring);
}

double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

} // namespace pm::synth
