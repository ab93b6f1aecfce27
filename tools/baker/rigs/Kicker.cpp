/*
 * Builds the kicker as a clip of six frames, each holding the animation of one movement. Most
 * movements are a few key poses that a track blends and `addPuppet` draws on every frame; `watch`
 * and `travel` work out a pose for each frame and pass it to `showPuppet`. Props added before the
 * puppet lie behind him, and those added after it lie in front.
 */
#include "tools/baker/Puppet.hpp"
#include "tools/baker/rigs/Rigs.hpp"

namespace pm::baker::rigs {
namespace {

using enum Mood;

// A pose reads: hip, lean, nod, near foot, far foot, near arm, far arm, flutter, gaze, mood.

constexpr Point AHEAD{0.8, 0};
// Y grows downwards, so these pupils are lowered.
constexpr Point AT_BALL{0.8, 1};

/// Fists up, willing the ball on.
constexpr Pose EAGER{{0, -32}, 0, 0, {-8}, {7}, {-50, 100}, {40, 95}, 0, AHEAD, AGOG};

/// On the spot; the game plays a footfall on frames 2 and 7.
Timeline jog(const Sheet& sheet) {
    const Pose landing{{0, -31.5}, 8, 2, {2}, {-7, -11, 50}, {-25, 80}, {25, 80}, 25, AT_BALL};
    const Pose sunk{{0, -29.5}, 10, 6, {0}, {2, -10, 35}, {5, 90}, {0, 90}, 5, AT_BALL};
    const Pose aloft{{1, -37}, 6, 0, {-9, -7, 55}, {11, -15, 10}, {40, 65}, {-75, 50}, -25, AT_BALL};
    Timeline timeline(10);
    // Half a stride is written out and `opposite` supplies the other half. The keys at 0 and 10
    // are equal, so frame 10 runs on into frame 1, which is already a quarter of the way down to
    // the landing.
    addPuppet(timeline, sheet,
              {{0, aloft.opposite()},
               {2, landing, Ease::IN},
               {3, sunk},
               {5, aloft, Ease::OUT},
               {7, landing.opposite(), Ease::IN},
               {8, sunk.opposite()},
               {10, aloft.opposite(), Ease::OUT}});
    return timeline;
}

/// The origin is the ball's x. The boot meets the ball on frame 5, and he ends on the origin, ready to watch.
Timeline swing(const Sheet& sheet) {
    const Pose leap{{-58, -37}, 12, 8, {-76, -9, 60}, {-42, -10, -15}, {45, 60}, {-50, 40}, 0, AT_BALL, FIERCE};
    const Pose windUp{{-42, -31}, 14, 14, {-66, -27, 120}, {-30}, {-50, 70}, {135, 25}, 20, AT_BALL, FIERCE};
    const Pose strike{{-35, -31}, -6, 14, {-17, -13, -10}, {-32}, {-65, 25}, {105, 45}, 10, AT_BALL, FIERCE};
    const Pose through{{-26, -42}, -24, -12, {3, -56, -80}, {-27, -8, 50}, {-75, 20}, {85, 30}, -30, AHEAD, FIERCE};
    const Pose falling{{-13, -41}, -12, -14, {10, -27, -30}, {-14, -7, 30}, {-70, 40}, {85, 40}, 25, AHEAD, AGOG};
    const Pose landed{{-3, -28}, 12, -6, {-8}, {7}, {-35, 70}, {50, 60}, 35, AHEAD, AGOG};

    Timeline timeline(20);
    // With scale 0 at frames 4 and 10, the swoosh is seen only on frames 5 to 9, from the moment
    // of the kick.
    timeline.move(sheet.picture("swoosh"),
                  {{4, {-36, -34, 0}}, {5, {-38, -32, 0.9}}, {9, {-26, -40, 0.9, -50}}, {10, {-22, -42, 0, -70}}});
    // `Ease::IN` makes the leg fastest as it reaches the ball. The closing pose is the one that
    // `watch` starts from.
    addPuppet(timeline, sheet,
              {{1, leap},
               {3, windUp, Ease::OUT},
               {5, strike, Ease::IN},
               {10, through},
               {13, falling, Ease::IN},
               {16, landed, Ease::LINEAR},
               {20, EAGER}});
    return timeline;
}

/// One frame for each direction of the ball, clockwise from straight up.
Timeline watch(const Sheet& sheet) {
    constexpr int DIRECTIONS = 29;
    Timeline timeline(DIRECTIONS);
    for (int frame = 1; frame <= DIRECTIONS; ++frame) {
        // Each frame stands for the middle of its sector: frame 1 is about 6 degrees, and frame 15
        // is exactly 180, which still counts as looking ahead.
        const double direction = 360 * (frame - 0.5) / DIRECTIONS;
        Pose pose = EAGER;
        pose.looksBack = direction > 180;
        // Straight up gives -90, level on either side 0, and straight down 90.
        const double dip = 90 - std::abs(direction - 180); // degrees below level, on either side
        pose.nod = dip * 0.42;
        pose.lean = dip * (pose.looksBack ? -0.08 : 0.1);
        // The eyes cover what the nod leaves over: for a dip of 90 the head turns 37.8 degrees and
        // the gaze the other 52.2.
        const Point look = bearing(90 + dip - pose.nod, 1);
        pose.gaze = {look.x * 1.2, look.y * 2};
        showPuppet(timeline, frame, sheet, pose);
    }
    return timeline;
}

/// A puff of smoke that swells at one point and dies away at another.
Track<Place> puff(Point from, Point to, double size) {
    // Most of the drift happens while the puff swells: from x -39 to -66 it is at -55.2 when
    // largest.
    const Point middle = mix(from, to, 0.6);
    return {{0, {from.x, from.y, 0}}, {3, {middle.x, middle.y, size}, Ease::OUT}, {8, {to.x, to.y, 0}, Ease::IN}};
}

/// The cart springs up under him, putters for the 0.8 seconds of the journey, and is gone as he hops off.
Timeline travel(const Sheet& sheet) {
    constexpr int FRAMES = 26;
    const Track<double> size{{0, 0.3}, {4, 1, Ease::OVERSHOOT}, {21, 1}, {25, 0, Ease::IN}};
    const Track<double> pitch{{1, 0}, {7, -7}, {13, 0}, {19, 4}, {23, 0}};
    const Pose hop{{-6, -44}, 0, 0, {2, -18, 20}, {10, -18, 20}, {40, 40}, {70, 30}, 30};
    const Pose seated{{-12, -34}, -4, -6, {6, -16}, {10, -17}, {72, 10}, {48, 35}, 10, AHEAD, JOYFUL};
    const Pose braking{{-10, -34}, 12, 6, {6, -16}, {10, -17}, {60, 55}, {35, 70}, 40};
    // The cart has shrunk to nothing by frame 25, and he reaches the default standing pose on
    // frame 26. Two equal seated keys hold him still in between.
    const Track<Pose> poses{{1, hop}, {4, seated}, {14, seated}, {20, braking}, {23, hop}, {FRAMES, {}, Ease::IN}};

    Timeline timeline(FRAMES);
    // A puff lasts 8 frames and a new one starts every 4, so two overlap.
    for (const int start : {2, 6, 10, 14}) {
        timeline.move(sheet.picture("puff"), puff({-39, -24}, {-66, -36}, 1.1), start);
    }
    for (int frame = 1; frame <= FRAMES; ++frame) {
        // Two frames up by one unit, then two frames level.
        const double judder = frame % 4 < 2 ? -1 : 0;
        const Matrix ground = Place{.scale = size.at(frame)}.matrix();
        const Matrix cart = Place{0, judder, 1, pitch.at(frame)}.within(ground);
        Pose pose = poses.at(frame);
        // The hip must follow the cart or he would slide on the seat. A pitch of -7 lowers it by
        // 1.4, about what that turn does to a point 12 units behind the pivot.
        pose.hip.y += judder - pitch.at(frame) * 0.2;
        pose.flutter += 14 * judder;

        timeline.show(frame, sheet.picture("pennant"), Place{-31, -24, 1, pitch.at(frame) + judder * 3}.within(cart));
        timeline.show(frame, sheet.picture("cart"), cart);
        showPuppet(timeline, frame, sheet, pose);
        // Wheels are placed on the ground and not within the cart, so they neither shake nor tilt
        // with it. The second is 0.8 times the size and turns faster to match.
        timeline.show(frame, sheet.picture("wheel"), Place{-19, -10.5, 1, frame * 38.0}.within(ground));
        timeline.show(frame, sheet.picture("wheel"), Place{27, -8.5, 0.8, frame * 47.0}.within(ground));
    }
    return timeline;
}

Timeline celebrate(const Sheet& sheet) {
    const Pose crouch{{-2, -24}, 18, 8, {-7}, {7}, {-40, 70}, {-20, 80}, 35, AHEAD, JOYFUL};
    const Pose spring{{0, -42}, -2, -12, {-6, -7, 50}, {5, -7, 50}, {-100, -25}, {110, 25}, -35, AHEAD, JOYFUL};
    const Pose star{{0, -64}, -6, -16, {-20, -42, 70}, {22, -40, -20}, {-105, -35}, {112, 28}, 0, AHEAD, JOYFUL};
    const Pose touchdown{{0, -33}, 4, -4, {-7}, {7}, {-80, -50}, {95, 45}, 50, AHEAD, JOYFUL};

    Timeline timeline(20);
    // Each spark starts lower and nearer the middle, flies out until frame 11, then fades by
    // shrinking.
    for (const Point at : {Point{-38, -104}, {40, -112}, {-16, -132}}) {
        timeline.move(sheet.picture("spark"), {{5, {at.x / 2, at.y + 30, 0}},
                                               {11, {at.x, at.y, 1, 90}, Ease::OUT},
                                               {17, {at.x * 1.2, at.y, 0, 180}, Ease::IN}});
    }
    // The crouch returns at 21, one past the last frame, so a repeat starts without a double
    // frame.
    addPuppet(timeline, sheet,
              {{1, crouch},
               {5, spring, Ease::IN},
               {11, star, Ease::OUT},
               {17, touchdown, Ease::IN},
               {21, crouch, Ease::OUT}});
    return timeline;
}

} // namespace

Timeline idleKicker(const Sheet& sheet) {
    const Pose out{{0, -32.6}, 0, 3, {-8}, {9}, {-44, 80}, {34, -62}, -12, AT_BALL};
    const Pose in{{0, -33.4}, -3, -4, {-8}, {9}, {-52, 88}, {42, -70}, 8};
    Pose blink = out;
    blink.mood = BLINKING;

    Timeline timeline(60);
    // A mix keeps the mood of the key it leaves, so the eyes stay open on the way to 55 and are
    // shut on frames 55 to 58. Apart from the mood `blink` equals `out`, so the body is still
    // meanwhile.
    addPuppet(timeline, sheet, {{1, out}, {28, in}, {55, blink}, {59, out}});
    return timeline;
}

Clip kicker(const Art& art) {
    const Sheet sheet = art.sheet("kicker");
    std::vector<Part> states;
    // The order here fixes which frame of the clip shows which movement, from `idleKicker` on 1 to
    // `celebrate` on 6.
    for (const auto movement : {idleKicker, jog, swing, watch, travel, celebrate}) {
        states.push_back(movement(sheet).clip("inner"));
    }
    return alternatives(states);
}

} // namespace pm::baker::rigs
