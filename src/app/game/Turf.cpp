/*
 * Pairs each thrown physics chunk with a randomly chosen picture. The bodies move with the physics
 * space, and each update rebuilds the batch from their positions, so it belongs after the physics
 * step.
 */
#include "app/game/Turf.hpp"

#include "app/Atlases.hpp"
#include "app/game/WorldBodies.hpp"
#include "platform/core/Random.hpp"

#include <string>
#include <utility>

namespace pm {
namespace {

constexpr int PICTURE_COUNT = 7;
constexpr double PIVOT_PIXEL = 15;

gpu::ImagePtr makePicture(double radius, Point position) {
    const int number = 1 + Random::below(PICTURE_COUNT);
    auto picture = std::make_shared<gpu::Image>(atlases::worldPicture("turf" + std::to_string(number)));
    picture->pivotX = picture->pivotY = PIVOT_PIXEL;
    // The radius is in physics units, but is used here as design units without conversion.
    picture->setSize(2 * radius, 2 * radius);
    picture->setPosition(position);
    return picture;
}

} // namespace

void Turf::add(int n, double x, double y, double a, GamePhysics& physics, double power) {
    for (int i = 0; i < n; ++i) {
        auto [body, radius] = WorldBodies::throwTurfChunk({x, y}, a, power);
        // The space gets the body itself, which stays at its address when its pointer moves into
        // the list.
        physics.space.add(*body);
        _chunks.push_back({std::move(body), makePicture(radius, {x, y})});
    }
}

void Turf::update() {
    graphic->reset();
    for (const Chunk& chunk : _chunks) {
        chunk.picture->setPosition(chunk.body->position() / GamePhysics::scale);
        graphic->addImage(*chunk.picture);
    }
}

void Turf::clear() {
    _chunks.clear();
    graphic->reset();
}

} // namespace pm
