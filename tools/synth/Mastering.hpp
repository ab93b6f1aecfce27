#pragma once

#include "tools/synth/Mix.hpp"

namespace pm::synth {

/// How loud the loudest tenth of a second seems, in dB of full scale. Like the ear, and more so like a phone's
/// speaker, the measure makes little of the bass and a little more of the treble.
[[nodiscard]] double loudness(const Mix& mix);

/// Makes a mix fit to ship: no rumble, at the given loudness, short of clipping, cut where it has died away, and
/// starting and ending on silence.
[[nodiscard]] Mix master(Mix mix, double loudnessDb);

} // namespace pm::synth
