#pragma once

#include "framework/flan/data/FlAnLayer.hpp"

#include <vector>

namespace pm {

/// What a timeline shows at one frame number.
struct FlAnFrame {
    std::vector<FlAnLayer> layers; ///< Back to front.
    int layersNum = 0;

    friend bool operator==(const FlAnFrame&, const FlAnFrame&) = default;
};

} // namespace pm
