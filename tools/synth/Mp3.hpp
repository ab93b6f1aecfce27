#pragma once

#include "platform/core/ByteArray.hpp"
#include "tools/synth/Mix.hpp"

namespace pm::synth {

/// The bytes of an MP3 file. Its first frame tells a decoder how much silence the encoder has added at either end,
/// so that the sound comes back sample for sample in its place.
[[nodiscard]] Bytes encodeMp3(const Mix& mix);

} // namespace pm::synth
