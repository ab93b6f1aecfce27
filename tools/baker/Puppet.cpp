/*
 * Draws a jointed figure from a pose, one timeline frame at a time. The torso's matrix comes
 * first, from the hip and the lean, and gives the joints of the other parts. Arms are set by their
 * angles, while legs are solved backwards from where the feet stand. The parts are added from far
 * to near, so the order of the calls matters. Between two keys a pose is mixed field by field.
 */
#include "tools/baker/Puppet.hpp"

#include "platform/core/Angles.hpp"

namespace pm::baker {
namespace {

constexpr double LEG_BONE = 14.5;
constexpr double ARM_BONE = 11.5;
constexpr double ANKLE_HEIGHT = 4.5;

// Joints, from the hip.
constexpr Point NECK{1, -25};
constexpr Point NEAR_SHOULDER{-6.5, -20};
constexpr Point FAR_SHOULDER{7, -20};
constexpr Point NEAR_HIP{-3, 0};
constexpr Point FAR_HIP{3.5, 0};

constexpr Point HEAD_FROM_NECK{0.5, -13};
constexpr Point KNOT_FROM_HEAD{-16.5, -5};

Foot mix(const Foot& from, const Foot& to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share), std::lerp(from.toe, to.toe, share)};
}

Arm mix(const Arm& from, const Arm& to, double share) {
    return {std::lerp(from.shoulder, to.shoulder, share), std::lerp(from.elbow, to.elbow, share)};
}

/// A bone that hangs from a joint, swung forward by some degrees.
Place bone(Point joint, double swing) {
    // Place turns clockwise, which would carry a hanging bone to the left. The minus makes a
    // positive swing go right, the way the figure faces.
    return {joint.x, joint.y, 1, -swing};
}

/// Puts the pictures of one pose on one frame.
class Assembly {
public:
    Assembly(Timeline& timeline, int frame, const Sheet& sheet) : _timeline(timeline), _frame(frame), _sheet(sheet) {}

    void add(const std::string& id, const Matrix& matrix) { _timeline.show(_frame, _sheet.picture(id), matrix); }

    void addArm(const std::string& side, const Matrix& torso, Point shoulder, const Arm& arm) {
        const Matrix upper = bone(shoulder, arm.shoulder).within(torso);
        add(side + "Arm", upper);
        // Lying within the upper arm, the hand adds the elbow's angle to those of the shoulder and
        // the torso.
        add(side + "Hand", bone({0, ARM_BONE}, arm.elbow).within(upper));
    }

    /// Bends the knee forward so that the ankle meets the foot, or comes as near as the leg reaches.
    void addLeg(const std::string& side, Point hip, const Foot& foot) {
        // The foot is given in the timeline's own coordinates, so it stays planted when the body
        // leans.
        const Point reach = Point{foot.x, foot.y - ANKLE_HEIGHT} - hip;
        // With x before y, the angle is measured from straight down and grows forwards.
        const double swing = std::atan2(reach.x, reach.y) / RADIANS_PER_DEGREE;
        // The two bones are equally long, so half the distance over one bone is the cosine of the
        // bend. At a distance of 14.5 the bend is 60 degrees: the thigh swings 60 forward and the
        // shin 120 back from it. Beyond 29 the ratio is held at 1, which gives a straight leg
        // instead of no number.
        const double bend =
            std::acos(std::min(1.0, std::hypot(reach.x, reach.y) / (2 * LEG_BONE))) / RADIANS_PER_DEGREE;
        const Matrix thigh = bone(hip, swing + bend).matrix();
        const Matrix shin = bone({0, LEG_BONE}, -2 * bend).within(thigh);
        add(side + "Shin", shin);
        // Only the ankle's position comes from the shin. The boot keeps its own angle however the
        // leg bends, and stays on the leg when the foot is out of reach.
        add(side + "Boot", bone(shin.apply({0, LEG_BONE}), -foot.toe).matrix());
        add(side + "Thigh", thigh);
    }

    void addHead(Point neck, const Pose& pose) {
        // The mirror lies outside the nod, so the nod, the gaze and the tails all flip with the
        // head. Only the neck's position is passed in, so the torso's lean does not tilt the head.
        const Matrix facing = Place{.x = neck.x, .y = neck.y, .width = pose.looksBack ? -1.0 : 1.0}.matrix();
        const Matrix head = Place{HEAD_FROM_NECK.x, HEAD_FROM_NECK.y}.within(Place{.turn = pose.nod}.within(facing));
        add("tails", bone(KNOT_FROM_HEAD, -pose.flutter).within(head));
        add("head", head);
        // Shut eyes get no pupils.
        if (pose.mood == Mood::BLINKING || pose.mood == Mood::JOYFUL) {
            add("eyesShut", head);
        } else {
            add("eyes", head);
            add("pupils", Place{pose.gaze.x, pose.gaze.y}.within(head));
        }
        add(mouth(pose.mood), head);
    }

private:
    static const char* mouth(Mood mood) {
        switch (mood) {
        case Mood::FIERCE:
            return "grit";
        case Mood::AGOG:
            return "gape";
        case Mood::JOYFUL:
            return "cheer";
        // The other moods, blinking among them, smile.
        default:
            return "smile";
        }
    }

    // Both references are borrowed, so an Assembly must not outlive the call that makes it.
    Timeline& _timeline;
    int _frame;
    const Sheet& _sheet;
};

} // namespace

Pose Pose::opposite() const {
    // Only the limbs change sides. The hip, lean, head and mood stay as they are.
    Pose other = *this;
    std::swap(other.nearFoot, other.farFoot);
    std::swap(other.nearArm, other.farArm);
    return other;
}

// The mood and the way the head looks have no halfway value, so they are taken from the earlier
// pose.
Pose mix(const Pose& from, const Pose& to, double share) {
    return {mix(from.hip, to.hip, share),
            mix(from.lean, to.lean, share),
            mix(from.nod, to.nod, share),
            mix(from.nearFoot, to.nearFoot, share),
            mix(from.farFoot, to.farFoot, share),
            mix(from.nearArm, to.nearArm, share),
            mix(from.farArm, to.farArm, share),
            mix(from.flutter, to.flutter, share),
            mix(from.gaze, to.gaze, share),
            from.mood,
            from.looksBack};
}

void addPuppet(Timeline& timeline, const Sheet& sheet, const Track<Pose>& poses) {
    // Frames count from 1, and the last one is included.
    for (int frame = 1; frame <= timeline.frames(); ++frame) {
        showPuppet(timeline, frame, sheet, poses.at(frame));
    }
}

void showPuppet(Timeline& timeline, int frame, const Sheet& sheet, const Pose& pose) {
    // The torso turns about the hip, which is why the joints above are measured from there.
    const Matrix torso = Place{pose.hip.x, pose.hip.y, 1, pose.lean}.matrix();
    Assembly body(timeline, frame, sheet);
    body.addArm("far", torso, FAR_SHOULDER, pose.farArm);
    body.addLeg("far", torso.apply(FAR_HIP), pose.farFoot);
    body.addLeg("near", torso.apply(NEAR_HIP), pose.nearFoot);
    body.add("torso", torso);
    body.addHead(torso.apply(NECK), pose);
    body.addArm("near", torso, NEAR_SHOULDER, pose.nearArm);
}

} // namespace pm::baker
