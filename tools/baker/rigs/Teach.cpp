/*
 * Builds the 96-frame clip "teach", which demonstrates one shot: a hand presses, pulls back and
 * lets go, and the ball flies off the opposite way. `addDrag` draws the dots, touch mark and arrow
 * frame by frame, while the hand, ball and captions follow keyed tracks. All of them take their
 * times from the same frame constants, and all but the captions their positions from `ANCHOR` and
 * `PULLED`, which is what keeps them in step.
 */
#include "platform/core/Angles.hpp"
#include "tools/baker/rigs/Rigs.hpp"

namespace pm::baker::rigs {
namespace {

// Frame 1 stays empty: the title screen rests on it.
constexpr int PRESS_FRAME = 20;
constexpr int PULLED_FRAME = 48;
constexpr int RELEASE_FRAME = 64;
constexpr int FRAMES = 96;

// Where the press lands, the arrow starts and the ball takes off. The pull ends 130 to the left of
// it and 130 below.
constexpr Point ANCHOR{50, -120};
constexpr Point PULLED{-80, 10};
constexpr double CAPTION_Y = 176;
constexpr double HAND_TURN = -18;

void addDrag(Timeline& teach, const Art& art) {
    constexpr int DOTS = 8;
    constexpr double POWER = 0.85;
    // These two frames, 24 and 48, are also those between which the hand's track in `teach` makes
    // the pull. Change them together, or the touch mark leaves the hand.
    const Track<double> pull{{PRESS_FRAME + 4, 0}, {PULLED_FRAME, 1}};
    const Point aim = ANCHOR - PULLED;
    // The arrow is drawn pointing right, so it is turned to the aim: (130, -130) gives -45
    // degrees, up and to the right. `atan2` answers in radians, but a place takes degrees.
    const Matrix arrow = Place{ANCHOR.x, ANCHOR.y, 1, std::atan2(aim.y, aim.x) / RADIANS_PER_DEGREE}.matrix();
    const Sheet sheet = art.sheet("hud");

    for (int frame = PRESS_FRAME; frame <= RELEASE_FRAME; ++frame) {
        const double share = pull.at(frame);
        // Dots have fixed spots at eighths of the full pull and appear as the finger passes them.
        // At half the pull dots 1 to 3 show, at the full pull 1 to 7, so none lies under the
        // finger.
        for (int dot = 1; dot < share * DOTS; ++dot) {
            const Point at = mix(ANCHOR, PULLED, static_cast<double>(dot) / DOTS);
            teach.show(frame, sheet.picture("dragDot"), Matrix::translation(at.x, at.y));
        }
        const Point finger = mix(ANCHOR, PULLED, share);
        teach.show(frame, sheet.picture("touch"), Matrix::translation(finger.x, finger.y));
        showArrow(teach, frame, art, share * POWER, arrow);
    }
}

// Pops up over 7 frames and shrinks over the last 4, so the two frames must be more than 11 apart.
Track<Place> caption(int from, int until) {
    return {{from + 0.0, {0, CAPTION_Y, 0}},
            {from + 7.0, {0, CAPTION_Y}, Ease::OVERSHOOT},
            {until - 4.0, {0, CAPTION_Y}},
            {until + 0.0, {0, CAPTION_Y, 0}, Ease::IN}};
}

} // namespace

Clip teach(const Art& art) {
    const Sheet sheet = art.sheet("hud");
    // Straight on from the pull, 1.45 times as far: (238.5, -308.5).
    const Point kicked = ANCHOR + (ANCHOR - PULLED) * 1.45;

    Timeline teach(FRAMES);
    addDrag(teach, art);
    teach.move(art.sheet("ball").picture("shot"), {{RELEASE_FRAME, {ANCHOR.x, ANCHOR.y, 0}},
                                                   {RELEASE_FRAME + 1, {ANCHOR.x, ANCHOR.y}},
                                                   {RELEASE_FRAME + 14, {kicked.x, kicked.y, 1, 360}, Ease::OUT},
                                                   {RELEASE_FRAME + 19, {kicked.x + 24, kicked.y, 0, 430}}});
    teach.move(sheet.picture("hand"),
               {{8, {ANCHOR.x + 50, ANCHOR.y + 70, 0, HAND_TURN}},
                {PRESS_FRAME - 4, {ANCHOR.x + 8, ANCHOR.y + 10, 1.1, HAND_TURN}, Ease::OUT},
                {PRESS_FRAME, {ANCHOR.x, ANCHOR.y, 0.92, HAND_TURN}, Ease::IN},
                {PRESS_FRAME + 4, {ANCHOR.x, ANCHOR.y, 0.92, HAND_TURN}},
                {PULLED_FRAME, {PULLED.x, PULLED.y, 0.92, HAND_TURN + 10}},
                {RELEASE_FRAME, {PULLED.x, PULLED.y, 0.92, HAND_TURN + 10}},
                {RELEASE_FRAME + 6, {PULLED.x - 4, PULLED.y + 16, 1.12, HAND_TURN - 6}, Ease::OUT},
                {FRAMES - 8, {PULLED.x - 4, PULLED.y + 20, 1.1, HAND_TURN - 6}},
                {FRAMES - 2, {PULLED.x + 20, PULLED.y + 70, 0, HAND_TURN}, Ease::IN}});
    teach.move(sheet.picture("dragBack"), caption(8, RELEASE_FRAME - 4));
    // Starts from nothing on frame 60, just as the first caption has shrunk to nothing.
    teach.move(sheet.picture("letGo"), caption(RELEASE_FRAME - 4, FRAMES));
    return teach.clip("teach");
}

} // namespace pm::baker::rigs
