/*
 * Launches a small game on a test host that really renders, and checks start-up, screens, atlases,
 * resizing and loss of focus. The fixture writes a red and a blue atlas to a temporary install
 * folder. Screens stretch the single tile of an atlas over a rectangle in design coordinates, and
 * colourAt reads the matching pixel from a screenshot. Tests on the base fixture run with one
 * renderer, while those that compare pictures run on each of them.
 */
#include "framework/base/GpuGameBase.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/assets/sources/FileAssetSource.hpp"
#include "framework/audio/Audio.hpp"
#include "framework/flan/player/FlAnPlayerController.hpp"
#include "framework/screens/screens/GpuScreen.hpp"
#include "platform/bitmap/Png.hpp"
#include "platform/display/Shape.hpp"
#include "platform/storage/Folders.hpp"
#include "support/EachRenderer.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

constexpr Argb RED = 0xFFFF0000;
constexpr Argb BLUE = 0xFF0000FF;
constexpr Argb BLACK = 0xFF000000;

class TestGame : public GpuGameBase {
public:
    TestGame() : GpuGameBase(400, 200, 400, 300, true, false, false) {}

    using GpuGameBase::_gpu;
    using GpuGameBase::_screenManager;
    using GpuGameBase::getMaxTextureSize;

    std::string steps;

protected:
    void init() override { note("init").GpuGameBase::init(); }
    void setupAPI() override { note("API").GpuGameBase::setupAPI(); }
    void setupGraphics() override { note("graphics").GpuGameBase::setupGraphics(); }
    void setupControls() override { note("controls").GpuGameBase::setupControls(); }
    void setupAudio() override { note("audio").GpuGameBase::setupAudio(); }
    void setupScreenManager() override { note("screens").GpuGameBase::setupScreenManager(); }

    void setupAssets() override {
        // Set ahead of the base step, so that the source is already there when that step runs.
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>());
        note("assets").GpuGameBase::setupAssets();
    }

private:
    // Returns the game so that one expression logs the step and then calls the base. The qualified
    // name in those calls switches off virtual dispatch, without which an override would call
    // itself for ever.
    TestGame& note(const char* step) {
        steps.append(step).append(" ");
        return *this;
    }
};

/// Covers a rectangle of the designed area with the one picture of its atlas.
class TileScreen : public GpuScreen {
public:
    TileScreen(std::string atlas, Rectangle area) : _atlas(std::move(atlas)), _area(area) { shouldLoad = true; }

    // The atlases have to be queued before the base call, which works on what has been queued.
    void load() override {
        addAtlasToAdd(_atlas, _atlas);
        addAtlasToLoad(_atlas);
        GpuScreen::load();
    }

    void enterStart(AbstractScreen* oldScreen) override {
        GpuScreen::enterStart(oldScreen);
        // The texture is looked up here and not in the constructor, because the atlas is not
        // loaded until the screen enters.
        const auto tile = std::make_shared<gpu::Image>(TextureManager::getTextureByName(_atlas, "tile"));
        tile->setSize(_area.width, _area.height);
        tile->setPosition({_area.x, _area.y});
        graphic->addChild(tile);
    }

private:
    std::string _atlas;
    Rectangle _area;
};

/// Holds both screens on display for a second, the new one behind the old.
class SlowTransition : public AbstractTransition {
public:
    void play(const ScreenPtr& fromScreen, const ScreenPtr& toScreen) override {
        AbstractTransition::play(fromScreen, toScreen);
        _overlap = true;
        _inFront = false;
        swap();
    }

protected:
    void continueTransition() override {
        // The wait is what gives a test time to look at both screens: without it the transition
        // would complete at once.
        _hold.start(1000, [this] { onTransitionComplete(); });
    }

private:
    Timer _hold;
};

struct GpuGameBaseTest : testing::Test {
    test::TestHost host;
    test::TempFolder install;

    explicit GpuGameBaseTest(test::Renderer renderer = test::Renderer::OPENGL)
        : host({.width = 400, .height = 200, .rendering = test::Rendering::REAL, .renderer = renderer}) {
        // Has to come before a game is launched, since start-up already looks in the install
        // folder.
        Folders::setInstall(install.path());
        addAtlas("red", RED);
        addAtlas("blue", BLUE);
    }

    void addAtlas(const std::string& name, Argb colour) const {
        // The tile covers pixels 2 to 5 of 8, which leaves 2 pixels of the same colour on all
        // sides. Smoothing at the edge of a stretched tile thus mixes in no other colour.
        install.write(name + ".png", png::encode(Bitmap(8, 8, colour)));
        install.write(name + ".xml",
                      R"(<TextureAtlas><SubTexture name="tile" x="2" y="2" width="4" height="4"/></TextureAtlas>)");
    }

