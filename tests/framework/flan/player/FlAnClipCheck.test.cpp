/*
 * Tests that FlAnClipCheck::prepare lets a playable animation through, fills in a table size that
 * is missing, and throws FormatError for an animation that could not be played. The tests start
 * from a small clip that passes, or from a tower of nested timelines, and change it through
 * layerOf or directly. Accepted numbers lie exactly on a limit and several refused ones just past
 * it, so the two lists together pin the limits down. Cases in the lists get a clip of their own,
 * because both the edits and prepare write into it.
 */
#include "framework/flan/player/FlAnClipCheck.hpp"

#include "platform/core/FormatError.hpp"
#include "support/ClipBuilder.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>

namespace pm {
namespace {

using test::ClipBuilder;

/// Timeline 0 is "arm.hand", 1 is "arm" and 2 the root.
FlAnClip soundClip() {
    // The hand has two frames and a label on its second; the arm and the root have one frame each.
    // The indices used with layerOf depend on this shape.
    ClipBuilder build;
    const FlAnLayer hand = build.flipBook("arm.hand", 2, {{"open", 2}});
    return *build.clip({{build.timeline("arm", {{hand, build.image("arm.instance1")}})}});
}

// Frames count from 1, with entry 0 of the vector as a placeholder, but layers count from 0. So
// (clip, 1, 1, 1) is the arm's own image, the second layer of its single frame, and (clip, 0, 2)
// is the picture on the hand's second frame. Nothing is range-checked, so the caller must name a
// layer that exists.
FlAnLayer& layerOf(FlAnClip& clip, int timeline, int frame = 1, int layer = 0) {
    return clip.timelineLibrary[timeline].frames[frame].layers[layer];
}

/// Timelines within timelines, each with `frames` frames that all show the next one `copies` times.
FlAnClip tower(int depth, int frames, int copies, bool copiesHaveOwnPaths = false) {
    ClipBuilder build;
    FlAnLayer inner = build.image("leaf");
    for (int level = 0; level < depth; ++level) {
        ClipBuilder::Layers layers(copies, inner);
        // The first copy keeps the path of the timeline it shows. The others take path IDs from
        // images that are built for nothing else, so that the same timeline is met under different
        // paths.
        for (int copy = 1; copiesHaveOwnPaths && copy < copies; ++copy) {
            layers[copy].pathID = build.image(std::to_string(level) + "/" + std::to_string(copy)).pathID;
        }
        // The tower grows from the leaf outwards. The root that clip() adds comes on top, so a
        // depth of 20 nests 21 timelines.
        inner = build.timeline(std::to_string(level), std::vector(frames, layers));
    }
    return *build.clip({{inner}});
}

TEST(FlAnClipCheck, FillsInMaxNonRefOnlyWhenUnset) {
    FlAnClip clip = soundClip();
    FlAnClipCheck::prepare(clip, "arm.amf");
    EXPECT_EQ(clip.maxNonRef, 2) << "that of the referencable arm";

    // 7 is more than this clip needs, yet it must not be brought back to 2.
    clip.maxNonRef = 7;
    FlAnClipCheck::prepare(clip, "arm.amf");
    EXPECT_EQ(clip.maxNonRef, 7);
}

TEST(FlAnClipCheck, LongNestedTimelinesAreNoFanOut) {
    // A frame shows just one inner timeline, so one layer per level is on show at a time.
    // Multiplying the frames of 20 levels instead would give 100^20 and refuse a harmless clip.
    FlAnClip clip = tower(20, 100, 1);
    EXPECT_NO_THROW(FlAnClipCheck::prepare(clip, "tower.amf"));
}

TEST(FlAnClipCheck, TakesNumbersUpToTheirBoundsEitherWay) {
    constexpr double FACTOR = FlAnClipCheck::MAX_FACTOR;
    constexpr double POSITION = FlAnClipCheck::MAX_POSITION;
    const std::vector<std::function<void(FlAnClip&)>> cases = {
        [](FlAnClip& clip) { layerOf(clip, 2).matrix = {FACTOR, 0, 0, -FACTOR, 0, 0}; },
        [](FlAnClip& clip) { layerOf(clip, 0).matrix = {0, -FACTOR, FACTOR, 0, POSITION, -POSITION}; },
        [](FlAnClip& clip) {
            // The limit holds for the combined placement: half of -POSITION, moved by another
            // -POSITION / 2, lands exactly on -POSITION.
            layerOf(clip, 2).matrix = {0.5, 0, 0, 0.5, -POSITION / 2, 0}, layerOf(clip, 1).matrix.tx = -POSITION;
        },
        [](FlAnClip& clip) {
            layerOf(clip, 0).pivotX = -POSITION;
            layerOf(clip, 0).pivotY = POSITION;
        },
        [](FlAnClip& clip) {
            // The pivot is subtracted from the translation, so x comes to POSITION - POSITION = 0.
            // Adding it would give twice the limit and a refusal.
            layerOf(clip, 1, 1, 1).matrix = Matrix::translation(POSITION, POSITION);
            layerOf(clip, 1, 1, 1).pivotX = POSITION;
            layerOf(clip, 1, 1, 1).alpha = FACTOR;
        },
        [](FlAnClip& clip) { clip.originalTransform = {FACTOR, -FACTOR, -FACTOR, FACTOR, POSITION, -POSITION}; },
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        FlAnClip clip = soundClip();
        cases[index](clip);
        EXPECT_NO_THROW(FlAnClipCheck::prepare(clip, "arm.amf")) << "case " << index;
    }
}

TEST(FlAnClipCheck, RefusesWhatCouldNotBePlayed) {
    constexpr int HUGE_ID = std::numeric_limits<int>::max();
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    constexpr double HUGE_NUMBER = 1e308;
    // The nearest double above the limit, which leaves no room for a tolerance in the comparison.
    const double pastFactor = std::nextafter(FlAnClipCheck::MAX_FACTOR, INFINITE);
    const double pastPosition = std::nextafter(FlAnClipCheck::MAX_POSITION, INFINITE);
    // Cycles are tried through library indices and through path IDs, since a layer can show a
    // harmless timeline and still carry the path of one that contains it. tower(28, 1, 2) is small
    // as data but doubles at each level, which unfolds to 2^28 = 268,435,456 leaves.
    const std::vector<std::pair<std::string, std::function<void(FlAnClip&)>>> cases = {
        {"no referencable timeline", [](FlAnClip& clip) { clip = {}; }},
        {"not in the library", [](FlAnClip& clip) { clip.root.libraryID = 3; }},
        {"not in the library", [](FlAnClip& clip) { layerOf(clip, 1).libraryID = -1; }},
        {"no known type", [](FlAnClip& clip) { layerOf(clip, 0).type = {}; }},
        {"outside its table", [](FlAnClip& clip) { layerOf(clip, 0).pathID = 4; }},
        {"outside its table", [](FlAnClip& clip) { layerOf(clip, 1, 1, 1).pathID = -1; }},
        {"outside its table", [](FlAnClip& clip) { layerOf(clip, 1, 1, 1).pathID = (clip.maxNonRef = 5) + 1; }},
        {"absurd size", [](FlAnClip& clip) { clip.maxNonRef = HUGE_ID; }},
        {"absurd size", [](FlAnClip& clip) { clip.maxNonRef = -2; }},
        {"absurd size", [](FlAnClip& clip) { layerOf(clip, 1, 1, 1).pathID = HUGE_ID; }},
        {"no frames",
         [](FlAnClip& clip) {
             // The one entry is the placeholder at index 0, so the vector is not empty although
             // the timeline has no frame to show.
             clip.timelineLibrary[0] = {std::vector<FlAnFrame>(1), 0, {}, 0};
         }},
        {"frame count", [](FlAnClip& clip) { clip.timelineLibrary[0].framesNum = 3; }},
        {"layer count", [](FlAnClip& clip) { clip.timelineLibrary[0].frames[1].layersNum = 2; }},
        {"label's frame", [](FlAnClip& clip) { clip.timelineLibrary[0].frameLabels["open"] = HUGE_ID; }},
        {"contains itself", [](FlAnClip& clip) { layerOf(clip, 1).libraryID = 1; }},
        {"contains itself", [](FlAnClip& clip) { layerOf(clip, 0, 2) = layerOf(clip, 2); }},
        {"one that contains it", [](FlAnClip& clip) { layerOf(clip, 0, 2).pathID = clip.root.pathID; }},
        {"one that contains it", [](FlAnClip& clip) { layerOf(clip, 1).pathID = layerOf(clip, 2).pathID; }},
        {"too deeply", [](FlAnClip& clip) { clip = tower(FlAnClipCheck::MAX_DEPTH, 1, 1); }},
        {"too many layers", [](FlAnClip& clip) { clip = tower(28, 1, 2); }},
        {"too many timelines", [](FlAnClip& clip) { clip = tower(28, 1, 2, true); }},
        {"matrix is not finite", [](FlAnClip& clip) { layerOf(clip, 0).matrix.a = NOT_A_NUMBER; }},
        {"matrix is not finite", [](FlAnClip& clip) { layerOf(clip, 1, 1, 1).matrix.d = -INFINITE; }},
        {"matrix is not finite", [](FlAnClip& clip) { layerOf(clip, 2).matrix.ty = NOT_A_NUMBER; }},
        {"too large for any picture", [](FlAnClip& clip) { layerOf(clip, 1).matrix.b = HUGE_NUMBER; }},
        {"too large for any picture", [&](FlAnClip& clip) { layerOf(clip, 1).matrix.c = -pastFactor; }},
        {"too large for any picture", [&](FlAnClip& clip) { layerOf(clip, 0, 2).matrix.tx = pastPosition; }},
        {"too large for any picture", [](FlAnClip& clip) { clip.root.matrix.d = HUGE_NUMBER; }},
        {"pivot is not finite", [](FlAnClip& clip) { layerOf(clip, 0).pivotX = INFINITE; }},
        {"too far off", [&](FlAnClip& clip) { layerOf(clip, 1, 1, 1).pivotY = -pastPosition; }},
        {"opacity is not finite", [](FlAnClip& clip) { layerOf(clip, 0).alpha = NOT_A_NUMBER; }},
        {"opacity is not finite, or too large", [](FlAnClip& clip) { layerOf(clip, 0).alpha = HUGE_NUMBER; }},
        {"original transform is not finite", [](FlAnClip& clip) { clip.originalTransform.tx = NOT_A_NUMBER; }},
        {"original transform is not finite", [](FlAnClip& clip) { clip.originalTransform.a = HUGE_NUMBER; }},
        {"make it too large",
         [](FlAnClip& clip) {
             // Both factors are within bounds alone; only their product, twice MAX_FACTOR, is too
             // large.
             layerOf(clip, 2).matrix.a = FlAnClipCheck::MAX_FACTOR;
             layerOf(clip, 0).matrix.a = 2;
         }},
        {"place it too far off",
         [](FlAnClip& clip) {
             // Again each offset is allowed by itself, and the sum is 1 past the limit.
             layerOf(clip, 2).matrix.ty = FlAnClipCheck::MAX_POSITION;
             layerOf(clip, 1, 1, 1).matrix.ty = 1;
         }},
        {"place it too far off",
         [](FlAnClip& clip) {
             // With the pivot subtracted, x is -1 - MAX_POSITION, just beyond the limit on the
             // negative side.
             layerOf(clip, 0, 2).pivotX = FlAnClipCheck::MAX_POSITION;
             layerOf(clip, 0, 2).matrix.tx = -1;
         }},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        FlAnClip clip = soundClip();
        cases[index].second(clip);
        // The message must name the file before it gives the reason. The reasons are used as
        // regular expressions, so a new one must escape special characters.
        EXPECT_THAT([&] { FlAnClipCheck::prepare(clip, "arm.amf"); },
                    testing::ThrowsMessage<FormatError>(testing::ContainsRegex("arm.amf.*" + cases[index].first)))
            << "case " << index;
    }
}

} // namespace
} // namespace pm
