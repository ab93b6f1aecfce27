/*
 * Draws one goal and animates it with two small state machines that `update` advances once a call.
 * `score` restarts a run of flash pictures, and `hit` bends the posts, which then swing back like
 * a damped spring. The two bodies are made with the pictures, and `destroy` takes them out of
 * their space.
 */
#include "app/game/Goal.hpp"

#include "app/Atlases.hpp"

#include <string>

namespace pm {
namespace {

constexpr double POST_FOOT_ROW = 400;
constexpr double POST_SCALE = 0.5;
constexpr double POST_DISTANCE = 34; ///< Design units from the goal's middle.

constexpr Point FLASH_OFFSET{-32, -200}; ///< Design units from the foot.
constexpr int FLASH_PICTURES = 5;
constexpr int FRAMES_PER_FLASH_PICTURE = 3;

constexpr double HIT_SKEW_RADIANS = 0.01;
constexpr double WOBBLE_STIFFNESS = 0.2;
constexpr double WOBBLE_DAMPING = 0.9;

/// One picture serves both posts. `facing` is 1 for the left one, and -1 to mirror it for the right one.
gpu::ImagePtr makePost(Point foot, double facing) {
    auto post = std::make_shared<gpu::Image>(atlases::worldPicture("goal"));
    post->pivotY = POST_FOOT_ROW;
    post->scaleX = POST_SCALE * facing;
    post->scaleY = POST_SCALE;
    // The left post stands at x - 34 and the right one at x + 34.
    post->setPosition({foot.x - POST_DISTANCE * facing, foot.y});
    return post;
}

gpu::TexturePtr flashPicture(int number) {
    return atlases::worldPicture("score" + std::to_string(number));
}

} // namespace

Goal::Goal(double x, double y, double /*height*/, double /*barPos*/)
    : backPost(makePost({x, y}, 1)),
      frontPost(makePost({x, y}, -1)),
      scoreArea(std::make_shared<gpu::Image>(flashPicture(1))),
      bodyBar(WorldBodies::makeGoalBar({x, y})),
      bodyTarget(WorldBodies::makeGoalTarget({x, y})) {
    scoreArea->setPosition(Point{x, y} + FLASH_OFFSET);
    scoreArea->visible = false;
}

void Goal::score() {
    _scoreNum = 1;
    _scoreNumMoveCount = 0;
    scoreArea->setTexture(flashPicture(_scoreNum));
    scoreArea->visible = true;
}

void Goal::hit() {
    // Only the bend is set. The speed of a wobble still under way is kept and carries on from
    // here.
    _skew = HIT_SKEW_RADIANS;
}

void Goal::update() {
    updateBlink();
    updateWobble();
}

void Goal::destroy() {
    backPost->dispose();
    frontPost->dispose();
    scoreArea->dispose();
    bodyBar->leaveSpace();
    bodyTarget->leaveSpace();
}

void Goal::updateBlink() {
    // Each picture stays for 3 updates, so the fifteenth update after `score` steps past picture 5
    // and hides the flash.
    if (_scoreNum == 0 || ++_scoreNumMoveCount < FRAMES_PER_FLASH_PICTURE) {
        return;
    }
    _scoreNumMoveCount = 0;
    if (++_scoreNum > FLASH_PICTURES) {
        _scoreNum = 0;
        scoreArea->visible = false;
    } else {
        scoreArea->setTexture(flashPicture(_scoreNum));
    }
}

void Goal::updateWobble() {
    // The pull is against the bend, and damping shrinks the speed. From a bend of 0.01 at rest,
    // the speed becomes -0.0018 and the bend 0.0082.
    _skewSpeed = (_skewSpeed - _skew * WOBBLE_STIFFNESS) * WOBBLE_DAMPING;
    _skew += _skewSpeed;
    backPost->skewX = frontPost->skewX = _skew;
}

} // namespace pm
