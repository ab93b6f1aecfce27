#pragma once

#include "framework/flan/player/FlAnPlayer.hpp"

namespace pm {

/// The background: the sky with its mountains, two mounds and two clouds.
class Sky {
public:
    Sky();

    /// Scatters the five parts sideways.
    void randomize();

    FlAnPlayer flAnPlayer;
    const gpu::QuadBatchPtr graphic = flAnPlayer.graphic;
};

} // namespace pm
