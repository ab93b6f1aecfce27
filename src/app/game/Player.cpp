/*
 * Places the kicker on the ground and picks the animation for standing, running up, swinging,
 * watching, celebrating and travelling. Every state goes through `showState`, which moves the
 * outer timeline to the state and sets the inner one going, or holds it at a frame. Travel to the
 * ball is a chain of two tweens, each starting the next stage from its end callback. While the
 * run-up shows, one-shot frame listeners are set again by every update to play the footsteps.
 */
#include "app/game/Player.hpp"

#include "app/Atlases.hpp"
#include "app/audio/PMSfx.hpp"
#include "app/game/SwingArrow.hpp"
#include "platform/core/Random.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace pm {
namespace {

constexpr std::string_view INNER = "inner";

constexpr double STANDING_DISTANCE = 40;
constexpr double RUNUP_PER_POWER = 200;
// Stands in for lower powers, so the run-up distance is at least 42. Power 0.5 gives 140 and power
// 1 gives 240.
constexpr double LEAST_RUNUP_POWER = 0.01;
constexpr double HEAD_HEIGHT = 70;
constexpr int HEAD_DIRECTIONS = 29;
constexpr double HALF_TRAVEL_SECONDS = 0.4;
constexpr double FULL_TURN = 2 * std::numbers::pi;

/// The frames of the jog on which a foot lands.
constexpr std::array FOOTFALL_FRAMES{2, 7};

struct Footsteps {
    std::array<AudioID, 3> sounds;
    double leastVolume;
};

constexpr Footsteps HEAVY_STEPS{{PMSfx::ID_joghigh1, PMSfx::ID_joghigh2, PMSfx::ID_joghigh3}, 0.3};
constexpr Footsteps MIDDLE_STEPS{{PMSfx::ID_jogmid1, PMSfx::ID_jogmid2, PMSfx::ID_jogmid3}, 0.12};
constexpr Footsteps LIGHT_STEPS{{PMSfx::ID_joglow1, PMSfx::ID_joglow2, PMSfx::ID_joglow3}, 0.2};
constexpr double HEAVY_ABOVE_POWER = 0.5;
constexpr double MIDDLE_ABOVE_POWER = 0.2;
constexpr double STEP_VOLUME_SPREAD = 0.1;

const Footsteps& footstepsFor(double power) {
    // The limits are exclusive: exactly 0.5 gets the middle steps, and exactly 0.2 the light ones.
    if (power > HEAVY_ABOVE_POWER) {
        return HEAVY_STEPS;
    }
    return power > MIDDLE_ABOVE_POWER ? MIDDLE_STEPS : LIGHT_STEPS;
}

} // namespace

Player::Player(const GamePhysics& world) : flAnPlayer("player/player.amf", atlases::PLAYER, "ply"), physics(world) {
    flAnPlayer.resetTimelineOnSwitch = false;
    flAnPlayer.onlyRenderWhenDirty = false;
    flAnPlayer.gotoAndStop(static_cast<int>(FRAME_STILL));
    flAnPlayer.render();
}

void Player::standByBall(bool right, const Ball& ball) {
    showState(FRAME_STILL, /*loops=*/true);
    toBallTween.stop();
    // Standing on the right of the ball means facing left, towards it.
    face(/*left=*/right);
    setGroundX(ball.physicsX() + (right ? STANDING_DISTANCE : -STANDING_DISTANCE));
}

void Player::runupToBall(double power, double angle, const Ball& ball) {
    _power = power;
    showState(FRAME_RUNUP, /*loops=*/true);
    toBallTween.stop();

    const bool left = SwingArrow::wrapAngle(angle) < 0;
    const double distance = std::max(power, LEAST_RUNUP_POWER) * RUNUP_PER_POWER + STANDING_DISTANCE;
    // A kick to the left starts from the ball's right, so the player runs in the direction of the
    // kick.
    face(left);
    setGroundX(ball.physicsX() + (left ? distance : -distance));
}

void Player::swingAtBall(bool right, const Ball& ball) {
    showState(FRAME_SWING, /*loops=*/false, 1);
    toBallTween.stop();
    face(/*left=*/right);
    setGroundX(ball.physicsX());
}

void Player::watchBall(const Ball& ball) {
    // Multiplying by the facing makes this positive in front of the player, whichever way they
    // look.
    const double ahead = (ball.graphic->x - graphic->x) * graphic->scaleX;
    const double above = graphic->y - HEAD_HEIGHT - ball.graphic->y;
    // The arguments are swapped from the usual order, so 0 is straight up and a quarter turn is
    // straight ahead.
    double angle = std::atan2(ahead, above);
    if (angle < 0) {
        angle += FULL_TURN;
    }
    // Straight up is frame 1. Straight ahead gives 29 * 0.25 = 7.25, cut to 7, and so frame 8.
    showState(FRAME_WATCH, /*loops=*/true, 1 + static_cast<int>(HEAD_DIRECTIONS * angle / FULL_TURN),
              /*stopInner=*/true);
}

