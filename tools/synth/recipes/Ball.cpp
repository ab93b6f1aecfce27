// The ball: kicked, bouncing, and striking the crossbar.

#include "tools/synth/Recipes.hpp"
#include "tools/synth/Sources.hpp"

namespace pm::synth {
namespace {

/// The taut leather, which rings like a small drum.
Wave leather(double hz) {
    return resonator(hz, 0.001, {{1, 0, 0.16}, {1.59, -2, 0.12}, {2.14, -5, 0.09}, {2.65, -7, 0.07}, {3.5, -11, 0.05}});
}

/// The air inside: the faint ping by which the ear knows a pumped-up ball.
Wave bladder(double hz) {
    return resonator(hz, 0.001,
                     {{1, 0, 0.22}, {1.27, -4, 0.18}, {1.61, -3, 0.15}, {2.16, -8, 0.11}, {2.71, -12, 0.08}});
}

Mix kick(Dice& dice) {
    return Mix()
        .add(thump(230, 82, 0.2).saturate(2), {.db = -3})
        .add(leather(235).saturate(1.5))
        .add(bladder(720), {.db = -9})
        .add(burst(dice, 1300, 0.9, 0.08), {.db = -2})                                  // boot on leather
        .add(burst(dice, 3800, 1.2, 0.02), {.db = -11})                                 // laces
        .add(rustle(dice, 3200, 0.2).shape(strike(0.02, 0.3)), {.db = -21, .at = 0.01}) // follow-through
        .room(0.45, -19);
}

/// How the ball meets the ground.
struct Landing {
    double hz;
    double ring;
    double slapHz;
    double grassDb;
    double secondTouch; ///< Seconds until the other end of the oval comes down.
};

auto bounce(Landing landing) {
    return [=](Dice& dice) {
        return Mix()
            .add(thump(landing.hz * 1.1, landing.hz * 0.5, landing.ring).saturate(1.5), {.db = -4})
            .add(leather(landing.hz * 1.25).lowPass(1100).saturate(1.3))
            .add(bladder(landing.hz * 4), {.db = -13})
            .add(burst(dice, landing.slapHz, 0.9, 0.05).lowPass(2500), {.db = -5})
            .add(leather(landing.hz * 1.5), {.db = -10, .at = landing.secondTouch})
            .add(rustle(dice, 2800, 0.2).shape(strike(0.006, 0.25)), {.db = landing.grassDb})
            .room(0.3, -22);
    };
}

/// A steel tube. No tube is quite round, so its modes come in close pairs, which beat.
Mix hitPost(Dice& dice) {
    const auto tube = [](double hz) {
        return resonator(
            hz, 0.0006,
            {{1, -4, 1.6}, {2.76, 0, 1.5}, {4.1, -12, 0.7}, {5.4, -4, 1}, {8.93, -9, 0.6}, {13.3, -15, 0.3}});
    };
    return Mix()
        .add(tube(311), {.pan = -0.15})
        .add(tube(313.6), {.db = -6, .pan = 0.25})
        .add(leather(220), {.db = -7})
        .add(burst(dice, 2600, 1, 0.035), {.db = -8})
        .room(0.7, -16);
}

} // namespace

std::vector<Recipe> ballRecipes() {
    return {
        {"kick", -12.5, kick},
        {"bounce1", -16, bounce({.hz = 172, .ring = 0.19, .slapHz = 800, .grassDb = -15, .secondTouch = 0.021})},
        {"bounce2", -16, bounce({.hz = 204, .ring = 0.14, .slapHz = 1150, .grassDb = -19, .secondTouch = 0.048})},
        {"bounce3", -16, bounce({.hz = 148, .ring = 0.23, .slapHz = 600, .grassDb = -11, .secondTouch = 0.034})},
        {"hit_post", -15, hitPost},
    };
}

} // namespace pm::synth
