#include "tools/synth/Mp3.hpp"

#include "platform/core/Handle.hpp"

#include <lame/lame.h>

#include <stdexcept>
#include <string>

namespace pm::synth {
namespace {

constexpr int QUALITY = 2; ///< Of the variable bit rate, from 0, the best, to 9.

/// The worst case that the encoder documents.
std::size_t outputBound(std::size_t sampleCount) {
    return sampleCount * 5 / 4 + 7200;
}

int checked(int result) {
    if (result < 0) {
        throw std::runtime_error("The MP3 encoder failed with code " + std::to_string(result));
    }
    return result;
}

} // namespace

Bytes encodeMp3(const Mix& mix) {
    const Handle<lame_global_flags, lame_close> encoder(lame_init());
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), QUALITY);
    checked(lame_init_params(encoder.get()));

    const auto& [left, right] = mix.sides;
    Bytes bytes(outputBound(left.samples.size()) + outputBound(0));
    const auto capacity = static_cast<int>(bytes.size());
    int size = checked(lame_encode_buffer_ieee_double(encoder.get(), left.samples.data(), right.samples.data(),
                                                      static_cast<int>(left.samples.size()), bytes.data(), capacity));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, capacity - size));
    bytes.resize(size);

    // The encoder has left the first frame blank for this.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return bytes;
}

} // namespace pm::synth
