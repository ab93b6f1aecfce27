/*
 * Ties the ball's physics body to its picture. The body leads: followBody copies its place and
 * turn to the graphic, so it has to be called again whenever the body has moved. The title and
 * kick methods change only the animation, through show, which picks a root frame and then a frame
 * of `inner`.
 */
#include "app/game/Ball.hpp"

#include "app/Atlases.hpp"
#include "app/game/WorldBodies.hpp"

namespace pm {
namespace {

constexpr std::string_view INNER = "inner";

// Root frames.
constexpr int FRAME_ON_TEE = 1;
constexpr int FRAME_KICKED = 2;

/// The frame of `inner` on the tee by which the title has left.
constexpr int TITLE_GONE_FRAME = 20;

} // namespace

Ball::Ball()
    : body(WorldBodies::makeBall()),
      spring(WorldBodies::makeBolt(*body)),
      flAnPlayer("ball/ball.amf", atlases::PLAYER, "bal") {
    show(FRAME_ON_TEE, 1, /*shouldPlay=*/false);
    // With `anim`, reset would jump to frame 20 of `inner`, and the title would be gone from the
    // start.
    reset(/*anim=*/false);
}

void Ball::hideTitle() {
    show(FRAME_ON_TEE, 1, /*shouldPlay=*/true);
}

void Ball::quickHideTitle() {
    show(FRAME_ON_TEE, TITLE_GONE_FRAME, /*shouldPlay=*/false);
}

void Ball::kick() {
    show(FRAME_KICKED, 1, /*shouldPlay=*/true);
}

void Ball::boltToWorld(physics::Space& space) {
    WorldBodies::boltToWorld(*spring, space);
}

void Ball::unboltFromWorld() {
    spring->setActive(false);
}

void Ball::reset(bool anim) {
    if (anim) {
        quickHideTitle();
    }
    WorldBodies::putBallAtStart(*body);
    // Until this call the picture still stands where the body was before.
    followBody();
}

void Ball::followBody() {
    graphic->setPosition({physicsX(), physicsY()});
    graphic->rotation = body->rotation();
}

double Ball::physicsX() const {
    return body->position().x / GamePhysics::scale;
}

double Ball::physicsY() const {
    return body->position().y / GamePhysics::scale;
}

void Ball::show(int rootFrame, int innerFrame, bool shouldPlay) {
    flAnPlayer.gotoAndStop(rootFrame);
    flAnPlayer.setLooping(FlAnPlayer::LOOPING_NONE, INNER);
    if (shouldPlay) {
        flAnPlayer.gotoAndPlay(innerFrame, INNER);
    } else {
        flAnPlayer.gotoAndStop(innerFrame, INNER);
    }
    flAnPlayer.render();
}

} // namespace pm
