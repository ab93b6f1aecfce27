#pragma once

#include "app/game/CourseGenerator.hpp"
#include "platform/gpu/Image.hpp"
#include "platform/gpu/QuadBatch.hpp"
#include "platform/physics/Body.hpp"

#include <memory>

namespace pm {

/// The course of the current level, as a picture centred on the screen and as a static body in the picture's pixels.
/// For each level: `clear`, paint a course, then make its picture and body with the matching `create...`.
class Terrain final : public CourseGenerator {
public:
    /// How far `surround` reaches beyond the picture, in design units.
    static constexpr double SURROUND_REACH = 8000;

    /// All three are made anew for every level, and are null before the first.
    gpu::ImagePtr graphic;
    /// Continues the ground to the left, to the right and downwards, for windows that show more than the picture.
    /// It belongs next to `graphic`, whose texture it shares.
    gpu::QuadBatchPtr surround;
    std::unique_ptr<physics::Body> body;

    /// The static body that follows the solid pixels of a course. It is in no space yet.
    [[nodiscard]] static std::unique_ptr<physics::Body> traceGround(const Bitmap& course);

    /// The course as it is shown: with a smooth outline, and a smooth edge under the light band.
    [[nodiscard]] Bitmap picture() const;

    /// Releases the picture, and takes the body out of its space and empties it.
    void clear();

    void createGraphicsPhysics();

    /// For the course of `flatLevel(y)`.
    void createGraphicsPhysicsFlat(double y);

private:
    void createGraphics();

    gpu::TexturePtr _texture;
};

} // namespace pm
