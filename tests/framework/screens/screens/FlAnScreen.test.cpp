/*
 * Shows an animated menu screen through each renderer and judges it by screenshot pixels, clicks,
 * the cursor and frame numbers. writeMenu puts an atlas page, its description and an animation
 * into a temporary folder, show pushes a screen and gives it time to load, and the tests then move
 * or press the pointer. The button's three pictures are plain colours, so a single pixel tells
 * which state is drawn.
 */
#include "framework/screens/screens/FlAnScreen.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/assets/sources/FileAssetSource.hpp"
#include "framework/base/GpuGameBase.hpp"
#include "framework/control/MouseControlManager.hpp"
#include "framework/flan/export/FlAnFormatter.hpp"
#include "platform/bitmap/Png.hpp"
#include "platform/storage/Folders.hpp"
#include "support/ClipBuilder.hpp"
#include "support/EachRenderer.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

constexpr Argb RED = 0xFFFF0000;
constexpr Argb GREEN = 0xFF00FF00;
constexpr Argb BLUE = 0xFF0000FF;

// The design is shown at half its size, so the button of 40 units covers 20 pixels from the window's centre.
constexpr Point ON_BUTTON{170, 100};
// The window is 320 pixels wide with its centre at 160, so this lies 25 pixels to the right, past
// the button's 20.
constexpr Point BESIDE_BUTTON{185, 100};

class MenuApp : public GpuGameBase {
public:
    MenuApp() : GpuGameBase(640, 360, 640, 360, false, false, false) {}

    [[nodiscard]] ScreenManager& screens() const { return *_screenManager; }
};

class MenuScreen : public FlAnScreen {
public:
    using FlAnScreen::FlAnScreen;

    // Must be set before the button is clicked, since calling an empty std::function throws.
    std::function<void()> onClick;

    [[nodiscard]] FlAnPlayer& player() const { return *_flAnPlayer; }

    // Adds the click area at each entry, after the base class has done its part. Its 40 by 40
    // units match the size of the pictures from writeMenu.
    void enterStart(AbstractScreen* oldScreen) override {
        FlAnScreen::enterStart(oldScreen);
        _flAnClick->addArea(
            "button", [this](std::string_view) { onClick(); }, 0, 0, 40, 40);
    }
};

class FlAnScreenTest : public testing::Test, public test::OnEachRenderer {
protected:
    FlAnScreenTest() {
        FlAnFormatter::registerClasses();
        Folders::setInstall(folder.path());
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>());
        MouseControlManager::mouseEnabled = true;
        MouseControlManager::init(host.stage());
        host.runFrames(3);
    }

    /// A button that is red when off, green under the pointer and blue when down, beside a timeline that runs.
    void writeMenu(const std::string& path, const std::string& prefix) const {
        // Picture n lies at x = 40 * n. With the prefix i this gives i0 red at 0, i1 green at 40
        // and i2 blue at 80, in the order of the button's three frames.
        Bitmap page(120, 40);
        std::string description = "<TextureAtlas>";
        int number = 0;
        for (const Argb colour : {RED, GREEN, BLUE}) {
            page.fillRect({40.0 * number, 0, 40, 40}, colour);
            description += "<SubTexture name='" + prefix + std::to_string(number) + "' x='" +
                           std::to_string(40 * number) + "' y='0' width='40' height='40'/>";
            ++number;
        }
        folder.write(path + ".png", png::encode(page));
        folder.write(path + ".xml", description + "</TextureAtlas>");

        test::ClipBuilder build;
        // The 500 frames are empty, so the timeline draws nothing over the button, and they
        // outlast the few dozen frames a test runs, so the ticker does not reach its end.
        const FlAnLayer ticker = build.timeline("ticker", std::vector<test::ClipBuilder::Layers>(500));
        folder.write(path + ".amf", FlAnFormatter::getAmfFile(*build.clip({{build.flipBook("button", 3), ticker}})));
    }

    void show(const ScreenPtr& screen) {
        screen->shouldLoad = true;
        app.screens().pushScreen(screen);
        host.runFrames(20);
    }

    // Reads the same spot as ON_BUTTON, so the place that is pressed is the place that is looked
    // at.
    Argb buttonColour() { return host.screenshot().pixel(170, 100); }

    // Declared before the host, so the folder is destroyed after it.
    test::TempFolder folder;
    test::TestHost host{drawn({.width = 320, .height = 180})};
    MenuApp& app = host.launch<MenuApp>();
};

INSTANTIATE_TEST_SUITE_P(Renderers, FlAnScreenTest, test::EACH_RENDERER, test::nameOfRenderer);

