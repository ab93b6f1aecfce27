/*
 * Checks the walk over a display tree: a clip is visited before its children, and a child that is
 * not a TimelineClip is passed over with everything below it. The walk must also cope with a
 * callback that empties the tree.
 */
#include "framework/utils/DisplayUtils.hpp"

#include "support/Authoring.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(DisplayUtils, WalksParentsFirstAndOnlyThroughTimelineClips) {
    const auto unreached = makeClip("unreached");
    const auto plain = std::make_shared<display::Container>();
    plain->addChild(unreached);
    const auto leaf = makeClip("leaf");
    const auto root = makeStill("root", {{makeStill("first", {{leaf}})}, {plain}, {makeClip("second")}});

    std::vector<std::string> names;
    DisplayUtils::applyToAllTimelineClipChildren(*root, [&](auto& clip) { names.push_back(clip.name()); });
    EXPECT_THAT(names, ElementsAre("root", "first", "leaf", "second"));

    DisplayUtils::stopAllTimelineClips(*root);
    EXPECT_FALSE(leaf->isPlaying());
    EXPECT_TRUE(unreached->isPlaying());
    DisplayUtils::playAllTimelineClips(*root);
    EXPECT_TRUE(leaf->isPlaying());
}

TEST(DisplayUtils, AWalkSurvivesTheRemovalOfTheChildrenItIsVisiting) {
    display::TimelineClip root;
    // Both clips are passed as temporaries, so no variable here keeps them alive once root lets
    // them go.
    root.addChild(makeClip("first"));
    root.addChild(makeClip("second"));

    int visits = 0;
    DisplayUtils::applyToAllTimelineClipChildren(root, [&](display::TimelineClip& clip) {
        ++visits;
        // Root has no parent, so the removal waits for the visit to first; second is then never
        // reached and visits ends at 2.
        if (clip.parent()) {
            DisplayUtils::removeChildren(root);
        }
    });
    EXPECT_EQ(visits, 2);
    EXPECT_TRUE(DisplayUtils::getChildrenVector(root).empty());
}

} // namespace
} // namespace pm
