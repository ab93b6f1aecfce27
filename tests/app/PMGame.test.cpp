#include "app/PMConfig.hpp"
#include "framework/texture/TextureManager.hpp"
#include "platform/host/Keys.hpp"
#include "platform/host/System.hpp"
#include "platform/storage/Folders.hpp"
#include "support/TempFolder.hpp"
#include "support/game/GameTest.hpp"

namespace pm {
namespace {

namespace fs = std::filesystem;

struct PMGameTest : test::GameTest {
    PMGameTest() : GameTest({.languages = {"fr-FR"}}) {}
};

TEST_F(PMGameTest, StartsInAnyLanguageAndLeavesNothingOfTheLoadingScreen) {
    startAtTitle();
    EXPECT_EQ(PMConfig::LANG, "fr");
    EXPECT_EQ(analytics->fields["appName"], "Pitchmoor");
    EXPECT_EQ(analytics->fields["appVersion"], System::applicationVersion());
    EXPECT_FALSE(TextureManager::hasAddedAtlas("loading"));
    EXPECT_EQ(gpu::Layer::current()->root()->children().size(), 1U);
    EXPECT_EQ(gpu::Texture::liveCount(), 3U) << "two atlas pages and the course";
}

TEST_F(PMGameTest, BackKeyQuitsAlsoWhileLoading) {
    launch();
    host.runFrames(2);
    host.type(Keys::ESCAPE);
    ASSERT_EQ(findScreen(), nullptr);
    EXPECT_FALSE(host.hasExited());
    host.type(Keys::BACK);
    EXPECT_TRUE(host.hasExited());
}

TEST_F(PMGameTest, EveryMissingOrDamagedAssetEndsTheStartWithItsName) {
    const fs::path assets = Folders::install() / "assets";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
        for (const bool isMissing : {true, false}) {
            if (!entry.is_regular_file()) {
                continue;
            }
            SCOPED_TRACE(entry.path().string() + (isMissing ? " missing" : " cut short"));
            const test::TempFolder install;
            fs::copy(assets, install.path() / "assets", fs::copy_options::recursive);
            const fs::path broken = install.path() / "assets" / fs::relative(entry, assets);
            if (isMissing) {
                fs::remove(broken);
            } else {
                fs::resize_file(broken, entry.file_size() * 3 / 4);
            }
            inAnEarlierRun([&] {
                Folders::setInstall(install.path());
                EXPECT_THAT([this] { startAtTitle(); },
                            testing::ThrowsMessage<std::exception>(testing::HasSubstr(broken.filename())));
            });
        }
    }
}

} // namespace
} // namespace pm
