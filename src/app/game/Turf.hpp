#pragma once

#include "app/game/GamePhysics.hpp"
#include "platform/gpu/QuadBatch.hpp"

#include <vector>

namespace pm {

/// The clods that kicks and hard bounces throw up. They lie where they fall until the level is rebuilt.
class Turf {
public:
    /// Throws `n` chunks from a design point, around the direction `a`: radians, clockwise from straight up.
    void add(int n, double x, double y, double a, GamePhysics& physics, double power = 1);

    /// Refills `graphic` from where the chunks are now.
    void update();

    void clear();

    const gpu::QuadBatchPtr graphic = std::make_shared<gpu::QuadBatch>();

private:
    struct Chunk {
        std::unique_ptr<physics::Body> body;
        gpu::ImagePtr picture;
    };

    std::vector<Chunk> _chunks;
};

} // namespace pm
