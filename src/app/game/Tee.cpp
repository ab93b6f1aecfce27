/*
 * Keeps the tee's picture on its physics body. The constructor takes design units for both;
 * afterwards the body leads and each update copies its place and turn to the picture.
 */
#include "app/game/Tee.hpp"

#include "app/Atlases.hpp"
#include "app/game/WorldBodies.hpp"

namespace pm {
namespace {

constexpr Point PIVOT_PIXEL{5, 9};
constexpr double PICTURE_SCALE = 0.8;

} // namespace

Tee::Tee(double x, double y)
    : graphic(std::make_shared<gpu::Image>(atlases::worldPicture("tee"))), body(WorldBodies::makeTee({x, y})) {
    graphic->pivotX = PIVOT_PIXEL.x;
    graphic->pivotY = PIVOT_PIXEL.y;
    graphic->scaleX = graphic->scaleY = PICTURE_SCALE;
    graphic->setPosition({x, y});
}

void Tee::update() {
    if (!enabled) {
        // The body is dynamic, so it is put back on every update while parked.
        WorldBodies::parkTee(*body);
    }
    graphic->setPosition(body->position() / GamePhysics::scale);
    graphic->rotation = body->rotation();
}

} // namespace pm
