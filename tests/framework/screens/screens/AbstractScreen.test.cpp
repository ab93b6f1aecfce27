/*
 * Runs the loading of a screen against real files: the fixture writes a picture and an asset pack
 * to a temporary install folder, and a file source reads them from there. Screens are pushed onto
 * the manager of a launched game, and running frames lets a load end. The tests also cover a
 * screen without assets, a missing file, and a screen that is dropped while it loads.
 */
#include "framework/assets/AssetManager.hpp"
#include "framework/assets/sources/FileAssetSource.hpp"
#include "framework/base/GameBase.hpp"
#include "platform/bitmap/Png.hpp"
#include "platform/display/Shape.hpp"
#include "platform/storage/Folders.hpp"
#include "support/TempFolder.hpp"
#include "support/TestHost.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

struct CpuGame : GameBase {
    CpuGame() : GameBase(1280, 720, 1280, 720, false, false, false) {}
    using GameBase::_screenManager;
};

struct ListScreen : AbstractScreen {
    explicit ListScreen(AssetList assets) {
        shouldLoad = true;
        // The loading graphic is a child of the game while it shows, so a test can see it by
        // counting the game's children.
        loadGraphicClass = [] { return std::make_shared<display::Shape>(); };
        _assetsToLoad = std::move(assets);
    }

    using AbstractScreen::getLoadedBitmapData;
    using AbstractScreen::getLoadedPack;
    using AbstractScreen::returnLoadedPack;
};

struct AbstractScreenTest : testing::Test {
    test::TestHost host;
    test::TempFolder install;
    CpuGame& game = host.launch<CpuGame>();

    AbstractScreenTest() {
        const auto picture = std::make_shared<const Bitmap>(3, 2, 0xFF123456);
        install.write("picture.png", png::encode(*picture));
        install.write("pack.bin", AssetPack{{{"Hero", {picture}}}}.encode());
        Folders::setInstall(install.path());
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>());
        host.runFrames();
    }

    std::shared_ptr<ListScreen> push(AssetList assets) {
        auto screen = std::make_shared<ListScreen>(std::move(assets));
        game._screenManager->pushScreen(screen);
        return screen;
    }
};

TEST_F(AbstractScreenTest, EmptyListLoadsDuringTheCall) {
    // With nothing to load, the load ends inside push, so the screen runs before any further frame
    // and no loading graphic is left behind.
    EXPECT_TRUE(push({})->isRunning);
    EXPECT_TRUE(game.children().empty());
}

TEST_F(AbstractScreenTest, LoadingGraphicShowsUntilTheAssetsAreThere) {
    // No gone.png was written. A missing file must not keep the load from ending and shows up
    // later as a null bitmap.
    const auto screen = push({{"picture", "picture.png"}, {"pack", "pack.bin"}, {"gone", "gone.png"}});
    EXPECT_EQ(game.children().size(), 1U);
    host.runFrames();
    EXPECT_TRUE(screen->isRunning);
    EXPECT_TRUE(game.children().empty());
    // Pixel (2, 1) is the last one of the 3 x 2 picture.
    EXPECT_EQ(screen->getLoadedBitmapData("picture")->pixel(2, 1), 0xFF123456);
    EXPECT_EQ(screen->getLoadedBitmapData("gone"), nullptr);
    EXPECT_EQ(screen->getLoadedPack("picture"), nullptr);

    const display::TimelineClipPtr hero = screen->getLoadedPack("pack");
    game.addChild(hero);
    // While hero is out on the game, a second request gives null. Returning it takes it off the
    // game: its parent is then the object that a request with true hands out.
    EXPECT_EQ(screen->getLoadedPack("pack"), nullptr);
    screen->returnLoadedPack("pack", hero);
    EXPECT_EQ(hero->parent(), screen->getLoadedPack("pack", true).get());

    screen->unload();
    EXPECT_EQ(screen->getLoadedBitmapData("picture"), nullptr);
}

TEST_F(AbstractScreenTest, BackgroundScreenIsLoadedByItsOwnerBeforeItHasAManager) {
    const auto screen = std::make_shared<ListScreen>(AssetList{{"picture", "picture.png"}});
    screen->runInBackground = true;
    int loads = 0;
    screen->onLoadCallback = [&] { ++loads; };
    screen->load();
    host.runFrames();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(screen->getLoadedBitmapData("picture")->pixel(0, 0), 0xFF123456);

    // The picture is already there, so the push must start the screen at once, neither loading
    // again, which would raise loads to 2, nor dropping what was loaded.
    game._screenManager->pushScreen(screen);
    EXPECT_TRUE(screen->isRunning);
    EXPECT_EQ(loads, 1);
    EXPECT_NE(screen->getLoadedBitmapData("picture"), nullptr);
}

TEST_F(AbstractScreenTest, ScreenThatGoesWhileLoadingIsNotAnswered) {
    // A weak pointer, so the test itself does not keep the screen alive. It expires only if the
    // load that was under way lets go of the screen too.
    const std::weak_ptr<ListScreen> screen = push({{"picture", "picture.png"}});
    game._screenManager->clear();
    host.runFrames();
    EXPECT_TRUE(screen.expired());
}

} // namespace
} // namespace pm
