/*
 * Launches a stage root in a test host, resizes the host and checks the scale, the viewport and
 * the black bars that result. Scale and viewport are static members of the stage, while the bars
 * are a child of the root. A new size is checked after the host has run its frames, so resize() is
 * followed by runFrames(). The viewport is centred on (0, 0) and measured in unscaled units;
 * viewportScaled holds the same area in pixels of the stage.
 */
#include "framework/resize/ResizableStage.hpp"

#include "support/TestHost.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

// Opens up the protected debug text and records the hooks, so that a test can check their order in
// relation to the resize signal.
class Root : public ResizableStage {
public:
    using ResizableStage::initDebugText;
    using ResizableStage::ResizableStage;

    std::vector<std::string> log;

protected:
    void onScreenSizeSet() override { log.emplace_back("size set"); }
    void onChangeFullscreen() override { log.emplace_back("full screen changed"); }
};

struct FitCase {
    int width;
    int height;
    double scale;
    double viewportWidth;
    double viewportHeight;
    bool hasBars;
};

void expectFits(test::TestHost& host, const Root& root, std::initializer_list<FitCase> cases) {
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        host.resize(c.width, c.height);
        host.runFrames();
        EXPECT_DOUBLE_EQ(Root::scale, c.scale);
        EXPECT_DOUBLE_EQ(Root::viewport.width, c.viewportWidth);
        EXPECT_DOUBLE_EQ(Root::viewport.top(), -c.viewportHeight / 2);
        EXPECT_DOUBLE_EQ(Root::viewportScaled.height, c.viewportHeight * c.scale);
        EXPECT_NEAR(Root::amountWider, c.viewportWidth - Root::minArea.width, 1e-9);
        EXPECT_NEAR(Root::amountTaller, c.viewportHeight - Root::minArea.height, 1e-9);
        EXPECT_EQ(Root::stageCentre, (Point{c.width / 2.0, c.height / 2.0}));
        // Bars are the only children that these roots can have, so any child means bars.
        EXPECT_EQ(!root.children().empty(), c.hasBars);
    }
}

// The scale is the smaller of width / 1280 and height / 720, so the minimum area always fits. At
// 960 x 432 it is 0.6, and the width 960 / 0.6 = 1600 is cut to the maximum of 1280, which leaves
// room for bars. At 640 x 512 the height 1024 is cut to 960 in the same way.
TEST(ResizableStage, FitsTheMinimumArea) {
    test::TestHost host;
    const Root& root = host.launch<Root>(1280, 720, 1280, 960, true, false, false);
    expectFits(host, root,
               {{960, 540, 0.75, 1280, 720, false},
                {960, 432, 0.6, 1280, 720, true},
                {768, 576, 0.6, 1280, 960, false},
                {640, 512, 0.5, 1280, 960, true},
                {640, 400, 0.5, 1280, 800, false},
                {800, 480, 0.625, 1280, 768, false}});
}

TEST(ResizableStage, WidensTheViewportUpToTheMaximumArea) {
    test::TestHost host;
    const Root& root = host.launch<Root>(1000, 600, 1200, 800, true, false, false);
    // Both sizes have the scale 300 / 600 = 0.5. The first shows 1100 units, within the maximum;
    // the second would show 1800 and is cut to 1200.
    expectFits(host, root, {{550, 300, 0.5, 1100, 600, false}, {900, 300, 0.5, 1200, 600, true}});
}

TEST(ResizableStage, CornersModeFitsTheMaximumArea) {
    test::TestHost host;
    const Root& root = host.launch<Root>(1000, 600, 1200, 800, true, true, false);
    expectFits(host, root,
               {{960, 540, 0.8, 1200, 675, false},
                {1000, 1000, 1, 1000, 800, true},
                {560, 400, 0.5, 1120, 800, false},
                {600, 400, 0.5, 1200, 800, false}});
}

TEST(ResizableStage, BarsAreOnTheDisplayOnlyWhileTheyAreAskedFor) {
    test::TestHost host;
    Root& root = host.launch<Root>(1280, 720, 1280, 720, false, false, false);
    // This size needs bars, as the width is cut to 1280, but they were not asked for at launch.
    host.resize(1000, 400);
    host.runFrames();
    EXPECT_DOUBLE_EQ(Root::viewport.width, 1280);
    EXPECT_TRUE(root.children().empty());

    // Another child shows that the bars go on top, and that taking them off leaves the rest alone.
    root.addChild(std::make_shared<display::Container>());
    root.setShowBlackBars(true);
    ASSERT_EQ(root.children().size(), 2U);
    const display::DisplayObjectPtr bars = root.children().back();
    EXPECT_TRUE(bars->visible());

    // Asked for while the stage needs none, they still come on top, and the next resize takes them off.
    host.resize(1280, 720);
    host.runFrames();
    EXPECT_EQ(root.children().size(), 1U);
    root.setShowBlackBars(true);
    EXPECT_EQ(root.children().back(), bars);

    root.setShowBlackBars(false);
    EXPECT_EQ(bars->parent(), nullptr);
    EXPECT_FALSE(bars->visible());
}

TEST(ResizableStage, EmptyStageGivesFiniteValues) {
    test::TestHost host;
    // The override is static, so it can be set before launch and already holds for the first size.
    // Dividing by the scale of 0 would give no usable size, so the viewport falls back to the
    // minimum area.
    Root::overrideStageArea = Rectangle{};
    host.launch<Root>(1280, 720, 1280, 960, true, false, false);
    EXPECT_EQ(Root::scale, 0);
    EXPECT_EQ(Root::viewport, Root::minArea);
}

// The first size sends the signal before onScreenSizeSet(), which runs just that once. A change of
// full screen calls its hook first and sends the signal afterwards. Asking for the state that
// already holds calls no such hook.
TEST(ResizableStage, HooksRunAroundTheResizeSignal) {
    test::TestHost host;
    Root& root = host.launch<Root>(1280, 720, 1280, 960, false, false, false);
    const Connection resized = Root::resize.add([&] { root.log.emplace_back("resize"); });
    EXPECT_FALSE(root.flag("isScreenSizeSet"));

    root.setFullscreen(false);
    host.runFrames();
    EXPECT_TRUE(root.flag("isScreenSizeSet"));

    root.setFullscreen(true);
    host.runFrames();
    EXPECT_TRUE(root.fullscreen());
    EXPECT_THAT(root.log, testing::ElementsAre("resize", "size set", "full screen changed", "resize"));
}

TEST(ResizableStage, DebugTextStaysOnTopOnceStarted) {
    test::TestHost host;
    Root& root = host.launch<Root>(1280, 720, 1280, 960, false, false, false);
    // Before the text is started there is nowhere to put a line, so it is dropped and not kept for
    // later.
    root.addDebugLine("lost");
    root.initDebugText();
    // Bars normally go on top of the other children, but here they have to stay below the debug
    // text.
    root.setShowBlackBars(true);
    root.addDebugLine("kept");

    const auto text = std::dynamic_pointer_cast<display::TextField>(root.children().back());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Started Debug Text\nkept\n");
}

} // namespace
} // namespace pm
