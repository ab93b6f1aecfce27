#pragma once

#include "tools/baker/Sheet.hpp"
#include "tools/baker/Timeline.hpp"

namespace pm::baker {

/// Where a sole is; y 0 is the ground. The knee finds its own place.
struct Foot {
    double x = 0;
    double y = 0;
    double toe = 0; ///< Degrees that the toe points down.
};

/// Degrees forward: of the upper arm from hanging along the body, and of the forearm from the upper arm.
struct Arm {
    double shoulder = 0;
    double elbow = 0;
};

enum class Mood { CALM, BLINKING, FIERCE, AGOG, JOYFUL };

/// The kicker at one moment, facing right. The near limbs are those on the viewer's side.
struct Pose {
    Point hip{0, -33};
    double lean = 0; ///< Degrees forward.
    double nod = 0;  ///< Degrees that the face turns down from level.
    Foot nearFoot{-8};
    Foot farFoot{8};
    Arm nearArm{-8, 20};
    Arm farArm{8, 20};
    double flutter = 0; ///< Degrees that the headband's tails rise.
    Point gaze{0.8, 0}; ///< The pupils' shift.
    Mood mood = Mood::CALM;
    bool looksBack = false;

    /// The same stride on the other leg.
    [[nodiscard]] Pose opposite() const;
};

/// The mood and the side that the head faces stay those of `from`.
[[nodiscard]] Pose mix(const Pose& from, const Pose& to, double share);

/// Adds the kicker's jointed pictures to every frame of a timeline.
void addPuppet(Timeline& timeline, const Sheet& sheet, const Track<Pose>& poses);

/// Adds them to one frame.
void showPuppet(Timeline& timeline, int frame, const Sheet& sheet, const Pose& pose);

} // namespace pm::baker