    TestGame& start() {
        auto& game = host.launch<TestGame>();
        // Launching gets no further than the API step. The other steps follow within these frames,
        // once the stage size is known.
        host.runFrames(3);
        return game;
    }

    // Design coordinates count from the centre of the stage. With the centre at (200, 100) and a
    // scale of 1, (-50, 0) is pixel (150, 100). Each call takes a new screenshot, so it shows the
    // state of that moment.
    Argb colourAt(Point design) {
        const Point pixel = TestGame::stageCentre + design * TestGame::scale;
        return host.screenshot().pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

/// Where the pictures are compared.
struct GpuGameBaseDrawn : GpuGameBaseTest, test::OnEachRenderer {
    // GetParam may be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    GpuGameBaseDrawn() : GpuGameBaseTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Renderers, GpuGameBaseDrawn, test::EACH_RENDERER, test::nameOfRenderer);

TEST_F(GpuGameBaseTest, StartUpWaitsForTheStageSizeAndThenRunsItsSevenSteps) {
    // The file's presence is what marks a dev environment; its content is empty.
    install.write("dev.txt", "");
    const auto& game = host.launch<TestGame>();
    EXPECT_EQ(game.steps, "init API ");
    EXPECT_EQ(game.getMaxTextureSize(), 1024);

    host.runFrames(3);
    EXPECT_EQ(game.steps, "init API graphics controls assets audio screens ");
    // The limit is 1024 until the graphics step has run, so texture sizes must not be settled
    // before that.
    EXPECT_EQ(game.getMaxTextureSize(), 4096);
    EXPECT_TRUE(game.isDevEnvironment);
}

TEST_F(GpuGameBaseTest, AnInstallWithoutTheMarkerIsNoDevEnvironment) {
    EXPECT_FALSE(start().isDevEnvironment);
}

TEST_P(GpuGameBaseDrawn, ScreensSwapThroughATransitionAndReleaseTheirAtlases) {
    ScreenManager& screens = *start()._screenManager;
    const auto red = std::make_shared<TileScreen>("red", Rectangle{-100, -50, 100, 100});
    const auto blue = std::make_shared<TileScreen>("blue", Rectangle{-100, -50, 200, 100});
    screens.pushScreen(red);
    host.advance(100);
    EXPECT_TRUE(red->graphic->touchable);

    screens.replaceScreen(blue, std::make_unique<SlowTransition>());
    host.advance(500);
    // Both tiles cover (-50, 0), and only the blue one reaches (50, 0). Red at the first and blue
    // at the second point prove that both screens are on display with the old one in front.
    EXPECT_EQ(colourAt({-50, 0}), RED);
    EXPECT_EQ(colourAt({50, 0}), BLUE);
    EXPECT_FALSE(red->graphic->touchable || blue->graphic->touchable);

    // Brings the total to 1100 ms, just past the transition's hold of 1000.
    host.advance(600);
    EXPECT_EQ(colourAt({-50, 0}), BLUE);
    EXPECT_TRUE(blue->graphic->touchable);
    EXPECT_FALSE(TextureManager::hasAddedAtlas("red"));

    screens.clear();
    EXPECT_NE(colourAt({-50, 0}), BLUE);
    // Clearing the screens has to give back every texture, not merely take the pictures off the
    // display.
    EXPECT_EQ(gpu::Texture::liveCount(), 0U);
}

TEST_F(GpuGameBaseTest, AScreenMayLeaveItsAtlasesBehind) {
    struct Keeper : GpuScreen {
        void load() override {
            addAtlasToAdd("red", "red", {}, 1, /*destroyOnUnload=*/false);
            addAtlasToAdd("blue", "blue", {}, 1, /*destroyOnUnload=*/false);
            // The two flags work separately. Red is neither unloaded nor removed, while blue loses
            // its textures but stays added, so it could be loaded again without being added anew.
            addAtlasToLoad("red", /*unloadOnUnload=*/false);
            addAtlasToLoad("blue");
            GpuScreen::load();
        }
    };
    ScreenManager& screens = *start()._screenManager;
    const auto keeper = std::make_shared<Keeper>();
    keeper->shouldLoad = true;
    screens.pushScreen(keeper);
    host.advance(200);
    ASSERT_TRUE(TextureManager::hasLoadedAtlas("blue"));

    screens.popScreen();
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("red"));
    EXPECT_TRUE(TextureManager::hasAddedAtlas("blue"));
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("blue"));
}

TEST_F(GpuGameBaseTest, AScreenThatOnlyAddsAtlasesEntersOnceTheyAreAdded) {
    struct Adder : GpuScreen {
        void load() override {
            // Nothing is queued for loading, so the screen must not wait for a load that will not
            // come.
            addAtlasToAdd("red", "red");
            GpuScreen::load();
        }
    };
    ScreenManager& screens = *start()._screenManager;
    const auto adder = std::make_shared<Adder>();
    adder->shouldLoad = true;
    screens.pushScreen(adder);
    host.advance(100);
    EXPECT_TRUE(adder->isRunning);
    EXPECT_TRUE(TextureManager::hasAddedAtlas("red"));
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("red"));