TEST_P(FlAnScreenTest, ButtonAnswersATap) {
    FlAnClick::touchMode = true;
    writeMenu("menu/menu", "i");
    const auto screen = std::make_shared<MenuScreen>("menu");
    int clicks = 0;
    screen->onClick = [&] { ++clicks; };
    show(screen);
    // A tap beside the button must neither click it nor change its picture.
    host.tap(BESIDE_BUTTON);
    EXPECT_EQ(buttonColour(), RED);

    host.press(ON_BUTTON);
    host.runFrames();
    // Pressing shows the down picture, but the click counts on release. In touch mode the button
    // then goes back to red rather than green, as no pointer stays over it.
    EXPECT_EQ(buttonColour(), BLUE);
    EXPECT_EQ(clicks, 0);
    host.release(ON_BUTTON);
    host.runFrames();
    EXPECT_EQ(buttonColour(), RED);
    EXPECT_EQ(clicks, 1);

    host.tap(ON_BUTTON);
    EXPECT_EQ(clicks, 2);
}

TEST_P(FlAnScreenTest, FollowsThePointerAndTheClockOnlyWhileItRuns) {
    writeMenu("menu/menu_pt", "mnu");
    // Here the file name differs from the name of the atlas, and the pictures begin with mnu
    // instead of i. No picture begins with "other", which must not disturb the load.
    const auto screen = std::make_shared<MenuScreen>("menu", AtlasPrefixes{"mnu", "other"}, "menu_pt");
    show(screen);
    host.move(ON_BUTTON);
    host.runFrames();
    EXPECT_EQ(buttonColour(), GREEN);
    EXPECT_EQ(System::cursor(), "button");

    const int frame = screen->player().getCurrentFrame("ticker");
    // While the screen is stopped, ten frames must change neither the button, though the pointer
    // has left it, nor the ticker. Afterwards a single frame catches up with the pointer, but the
    // ticker moves on by 1 and not by 11.
    screen->isRunning = false;
    host.move(BESIDE_BUTTON);
    host.runFrames(10);
    EXPECT_EQ(buttonColour(), GREEN);
    EXPECT_EQ(screen->player().getCurrentFrame("ticker"), frame);

    screen->isRunning = true;
    host.runFrames();
    EXPECT_EQ(System::cursor(), "auto");
    EXPECT_EQ(screen->player().getCurrentFrame("ticker"), frame + 1);
}

TEST_P(FlAnScreenTest, ButtonMayLeaveTheScreenWhichCanThenBeShownAgain) {
    writeMenu("menu/menu", "i");
    const auto screen = std::make_shared<MenuScreen>("menu");
    // Pops the screen from inside its own click handling, so its parts are taken down while the
    // code that called them has still to return.
    screen->onClick = [&] { app.screens().popScreen(); };
    show(screen);
    host.tap(ON_BUTTON);
    EXPECT_FALSE(screen->isRunning || TextureManager::hasAddedAtlas("menu"));

    show(screen);
    // A single child shows that the second showing did not add its graphic next to an old one. The
    // button is green because the pointer still rests where the tap was.
    EXPECT_EQ(screen->graphic->children().size(), 1);
    EXPECT_EQ(buttonColour(), GREEN);
}

TEST_P(FlAnScreenTest, EmptyPrefixListDrawsNothing) {
    writeMenu("menu/menu", "i");
    // An empty list is not the same as none: without the argument the screen finds i0 to i2, while
    // here no prefix matches and no quad is made.
    const auto screen = std::make_shared<MenuScreen>("menu", AtlasPrefixes{});
    show(screen);
    EXPECT_EQ(screen->player().graphic->numQuads(), 0);
}

TEST_P(FlAnScreenTest, QuadCornersReachTheScreenAndLeaveTheSharedImageAsItWas) {
    writeMenu("menu/menu", "i");
    const auto screen = std::make_shared<MenuScreen>("menu");
    show(screen);

    // One picture's width to the right lies the green one.
    FlAnPlayerImageState& state = *screen->player().getImageState("button.frame");
    state.quadMod = true;
    // Corners are counted in picture sizes: top left, top right, bottom left, bottom right.
    // Running x from 1 to 2 instead of 0 to 1 moves the drawn part from 0-40 to 40-80 on the page.
    state.quadCorner0 = {1, 0};
    state.quadCorner1 = {2, 0};
    state.quadCorner2 = {1, 1};
    state.quadCorner3 = {2, 1};
    // The test writes to the state directly, without telling the player, so the player must not
    // wait for a change before it draws.
    screen->player().onlyRenderWhenDirty = false;
    host.runFrames();
    EXPECT_EQ(buttonColour(), GREEN);

    state.quadMod = false;
    host.runFrames();
    // Red again proves that the corners applied to that drawing alone and were not written into
    // the image that the atlas shares.
    EXPECT_EQ(buttonColour(), RED);
}

} // namespace
} // namespace pm
