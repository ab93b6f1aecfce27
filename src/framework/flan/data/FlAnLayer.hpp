#pragma once

#include "platform/core/Matrix.hpp"

namespace pm {

/// Places one atlas image or one timeline in a frame.
struct FlAnLayer {
    enum class Type { IMAGE = 1, TIMELINE = 2 };
    using enum Type;

    /// The image's number in the player's image list, or the timeline's index in the clip's library.
    int libraryID = 0;
    Type type{};

    /// An index into the clip's path library. Layers that are not referencable count in a space of their own.
    int pathID = 0;

    /// Whether the part can be addressed by its path.
    bool referencable = true;

    /// From the image's pixels, or the child timeline's space, to the space of the timeline that holds the layer.
    Matrix matrix{};

    /// The pixel of an image that lies at the layer's origin.
    double pivotX = 0;
    double pivotY = 0;

    /// The authored opacity. Playback draws every image fully opaque.
    double alpha = 1;

    friend bool operator==(const FlAnLayer&, const FlAnLayer&) = default;
};

} // namespace pm