void Player::celebrate() {
    showState(FRAME_CELEB, /*loops=*/true, 1);
    toBallTween.stop();
}

void Player::setOffForBall(const Ball& ball) {
    showState(FRAME_TRAVEL, /*loops=*/true, 1);
    // The ball is captured by reference and read again on arrival, so it must outlive the journey.
    travelTo(groundX() + (ball.physicsX() - groundX()) / 2, Easing::QUAD_IN, [this, &ball] { headToBall(ball); });
}

void Player::headToBall(const Ball& ball) {
    // Worked out before the player is moved, because the side to stand on depends on where they
    // are now.
    const double destination = standingPlace(ball);
    // From 0 to a ball at 400, the first leg ends at 200. The destination is 360, so the second
    // leg starts at 260 and covers the last 100, slowing down.
    setGroundX(destination - (ball.physicsX() - groundX()) / 2);
    travelTo(destination, Easing::QUAD_OUT, [this, &ball] { arriveAtBall(ball); });
}

void Player::arriveAtBall(const Ball& ball) {
    setGroundX(standingPlace(ball));
    showState(FRAME_RUNUP, /*loops=*/true);
}

void Player::travelTo(double x, Easing easing, std::function<void()> onArrival) {
    toBallTween = Tween()
                      .change(groundX(), x, HALF_TRAVEL_SECONDS, easing, [this](double value) { setGroundX(value); })
                      .call(std::move(onArrival))
                      .play();
}

double Player::standingPlace(const Ball& ball) const {
    // The player stops on the side they are already on, and does not cross the ball.
    return ball.physicsX() + (ball.physicsX() > groundX() ? -STANDING_DISTANCE : STANDING_DISTANCE);
}

void Player::update() {
    armFootsteps();
    flAnPlayer.render();
}

Player::State Player::state() const {
    return static_cast<State>(flAnPlayer.getCurrentFrame());
}

void Player::setGroundX(double x) {
    graphic->x = std::clamp(x, -maxX, maxX);
    // The height is looked up at the clamped x, so the feet stay on the ground at the limits too.
    graphic->y = physics.getGroundYGraphics(graphic->x);
}

void Player::showState(State frame, bool loops, int innerFrame, bool stopInner) {
    if (frame != FRAME_RUNUP) {
        // Listeners wait for a frame to come, so any left from the jog are cleared before another
        // state uses the same inner frames.
        listenForFootsteps(nullptr);
    }
    flAnPlayer.setLooping(loops ? FlAnPlayer::LOOPING_LOOP : FlAnPlayer::LOOPING_NONE, INNER);
    flAnPlayer.gotoAndStop(static_cast<int>(frame));

    // Below 1 means no particular frame: an inner animation that is already playing goes on
    // without a jump.
    if (innerFrame < 1) {
        if (!flAnPlayer.isPlaying(INNER)) {
            flAnPlayer.play(INNER);
        }
    } else if (stopInner) {
        flAnPlayer.gotoAndStop(innerFrame, INNER);
    } else {
        flAnPlayer.gotoAndPlay(innerFrame, INNER);
    }
    armFootsteps();
    flAnPlayer.render();
}

void Player::face(bool left) {
    graphic->scaleX = left ? -1 : 1;
}

void Player::listenForFootsteps(const FlAnPlayer::FrameListener& listener) {
    for (const int frame : FOOTFALL_FRAMES) {
        flAnPlayer.addFrameListener(listener, frame, INNER);
    }
}

void Player::armFootsteps() {
    // Frame listeners fire once, so a jog that goes on needs them set again and again.
    if (state() == FRAME_RUNUP) {
        listenForFootsteps([this](std::string_view /*path*/) { onJog(); });
    }
}

void Player::onJog() const {
    // Checked again at the moment of firing, in case the state has changed since the listener was
    // set.
    if (state() == FRAME_RUNUP) {
        const Footsteps& steps = footstepsFor(_power);
        const AudioID sound = steps.sounds[Random::below(static_cast<int>(steps.sounds.size()))];
        // A little random volume is added to each step. At power 0.6 the heavy sounds start from
        // 0.3.
        PMSfx::play(sound, steps.leastVolume + STEP_VOLUME_SPREAD * Random::next());
    }
}

} // namespace pm
