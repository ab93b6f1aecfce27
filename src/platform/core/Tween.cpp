/*
 * Plays a chain of timed steps, one after another, on a frame signal that all tweens share. The
 * builder methods append stretches to a series, `play` connects the series to the signal, and
 * `tickAll` then makes each connected series catch up with the `Clock`. The connection is also the
 * playing state: `stop`, the destructor and the end of the last stretch all break it.
 */
#include "platform/core/Tween.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Signal.hpp"

#include <cmath>
#include <utility>
#include <vector>

namespace pm {
namespace {

Signal<>& ticker() {
    static Signal<> signal;
    return signal;
}

double ease(Easing easing, double t) {
    switch (easing) {
    case Easing::QUAD_IN:
        return t * t;
    case Easing::QUAD_OUT:
        return t * (2 - t);
    case Easing::QUAD_IN_OUT:
        // The two halves meet at 0.5 and mirror each other: 0.25 gives 0.125, and 0.75 gives
        // 0.875.
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::LINEAR:
        break;
    }
    return t;
}

} // namespace

struct Tween::Series {
    struct Stretch {
        double seconds = 0;
        std::function<void(double progress)> apply;
    };

    std::vector<Stretch> stretches;
    std::size_t current = 0;
    Clock::Duration currentStart{};
    Connection ticks;

    void advance() {
        // Checked again after every finished stretch, because the function just called may have
        // stopped this tween.
        while (ticks.isConnected() && current < stretches.size()) {
            const Stretch& stretch = stretches[current];
            const auto length = std::chrono::round<Clock::Duration>(std::chrono::duration<double>(stretch.seconds));
            const Clock::Duration elapsed = Clock::now() - currentStart;
            if (elapsed < length) {
                // Here `length` is above zero, since `elapsed` is not negative in normal play, so
                // the division holds. A stretch of no length skips this branch and finishes at
                // once.
                stretch.apply(std::chrono::duration<double>(elapsed) / length);
                return;
            }
            // The next stretch starts when this one should have ended, not at this frame, so late
            // frames add no drift. With 0.5 s followed by 2 s, a frame at 0.6 s finishes the first
            // and finds the second 0.1 s in.
            currentStart += length;
            ++current;
            stretch.apply(1);
        }
        ticks.disconnect();
    }
};

Tween::Tween() : _series(std::make_shared<Series>()) {}

Tween& Tween::operator=(Tween&& other) noexcept {
    if (this != &other) {
        stop();
        // The moved-from tween is left with a null series, which is why `stop` and `isPlaying`
        // test for it.
        _series = std::move(other._series);
    }
    return *this;
}

Tween::~Tween() {
    stop();
}

Tween&& Tween::change(double from, double to, double seconds, Easing easing, std::function<void(double)> setValue) && {
    _series->stretches.push_back({seconds, [=, setValue = std::move(setValue)](double progress) {
                                      // Every easing maps 1 to 1, so the closing `apply(1)` sets
                                      // exactly `to`.
                                      setValue(std::lerp(from, to, ease(easing, progress)));
                                  }});
    return std::move(*this);
}

Tween&& Tween::wait(double seconds) && {
    _series->stretches.push_back({seconds, [](double) {}});
    return std::move(*this);
}

Tween&& Tween::call(std::function<void()> function) && {
    _series->stretches.push_back({0, [function = std::move(function)](double) { function(); }});
    return std::move(*this);
}

Tween Tween::play() && {
    _series->currentStart = Clock::now();
    // The slot owns the series too, and the series owns the connection, so disconnecting is what
    // breaks this circle. Nothing is applied until the next `tickAll`.
    _series->ticks = ticker().add([series = _series] { series->advance(); });
    return std::move(*this);
}

void Tween::stop() {
    if (_series) {
        _series->ticks.disconnect();
    }
}

bool Tween::isPlaying() const {
    return _series && _series->ticks.isConnected();
}

void Tween::tickAll() {
    ticker().dispatch();
}

} // namespace pm
