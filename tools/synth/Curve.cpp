#include "tools/synth/Curve.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pm::synth {
namespace {

double ease(double part) {
    return part * part * (3 - 2 * part);
}

} // namespace

Curve through(std::vector<Key> keys) {
    return [keys = std::move(keys)](double seconds) {
        const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
        if (next == keys.begin() || next == keys.end()) {
            return next == keys.begin() ? keys.front().value : keys.back().value;
        }
        const Key& last = next[-1];
        return std::lerp(last.value, next->value, ease((seconds - last.seconds) / (next->seconds - last.seconds)));
    };
}

Curve glide(double from, double to, double seconds) {
    return [=](double now) { return std::lerp(to, from, std::exp(-now / seconds)); };
}

Curve strike(double attack, double ring) {
    return [=](double now) { return ease(std::min(now / attack, 1.0)) * fromDecibels(-60 * now / ring); };
}

double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

} // namespace pm::synth
