#pragma once

#include <functional>
#include <memory>

namespace pm {

enum class Easing { LINEAR, QUAD_IN, QUAD_OUT, QUAD_IN_OUT };

/// A series of eased changes, pauses and calls that plays on the host's frames, by the `Clock`.
/// Destroying or overwriting it stops it, and any of its own calls may do either.
///
///     _fade = Tween().change(0, 1, 0.5, Easing::QUAD_OUT, setAlpha).wait(2).call(hide).play();
class Tween {
public:
    Tween();
    Tween(Tween&&) noexcept = default;
    Tween& operator=(Tween&& other) noexcept;
    ~Tween();

    Tween&& change(double from, double to, double seconds, Easing easing, std::function<void(double)> setValue) &&;
    Tween&& wait(double seconds) &&;
    Tween&& call(std::function<void()> function) &&;
    [[nodiscard]] Tween play() &&;

    void stop();
    [[nodiscard]] bool isPlaying() const;

    /// For the host: advances every playing tween to the present, once a frame.
    static void tickAll();

private:
    struct Series;

    /// Shared with the ticker, so that it lasts until the end of a call that destroys the tween.
    std::shared_ptr<Series> _series;
};

} // namespace pm
