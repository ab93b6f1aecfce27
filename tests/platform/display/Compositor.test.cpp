/*
 * Checks that the Compositor limits its picture to the area with content, reports an update when
 * something visible changed, and allocates nothing when there is nothing to do. The cases build
 * scenes in a stage and an overlay, call update, and judge by its result and by the picture it
 * leaves.
 */
#include "platform/display/Compositor.hpp"

#include "support/AllocationCounter.hpp"
#include "support/Authoring.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

using namespace display;
using namespace test;

class CompositorTest : public testing::Test {
protected:
    // The overlay comes second and is drawn on top.
    bool update(int side = 100) { return _compositor.update({&_stage, &_overlay}, side, side); }

    [[nodiscard]] Premultiplied pixel(int x, int y) const {
        const Layer& picture = _compositor.picture();
        // The picture has its own origin in the window, so window coordinates are shifted before
        // indexing.
        return picture.pixels.at((y - picture.y) * picture.width + x - picture.x);
    }

    Container _stage;
    Container _overlay;
    Compositor _compositor;
};

TEST_F(CompositorTest, DrawsOnlyThePartOfTheWindowThatHasContent) {
    _stage.addChild(makeBox("wide", {50, 20, 1e6, 10}, 0x80FF0000));
    _overlay.addChild(makeBox("top", {60, 20, 5, 5}, BLUE));

    EXPECT_TRUE(update());
    // The visible content is 50 by 10; the bound leaves room for a small margin but not for the
    // window's 100 by 100.
    EXPECT_LT(_compositor.picture().pixels.size(), 60U * 15U);
    // Premultiplied: red 0xFF at alpha 0x80 is stored as 0x80.
    EXPECT_EQ(pixel(99, 29), 0x80800000);
    EXPECT_EQ(pixel(60, 20), BLUE);
}

TEST_F(CompositorTest, NoticesEveryKindOfChangeAndNothingElse) {
    const auto box = makeBox("box");
    const auto clip = makeSlider("clip", 2, box);
    _stage.addChild(clip);
    update();

    // The order matters: after hide the overlay's box alone still shows, so removing it empties
    // the picture.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"frame", [&] { _stage.advanceFrame(); }},
        {"move",
         [&] {
             box->setPosition({9, 9});
         }},
        {"fade", [&] { box->setAlpha(0.5); }},
        {"filter", [&] { box->setFilters({BlurFilter{}}); }},
        {"outline",
         [&] {
             box->graphics()->drawRoundRect({0, 0, 30, 30}, 0);
         }},
        {"overlay", [&] { _overlay.addChild(makeBox("top")); }},
        {"hide", [&] { clip->setVisible(false); }},
        {"last removal", [&] { _overlay.removeChild(*_overlay.children().front()); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(update()) << name;
        EXPECT_FALSE(update()) << name;
    }
    EXPECT_TRUE(_compositor.picture().isEmpty());

    clip->setVisible(true);
    EXPECT_TRUE(update());
    // Same scene, other window size.
    EXPECT_TRUE(update(50));
}

TEST_F(CompositorTest, CostsNoAllocationWhileNothingShowsOrNothingChanges) {
    const auto empty = makeClip("empty");
    _stage.addChild(empty);
    const AllocationCounter whileEmpty;
    empty->setPosition({1, 1});
    // Kept for later, so the check itself does not fall within the count.
    const bool changedWhileEmpty = update();
    EXPECT_EQ(whileEmpty.count(), 0U);
    EXPECT_FALSE(changedWhileEmpty);

    _stage.addChild(makeBox("box"));
    update();
    const AllocationCounter whileStill;
    _stage.advanceFrame();
    update();
    EXPECT_EQ(whileStill.count(), 0U);
}

} // namespace
} // namespace pm
