// What the game itself says: a goal, the end of a game, a touch. The tunes share the scale of C major.

#include "tools/synth/Recipes.hpp"
#include "tools/synth/Sources.hpp"

#include <cmath>

namespace pm::synth {
namespace {

/// Semitones above middle C.
enum Pitch { A3 = -3, C4 = 0, E4 = 4, G4 = 7, A4 = 9, B4 = 11, C5 = 12, E5 = 16, G5 = 19, C6 = 24, E6 = 28, G6 = 31 };

constexpr double MIDDLE_C_HZ = 261.63;
constexpr double SEMITONES_PER_OCTAVE = 12;

double hzOf(Pitch pitch) {
    return MIDDLE_C_HZ * std::exp2(static_cast<double>(pitch) / SEMITONES_PER_OCTAVE);
}

struct Note {
    Pitch pitch;
    double ring;
    Placing placing;
};

/// A small bell under a hard beater. The twin of its lowest mode makes it shimmer.
Wave bell(Dice& dice, double hz, double ring) {
    return resonator(hz, 0.001,
                     {{1, 0, ring},
                      {1.004, -9, ring},
                      {2, -9, ring * 0.6},
                      {2.76, -13, ring * 0.35},
                      {4.01, -15, ring * 0.3},
                      {5.4, -19, ring * 0.15}})
        .add(burst(dice, 5000, 1.5, 0.015), 0.7);
}

/// A wooden bar over a tube, under a beater of felt.
Wave woodenBar(Dice& dice, double hz, double ring) {
    return resonator(hz, 0.003,
                     {{1, 0, ring},
                      {2, -14, ring * 0.6},
                      {3, -20, ring * 0.4},
                      {3.98, -9, ring * 0.3},
                      {9.2, -22, ring * 0.1}})
        .add(burst(dice, hz * 2, 1, 0.04).lowPass(2500), 1.2);
}

template <typename Instrument>
void perform(Mix& mix, Dice& dice, Instrument instrument, std::initializer_list<Note> notes) {
    for (const Note& note : notes) {
        mix.add(instrument(dice, hzOf(note.pitch), note.ring), note.placing);
    }
}

/// Bells run up the chord and land on it, with wooden bars below for warmth.
Mix goal(Dice& dice) {
    Mix mix;
    perform(mix, dice, bell,
            {{G5, 0.8, {-3, 0, -0.35}},
             {C6, 0.9, {-2, 0.075, -0.1}},
             {E6, 1.3, {-2, 0.15, 0.15}},
             {G6, 1.5, {-2, 0.24, 0.35}},
             {C6, 1.6, {-4, 0.245, -0.25}}});
    perform(mix, dice, woodenBar, {{G4, 0.4, {-8, 0}}, {C5, 0.9, {-10, 0.24}}, {C4, 0.9, {-11, 0.24}}});
    return mix.add(rustle(dice, 7000, 0.9).shape(strike(0.05, 1)), {.db = -21, .at = 0.22}).room(1.2, -11);
}

/// Four steps down, slowing, to a minor chord: a shrug and not a scolding.
Mix lose(Dice& dice) {
    Mix mix;
    perform(mix, dice, woodenBar,
            {{E5, 0.7, {-1, 0, 0.2}},
             {C5, 0.7, {-2, 0.17, 0.1}},
             {B4, 0.8, {-3, 0.36, 0}},
             {A4, 1.5, {-4, 0.62, -0.1}},
             {E4, 1.5, {-11, 0.64, 0.25}},
             {A3, 1.6, {-9, 0.66, -0.25}}});
    return mix.room(1.1, -12);
}

/// A fingertip on a hollow wooden block, with the upward flick of a bubble.
auto tap(Pitch pitch, double clickDb) {
    return [=](Dice& dice) {
        const double hz = hzOf(pitch);
        return Mix()
            .add(tone(glide(hz * 0.6, hz, 0.008), 0.09).shape(strike(0.0015, 0.09)))
            .add(resonator(hz, 0.001, {{0.36, -3, 0.05}, {1.87, 0, 0.045}, {2.9, -4, 0.03}, {4.3, -10, 0.02}}),
                 {.db = -5})
            .add(burst(dice, 3000, 1.2, 0.012), {.db = clickDb})
            .room(0.15, -22);
    };
}

} // namespace

std::vector<Recipe> cueRecipes() {
    return {
        {"goal2", -19.5, goal},
        {"lose", -17, lose},
        {"tap_screen", -22, tap(G5, -10)},
        {"touch_screen", -24, tap(C5, -16)},
    };
}

} // namespace pm::synth