    screens.popScreen();
    adder->unload();
    EXPECT_FALSE(TextureManager::hasAddedAtlas("red"));
}

TEST_P(GpuGameBaseDrawn, BothLayersShowDesignCoordinatesBetweenTheBarsAtEveryWindowSize) {
    ScreenManager& screens = *start()._screenManager;
    // Reaches from the centre far beyond the lower right of any window below, as the blue shape
    // does to the upper left. A pixel that is neither colour there is therefore a bar.
    screens.pushScreen(std::make_shared<TileScreen>("red", Rectangle{0, 0, 5000, 5000}));
    host.advance(100);

    for (const auto& [width, height] : {std::pair{800, 400}, {200, 120}, {600, 100}, {200, 700}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        host.resize(width, height);
        host.runFrames();
        const auto corner = std::make_shared<display::Shape>();
        corner->graphics()->beginFill(BLUE);
        corner->graphics()->drawRoundRect({-5000, -5000, 5000, 5000}, 0);
        screens.display.addToCpu(corner);

        EXPECT_EQ(colourAt({4, 4}), RED);
        EXPECT_EQ(colourAt({-4, -4}), BLUE);
        // The other two quarters are covered by neither layer and show the same background.
        EXPECT_EQ(colourAt({-4, 4}), colourAt({4, -4}));
        EXPECT_EQ(ScreenManager::screenHeight, TestGame::viewport.height);

        // 600 x 100 has a scale of 0.5, and 400 x 0.5 fills only 200 of its width. 200 x 700 has
        // the same scale, and 300 x 0.5 fills only 150 of its height. 200 x 120 lies between 200 x
        // 0.5 and 300 x 0.5 high, so it needs no bars.
        const bool hasBars = width == 600 || height == 700;
        const Bitmap picture = host.screenshot();
        EXPECT_EQ(picture.pixel(width - 1, height - 1), hasBars ? BLACK : RED);
        EXPECT_EQ(picture.pixel(0, 0), hasBars ? BLACK : BLUE);
    }
}

TEST_F(GpuGameBaseTest, ScreensHearOfAResizeBeforeTheGpuLayerIsFitted) {
    struct Spy : AbstractScreen {
        Point stageSize;
        void onResize() override { stageSize = gpu::Layer::current()->stageSize(); }
    };
    TestGame& game = start();
    const auto spy = std::make_shared<Spy>();
    game._screenManager->pushScreen(spy);
    Point afterwards;
    // Added after start-up and kept in a variable for the rest of the test. It sees the layer at
    // its new size, whereas the screen, told earlier in the same resize, still finds the old one.
    const Connection later = TestGame::resize.add([&] { afterwards = game._gpu->stageSize(); });

    host.resize(800, 400);
    host.runFrames();
    EXPECT_EQ(spy->stageSize, (Point{400, 200}));
    EXPECT_EQ(afterwards, (Point{800, 400}));
}

TEST_F(GpuGameBaseTest, FocusLossEndsEffectsPausesMusicAndStopsTheAnimationClock) {
    struct Tunes : AudioList {
        Tunes() { addAudioFile(0, "tune.wav"); }
    };
    install.write("tune.wav", Bytes(80000));
    start();
    // The tracks are put in after start-up, whose audio step has then already run.
    Audio::music = std::make_unique<AudioTrack>(std::make_shared<Tunes>());
    Audio::sfx = std::make_unique<AudioTrack>(std::make_shared<Tunes>());
    Audio::music->playLongAudioID(0);
    Audio::sfx->playLongAudioID(0);

    host.setFocus(false);
    host.runFrames();
    EXPECT_EQ(Audio::masterVolume(), 0);
    EXPECT_FALSE(FlAnPlayerController::enabled);
    EXPECT_FALSE(Audio::music->isPlayingLongAudio());

    host.setFocus(true);
    host.runFrames();
    EXPECT_EQ(Audio::masterVolume(), 1);
    EXPECT_TRUE(FlAnPlayerController::enabled);
    EXPECT_TRUE(Audio::music->isPlayingLongAudio());
    // The music was paused and comes back, but the effect was stopped for good, although both had
    // been started in the same way.
    EXPECT_FALSE(Audio::sfx->isPlayingLongAudio());
}

} // namespace
} // namespace pm
