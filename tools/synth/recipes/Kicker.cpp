// The kicker: footfalls, the swing of the leg, and the cart.

#include "tools/synth/Recipes.hpp"
#include "tools/synth/Sources.hpp"

#include <array>

namespace pm::synth {
namespace {

/// One weight of footfall.
struct Gait {
    const char* name;
    double loudnessDb;
    double heelHz;
    double grassHz;
    double grassDb;
    double seconds;
};

// The game plays the middle weight at the lowest volume of the three, so its files are the loudest.
constexpr std::array GAITS = {
    Gait{"joglow", -21, 215, 2100, -3, 0.13},
    Gait{"jogmid", -15, 185, 2500, -5, 0.16},
    Gait{"joghigh", -17, 155, 2900, -6, 0.19},
    Gait{"jog", -24, 195, 1800, -7, 0.15},
};

/// How one footfall differs from the next.
struct Tread {
    double pitch;
    double toeDelay;
    double toeDb;
};

constexpr std::array TREADS = {Tread{1, 0.034, -6}, Tread{1.17, 0.022, -9}, Tread{0.86, 0.047, -4}};

/// The heel thuds into the soil, the toe follows, and the grass gives way under both.
auto footfall(Gait gait, Tread tread) {
    return [=](Dice& dice) {
        const double heelHz = gait.heelHz * tread.pitch;
        const Curve crush = through({{0, 0}, {0.006, 1}, {tread.toeDelay + 0.01, 0.7}, {gait.seconds, 0}});
        return Mix()
            .add(thump(heelHz * 1.3, heelHz * 0.6, gait.seconds * 0.7).saturate(1.5), {.db = -5})
            .add(burst(dice, heelHz * 2.4, 1, gait.seconds).lowPass(1200))
            .add(burst(dice, heelHz * 3.2, 1.2, 0.09).lowPass(1600), {.db = tread.toeDb, .at = tread.toeDelay})
            .add(rustle(dice, gait.grassHz * tread.pitch, gait.seconds).shape(crush).shape(crush),
                 {.db = gait.grassDb});
    };
}

/// A boot digs in and the leg whips through the air, fastest just before it meets the ball a sixth of a second later.
Mix runUp(Dice& dice) {
    const Curve swing = through({{0, 0}, {0.05, 0.2}, {0.14, 1}, {0.26, 0}});
    const Curve airHz = through({{0, 380}, {0.15, 1500}, {0.26, 800}});
    return Mix()
        .add(noise(dice, 0.26).sweep(airHz, 2.2).lowPass(3200).shape(swing))
        .add(noise(dice, 0.26).bandPass(320, 1.2).lowPass(900).shape(swing), {.db = -7})
        .add(rustle(dice, 2400, 0.1).shape(strike(0.005, 0.14)), {.db = -6})
        .add(thump(200, 110, 0.08), {.db = -10});
}

/// One firing of a small single-cylinder engine, heard through its exhaust pipe.
Wave putt(Dice& dice, double hz) {
    return resonator(hz, 0.002, {{1, 0, 0.11}, {2.1, 0, 0.085}, {3.3, -4, 0.06}, {5.2, -11, 0.04}})
        .add(burst(dice, 750, 1.1, 0.045).lowPass(2200), 3);
}

/// The engine picks up, carries the kicker for the 0.8 s of the ride, and putters out.
Mix cart(Dice& dice) {
    constexpr double SECONDS = 0.95;
    const Curve firingsPerSecond = through({{0, 13}, {0.35, 27}, {0.55, 25}, {SECONDS, 10}});
    const Curve throttleDb = through({{0, -3}, {0.25, 0}, {0.6, -1}, {SECONDS, -13}});
    const Curve speed = through({{0, 0}, {0.35, 1}, {0.5, 1}, {0.88, 0}});

    Mix mix;
    double at = 0;
    while (at < SECONDS) {
        const double rate = firingsPerSecond(at);
        const double db = throttleDb(at) + dice.between(-3, 0);
        mix.add(putt(dice, 105 + 2.2 * rate), {.db = db, .at = at});
        mix.add(burst(dice, 2900, 6, 0.025), {.db = db - 19, .at = at + 0.5 / rate}); // a loose valve
        at += dice.between(0.94, 1.06) / rate;
    }
    const Curve gearHz = [&](double seconds) { return 14 * firingsPerSecond(seconds); };
    return mix.add(buzz(dice, gearHz, 0.01, SECONDS).bandPass(1100, 1.5).lowPass(2400).shape(speed), {.db = -23})
        .add(rustle(dice, 1900, SECONDS).shape(speed), {.db = -19}) // tyres
        .room(0.25, -20);
}

} // namespace

std::vector<Recipe> kickerRecipes() {
    std::vector<Recipe> recipes = {{"run_up", -21, runUp}, {"cart", -19.5, cart}};
    for (const Gait& gait : GAITS) {
        int number = 0;
        for (const Tread& tread : TREADS) {
            recipes.push_back({gait.name + std::to_string(++number), gait.loudnessDb, footfall(gait, tread)});
        }
    }
    return recipes;
}

} // namespace pm::synth
