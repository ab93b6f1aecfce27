#pragma once

#include "tools/synth/Dice.hpp"
#include "tools/synth/Wave.hpp"

#include <initializer_list>

/// The raw materials of the recipes. Times are in seconds; `ring` is the time in which a sound falls by 60 dB.
namespace pm::synth {

/// One way in which a struck body vibrates.
struct Mode {
    double ratio; ///< Of the body's pitch.
    double db;
    double ring;
};

/// A struck body. A longer attack is a softer beater.
[[nodiscard]] Wave resonator(double hz, double attack, std::initializer_list<Mode> modes);

/// A skin that is stretched by a blow and sinks in pitch as it relaxes.
[[nodiscard]] Wave thump(double fromHz, double toHz, double ring);

[[nodiscard]] Wave tone(const Curve& hz, double seconds);

/// A sawtooth, the raw sound of a throat. `roughness` is the share by which each cycle's pitch may be off.
[[nodiscard]] Wave buzz(Dice& dice, const Curve& hz, double roughness, double seconds);

[[nodiscard]] Wave noise(Dice& dice, double seconds);

/// Noise around a pitch that starts at once and dies away: a slap, a click, a clap.
[[nodiscard]] Wave burst(Dice& dice, double hz, double q, double ring);

/// Blades of grass bending and snapping: a cloud of tiny ticks around a pitch over a soft hiss.
[[nodiscard]] Wave rustle(Dice& dice, double hz, double seconds);

} // namespace pm::synth
