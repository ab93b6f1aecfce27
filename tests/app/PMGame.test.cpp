/*
 * Starts the whole game and checks what a good start leaves behind, which key quits during
 * loading, and how a start with a bad asset ends. The tests for bad assets go through
 * expectRefused, which damages one file in a temporary copy of the assets, points the install
 * folder at that copy and reads the message of the exception. The installed assets themselves stay
 * as they are.
 */
#include "app/PMConfig.hpp"
#include "framework/texture/TextureManager.hpp"
#include "platform/bitmap/Png.hpp"
#include "platform/host/Keys.hpp"
#include "platform/host/System.hpp"
#include "platform/storage/File.hpp"
#include "platform/storage/Folders.hpp"
#include "support/TempFolder.hpp"
#include "support/game/GameTest.hpp"

#include <sys/stat.h>

#include <fstream>

namespace pm {
namespace {

namespace fs = std::filesystem;

/// Changes the first `before` in a file to `after`.
std::function<void(const fs::path&)> replacing(std::string before, std::string after) {
    return [before = std::move(before), after = std::move(after)](const fs::path& file) {
        std::string text;
        // With a NUL as the delimiter getline takes the whole text, line breaks included. The
        // temporary stream closes at the end of the statement, before the file is opened again for
        // writing.
        std::getline(std::ifstream(file, std::ios::binary), text, '\0');
        const std::size_t place = text.find(before);
        // Without this check a text that is not in the file would leave the asset whole, and the
        // failure would seem to lie in the game.
        ASSERT_NE(place, std::string::npos) << before;
        std::ofstream(file, std::ios::binary) << text.replace(place, before.size(), after);
    };
}

struct PMGameTest : test::GameTest {
    PMGameTest() : GameTest({.languages = {"fr-FR"}}) {}

    /// Starts the game from a copy of its assets in which `damage` has changed the file `damaged`, and expects the
    /// start to end with an error that gives the reason and the path of that file in the copy, and of the file
    /// `alsoNamed` if any.
    void expectRefused(const fs::path& damaged, const std::string& reason,
                       const std::function<void(const fs::path&)>& damage, const fs::path& alsoNamed = {}) {
        // Taken before setInstall below moves the install folder to the copy.
        const fs::path assets = Folders::install() / "assets";
        const test::TempFolder install;
        fs::copy(assets, install.path() / "assets", fs::copy_options::recursive);
        const fs::path copy = install.path() / "assets";
        damage(copy / damaged);
        inAnEarlierRun([&] {
            Folders::setInstall(install.path());
            // One message must meet all the conditions together, so an error about another file
            // does not pass.
            EXPECT_THAT([this] { startAtTitle(); },
                        testing::ThrowsMessage<std::exception>(
                            testing::AllOf(testing::HasSubstr((copy / damaged).string()), testing::HasSubstr(reason),
                                           testing::HasSubstr(alsoNamed.empty() ? "" : (copy / alsoNamed).string()))));
        });
    }
};

TEST_F(PMGameTest, StartsInAnyLanguageAndLeavesNothingOfTheLoadingScreen) {
    startAtTitle();
    EXPECT_EQ(PMConfig::LANG, "fr");
    EXPECT_EQ(analytics->fields["appName"], "Pitchmoor");
    EXPECT_EQ(analytics->fields["appVersion"], System::applicationVersion());
    // The loading atlas must be gone, and a second child of the root or a fourth texture would be
    // something left over.
    EXPECT_FALSE(TextureManager::hasAddedAtlas("loading"));
    EXPECT_EQ(gpu::Layer::current()->root()->children().size(), 1U);
    EXPECT_EQ(gpu::Texture::liveCount(), 3U) << "two atlas pages and the course";
}

TEST_F(PMGameTest, BackKeyQuitsAlsoWhileLoading) {
    launch();
    host.runFrames(2);
    host.type(Keys::ESCAPE);
    // Guards the test itself: two frames must be too few to reach the play screen, or the keys
    // would not be tried during loading.
    ASSERT_EQ(findScreen(), nullptr);
    EXPECT_FALSE(host.hasExited());
    host.type(Keys::BACK);
    EXPECT_TRUE(host.hasExited());
}

TEST_F(PMGameTest, EveryMissingDamagedOrUnreadableAssetEndsTheStartWithItsPath) {
    // Asked of the standard library, so the expected text follows the platform's own wording.
    const std::string isAFolder = std::make_error_code(std::errc::is_a_directory).message();
    const fs::path assets = Folders::install() / "assets";
    // Walks the installed folder, so a new asset is covered without a change here. Every file
    // costs three starts of the game.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const fs::path file = fs::relative(entry, assets);
        const std::uintmax_t size = entry.file_size();
        SCOPED_TRACE(file.string());
        expectRefused(file, "missing", [](const fs::path& broken) { fs::remove(broken); });
        // Keeps three quarters in whole bytes: 1000 become 750, and a single byte becomes none.
        expectRefused(file, "", [size](const fs::path& broken) { fs::resize_file(broken, size * 3 / 4); });
        expectRefused(file, isAFolder, [](const fs::path& broken) {
            fs::remove(broken);
            fs::create_directory(broken);
        });
    }
}

TEST_F(PMGameTest, AnAssetThatIsNoRegularFileOrIsTooLargeEndsTheStartWithItsPath) {
    const auto replaced = [](std::function<void(const fs::path&)> make) {
        return [make = std::move(make)](const fs::path& asset) {
            // mkfifo and create_symlink both fail if the name is taken, so the copied asset has to
            // go first.
            fs::remove(asset);
            make(asset);
        };
    };
    // Opening a pipe that has no writer normally blocks, and /dev/zero below has no end, so the
    // kind of file has to be noticed before it is read through.
    expectRefused("amf/ball/ball.amf", "it is a pipe",
                  replaced([](const fs::path& asset) { ASSERT_EQ(::mkfifo(asset.c_str(), 0600), 0); }));
    expectRefused("png/hud/hud_en.png", "it is a device",
                  replaced([](const fs::path& asset) { fs::create_symlink("/dev/zero", asset); }));
    expectRefused("xml/player/player.xml", "too large",
                  [](const fs::path& asset) { fs::resize_file(asset, file::MAX_READ_BYTES + 1); });
}

TEST_F(PMGameTest, APageAndItsDescriptionThatDisagreeEndTheStartWithThePathOfEach) {
    const fs::path playerPage = "png/player/player.png";
    const fs::path playerDescription = "xml/player/player.xml";
    // The new page is a valid PNG, so it decodes, and the start can fail just where the page is
    // compared with its description.
    const auto toOnePixel = [](const fs::path& page) { file::write(page, png::encode(Bitmap(1, 1))); };
    expectRefused(playerPage, "the 1 x 1 page does not hold the picture", toOnePixel, playerDescription);
    // A height of 20 becomes abc20, while the rest of the description stays well formed.
    expectRefused(playerDescription, "a height that is not a number", replacing(" height=\"", " height=\"abc"));
    expectRefused("xml/hud/hud_en.xml", "does not hold the picture", replacing(" x=\"0\"", " x=\"-500\""),
                  "png/hud/hud_en.png");
}

} // namespace
} // namespace pm
