/*
 * Checks that the baked animations and atlases hold what the game expects of them. The fixture
 * loads three atlases and plays animations on a real renderer; the tests then read timeline states
 * and textures, or compare screenshots. A part is mostly measured by drawing the scene with and
 * without it and taking the pixels that differ. The last test needs no window: it bakes the art
 * again and compares the files with the installed ones.
 */
#include "tools/baker/Bake.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/assets/sources/FileAssetSource.hpp"
#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "platform/gpu/Layer.hpp"
#include "platform/storage/File.hpp"
#include "platform/storage/Folders.hpp"
#include "support/EachRenderer.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ranges>
#include <set>

namespace pm {
namespace {

// The prefix has to be among those that `SetUp` loads for the same atlas, since the pictures are
// looked up by the two together.
struct Animation {
    const char* file;
    const char* atlas;
    const char* prefix;
};

constexpr Animation LOADING{"loading/loading_en.amf", "loading", "lod"};
constexpr Animation ARROW{"arrow/arrow.amf", "hud", "arw"};
constexpr Animation BALL{"ball/ball.amf", "player", "bal"};
constexpr Animation KICKER{"player/player.amf", "player", "ply"};
constexpr Animation HUD{"hud/hud_en.amf", "hud", "hud"};
constexpr Animation SKY{"background/background.amf", "player", "bck"};

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

// Compares the four edges rather than the size, so that a shift fails as well as a stretch.
void expectNear(const Rectangle& actual, const Rectangle& expected, double tolerance) {
    EXPECT_NEAR(actual.left(), expected.left(), tolerance);
    EXPECT_NEAR(actual.top(), expected.top(), tolerance);
    EXPECT_NEAR(actual.right(), expected.right(), tolerance);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), tolerance);
}

/// What the build baked, loaded as the game loads it and drawn by the real renderer.
class BakeTest : public testing::Test, public test::OnEachRenderer {
protected:
    void SetUp() override {
        // Puts the origin at window pixel (640, 360), so that an animation's own coordinates count
        // from the screen's centre.
        _root->setPosition({WIDTH / 2.0, HEIGHT / 2.0});
        _layer.start();
        FlAnFormatter::registerClasses();
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        for (const std::string type : {"amf", "png", "xml"}) {
            AssetManager::addAssetTypeSource(type, type + "/");
        }
        load("loading", "loading/loading_en", {"lod"});
        load("player", "player/player", {"ply", "bal", "bck"});
        load("hud", "hud/hud_en", {"hud", "arw"});
    }

    static FlAnPlayer play(const Animation& animation) {
        return FlAnPlayer(animation.file, animation.atlas, animation.prefix);
    }

    Bitmap picture(FlAnPlayer& player, const Matrix& base = {}) {
        // Makes every call render afresh, even when only `base` differs from the last one.
        player.onlyRenderWhenDirty = false;
        player.render(base);
        _root->addChild(player.graphic);
        Bitmap bitmap = _host.screenshot();
        // Taken off again, so that the next picture holds nothing but its own player.
        _root->removeChild(*player.graphic);
        return bitmap;
    }

    /// Where hiding a part changes the picture, from the screen's centre.
    Rectangle areaOf(FlAnPlayer& player, const std::string& path, const Matrix& base = {}) {
        Bitmap changed = picture(player, base);
        player.setVisible(false, path);
        const Bitmap without = picture(player, base);
        // The part is left visible whatever it was before. One that was hidden beforehand gives an
        // empty area, and is shown from then on.
        player.setVisible(true, path);
        // Turns the first picture into a mask: equal pixels become transparent and differing ones
        // opaque, so the visible bounds frame just what the part changed. A change that starts at
        // window pixel (365, 240) is reported as starting at (-275, -120). Only what shows on top
        // counts: a part that is wholly covered gives an empty area.
        std::ranges::transform(changed.pixels(), without.pixels(), changed.pixels().begin(),
                               [](Argb a, Argb b) { return a == b ? 0 : 0xFF000000; });
        return Matrix::translation(-WIDTH / 2.0, -HEIGHT / 2.0).boundsOf(changed.visibleBounds());
    }

private:
    void load(const std::string& atlas, const std::string& file, AtlasPrefixes prefixes) {
        TextureManager::addAtlas(atlas, file, std::move(prefixes));
        TextureManager::loadAtlas(atlas);
        _host.runFrames(2);
        // A failed assertion leaves only this function, so `SetUp` still goes on to the next
        // atlas, but the test body is then not run.
        ASSERT_TRUE(TextureManager::hasLoadedAtlas(atlas)) << TextureManager::getLoadError(atlas).value_or(atlas);
    }

    // The order of these members matters: the layer is built from the stage and the root, and is
    // destroyed before them.
    test::TestHost _host{drawn({.width = WIDTH, .height = HEIGHT})};
    gpu::SpritePtr _root = std::make_shared<gpu::Sprite>();
    gpu::Layer _layer{_host.stage(), _root};
};

/// A timeline that the game addresses while `parent` is on `parentFrame`.
struct Part {
    Animation animation;
    std::string path;
    int frames = ANY;
    std::string parent{};
    int parentFrame = 1;

    // Stands for a timeline that has to exist, but whose length is not checked.
    static constexpr int ANY = 0;
};

// An empty `path` or `parent` means the animation's root timeline. The same path may be listed
// several times, since what lies under it can depend on the parent's frame.
std::vector<Part> addressedParts() {
    std::vector<Part> parts = {{LOADING, ""},           {ARROW, "", 61},
                               {BALL, "", 2},           {BALL, "inner", 20},
                               {KICKER, "", 6},         {HUD, "mute", 2},
                               {HUD, "top.par", 2},     {HUD, "menu.best", 2},
                               {HUD, "celebration", 2}, {BALL, "inner", Part::ANY, "", 2}};
    // The root frame selects the state, and each state has to bring an `inner` timeline. Only
    // those of states 2 and 4 have their lengths checked, at 10 and 29 frames.
    for (int state = 1; state <= 6; ++state) {
        const int frames = state == 2 ? 10 : state == 4 ? 29 : Part::ANY;
        parts.push_back({KICKER, "inner", frames, "", state});
    }
    for (const char* path : {"mountains", "mound1", "mound2", "cloud1", "cloud2"}) {
        parts.push_back({SKY, path, 1});
    }
    for (const char* path :
         {"top", "top.best", "menu", "menu.viewScoresBtn", "logo", "teach", "tapToPlay", "generating"}) {
        parts.push_back({HUD, path});
    }
    for (const std::string name : {"playAgain", "achievements", "leaderboards", "cinder", "wf"}) {
        parts.push_back({HUD, "menu." + name + "Btn", 3});
    }
    // Both frames of each parent are tried. For the digits that makes 32 entries: four numbers of
    // four places each, on two frames of `menu.best`.
    for (const int frame : {1, 2}) {
        parts.push_back({HUD, "top.par.shots", 3, "top.par", frame});
        parts.push_back({HUD, "top.par.extra", 3, "top.par", frame});
        parts.push_back({HUD, "celebration.inner", Part::ANY, "celebration", frame});
        for (const std::string number : {"top.score", "top.best", "menu", "menu.best"}) {
            for (const char* digit : {".units", ".tens", ".hundreds", ".thousands"}) {
                parts.push_back({HUD, number + digit, 10, "menu.best", frame});
            }
        }
    }
    return parts;
}

// Runs each `TEST_P` of the fixture once for every renderer in the list.
INSTANTIATE_TEST_SUITE_P(Renderers, BakeTest, test::EACH_RENDERER, test::nameOfRenderer);

TEST_P(BakeTest, AnimationsHoldEveryTimelineThatTheGameAddresses) {
    for (const Animation& animation : {LOADING, ARROW, BALL, KICKER, HUD, SKY}) {
        FlAnPlayer player = play(animation);
        for (const Part& part : addressedParts()) {
            // Compared as text, because equal string literals need not share an address.
            if (std::string_view(part.animation.file) != animation.file) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << animation.file << " \"" << part.path << "\" on " << part.parentFrame);
            // The parent's frame is set before the part is looked up, since it decides which
            // nested timelines are there.
            player.gotoAndStop(part.parentFrame, part.parent);
            player.update(0); // Two sweeps drop what the previous frame showed.
            player.update(0);
            const FlAnPlayerTimelineState* state = player.getTimelineState(part.path);
            ASSERT_NE(state, nullptr);
            EXPECT_TRUE(part.frames == Part::ANY || state->totalFrames == part.frames) << state->totalFrames;
        }
    }
}

// Counts distinct library IDs in a set, because one picture may appear on many frames and layers.
// Layers that are not images are passed over.
std::size_t countPictures(const FlAnClip& clip) {
    std::set<int> pictures;
    for (const FlAnTimeline& timeline : clip.timelineLibrary) {
        for (const FlAnFrame& frame : timeline.frames) {
            for (const FlAnLayer& layer : frame.layers) {
                if (layer.type == FlAnLayer::IMAGE) {
                    pictures.insert(layer.libraryID);
                }
            }
        }
    }
    return pictures.size();
}

TEST_P(BakeTest, AtlasesHoldEveryPictureOfTheirAnimations) {
    for (const Animation& animation : {LOADING, ARROW, BALL, KICKER, HUD, SKY}) {
        const ImageList images = TextureManager::getImageList(animation.atlas, animation.prefix);
        ASSERT_NE(images, nullptr) << animation.file;
        // The counts have to be equal, so a picture left over in the atlas fails just as a missing
        // one does.
        EXPECT_EQ(images->size(), countPictures(*FlAnFormatter::getFromAmfFile(animation.file))) << animation.file;
    }
}

TEST_P(BakeTest, SingleTexturesHaveTheSizesThatTheirPivotsAssume) {
    std::vector<std::pair<std::string, Point>> sizes = {{"goal", {72, 410}}, {"tee", {10, 18}}};
    for (const std::string name : {"score1", "score2", "score3", "score4", "score5"}) {
        sizes.emplace_back(name, Point{64, 120});
    }
    for (const std::string name : {"turf1", "turf2", "turf3", "turf4", "turf5", "turf6", "turf7"}) {
        sizes.emplace_back(name, Point{30, 30});
    }
    // Fourteen textures are looked up by their bare names in the player atlas, and their sizes
    // have to match exactly.
    for (const auto& [name, size] : sizes) {
        const gpu::TexturePtr texture = TextureManager::getTextureByName("player", name);
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_EQ((Point{texture->width(), texture->height()}), size) << name;
    }
}

TEST_P(BakeTest, TenDigitsAreTenPictures) {
    FlAnPlayer hud = play(HUD);
    for (const std::string number : {"top.score", "top.best", "menu", "menu.best"}) {
        // The menu has to be visible for the numbers inside it to be drawn. It is put away for
        // those of the top bar.
        hud.setVisible(number.starts_with("menu"), "menu");
        std::vector<Bitmap> seen;
        for (int digit = 0; digit <= 9; ++digit) {
            // Frames count from 1, so the digit 0 is on frame 1 and the digit 9 on frame 10.
            hud.gotoAndStop(digit + 1, number + ".units");
            Bitmap shown = picture(hud);
            // Each picture is held against all the earlier ones of the same number, so a digit
            // that is repeated, blank twice or out of sight fails.
            EXPECT_EQ(std::ranges::count(seen, shown), 0) << number << " shows " << digit << " like an earlier digit";
            seen.push_back(std::move(shown));
        }
    }
}

/// A number chip of the top bar: where it stands, in design units from the screen's centre, and in its own units where
/// its first digit stands.
struct NumberChip {
    const char* path;
    Point origin;
    double scale;
    double firstDigitX;
};

/// Shows a number of `digits` digits as the game does: from the units up, shifted left by the digits that it lacks.
void showDigits(FlAnPlayer& hud, const std::string& path, int digits) {
    constexpr std::array PLACES{".units", ".tens", ".hundreds", ".thousands"};
    constexpr double DIGIT_STEP = 30;
    for (int place = 0; place < static_cast<int>(PLACES.size()); ++place) {
        const std::string part = path + PLACES[place];
        // Each place gets a digit of its own: the units show 1, the tens 2 and so on, so that
        // three digits read 321.
        hud.gotoAndStop(place + 2, part);
        hud.setVisible(place < digits, part);
        // A single digit lacks three places and moves 90 units to the left, while four digits stay
        // where they are. The hidden places are moved along with the rest.
        hud.setTransform(Matrix::translation(-(static_cast<int>(PLACES.size()) - digits) * DIGIT_STEP, 0), part);
    }
}

/// The longest run of pixels of a row, from `left` to `right`, that stand out from the row's most common colour.
/// Pictures of the same rim may lie a fraction of a pixel of their own apart, which changes a channel by a level.
int longestUnevenRun(const Bitmap& bitmap, int row, int left, int right) {
    constexpr int SAME_LEVELS = 2;
    std::map<Argb, int> counts;
    // Both ends are included. `left` must not lie beyond `right`, or there would be no colour to
    // choose below.
    for (int x = left; x <= right; ++x) {
        ++counts[bitmap.pixel(x, row)];
    }
    const Argb most = std::ranges::max_element(counts, {}, &std::pair<const Argb, int>::second)->first;
    const auto standsOut = [&](Argb colour) {
        // Compares the three colour channels and leaves alpha out. A difference of 2 levels still
        // counts as the same colour, and one of 3 stands out.
        return std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
            const auto channel = [shift](Argb of) { return static_cast<int>((of >> shift) & 0xFF); };
            return std::abs(channel(colour) - channel(most)) > SAME_LEVELS;
        });
    };
    int longest = 0;
    int run = 0;
    for (int x = left; x <= right; ++x) {
        // A pixel that matches the common colour ends the run, so scattered specks do not add up.
        run = standsOut(bitmap.pixel(x, row)) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST_P(BakeTest, NumberChipRimsAreDrawnOnce) {
    // At this scale the rims of both chips cover parts of rows of pixels, which show darker wherever two pieces of a
    // chip both draw them. Where one piece reaches under the next to close the seam, a pixel or two may.
    constexpr double SCALE = 0.8;
    constexpr int MOST_UNEVEN_PIXELS = 2;
    constexpr double RIM = 28;
    // The rounded ends are left out by this much on each side, because only the straight stretch
    // of a rim should have one even colour.
    constexpr double ROUNDING = 20;
    constexpr double END = 37;
    constexpr double DIGIT_STEP = 30;
    FlAnPlayer hud = play(HUD);
    hud.setVisible(false, "menu");
    for (const NumberChip& chip :
         {NumberChip{"top.score", {-622, -316}, 1, 82}, {"top.best", {-622, -262}, 0.68, 166}}) {
        for (int digits = 1; digits <= 4; ++digits) {
            SCOPED_TRACE(std::string(chip.path) + " with " + std::to_string(digits) + " digits");
            showDigits(hud, chip.path, digits);
            const Bitmap shown = picture(hud, Matrix::scaling(SCALE, SCALE));
            // Follows the drawing from the chip's own units, through its scale and origin, to
            // window pixels. For `top.score` with one digit, the flat stretch runs from (158.4,
            // 84.8) to (221.6, 129.6).
            const auto toWindow = [&](Point local) {
                return Point{WIDTH / 2.0 + SCALE * (chip.origin.x + chip.scale * local.x),
                             HEIGHT / 2.0 + SCALE * (chip.origin.y + chip.scale * local.y)};
            };
            const Point flatStart = toWindow({ROUNDING, -RIM});
            const Point flatEnd = toWindow({chip.firstDigitX + DIGIT_STEP * (digits - 1) + END - ROUNDING, RIM});
            // Rounding inwards and leaving out one more pixel keeps partly covered columns away
            // from the comparison. The stretch from 158.4 to 221.6 becomes columns 160 to 220.
            const int left = static_cast<int>(std::ceil(flatStart.x)) + 1;
            const int right = static_cast<int>(std::floor(flatEnd.x)) - 1;

            // The rows of the rims are the first and the last that the chip colours.
            std::vector<int> rows;
            // Searches one row further than the computed edges on both sides. The pixel at the top
            // of the window in the same column lies above the chip, and serves as the background
            // colour.
            for (int row = static_cast<int>(flatStart.y) - 1; row <= static_cast<int>(flatEnd.y) + 1; ++row) {
                if (shown.pixel(left, row) != shown.pixel(left, 0)) {
                    rows.push_back(row);
                }
            }
            // Without any row, `front` and `back` below would have nothing to refer to.
            ASSERT_FALSE(rows.empty());
            for (const int row : {rows.front(), rows.back()}) {
                EXPECT_LE(longestUnevenRun(shown, row, left, right), MOST_UNEVEN_PIXELS) << "row " << row;
            }
        }
    }
}

TEST_P(BakeTest, ButtonsFillTheirClickRectanglesAndSinkWhenPressed) {
    // Each rectangle gives left, top, width and height in design units from the centre, so the
    // first spans -275 to 275 across and -120 to 30 down.
    const std::vector<std::pair<std::string, Rectangle>> buttons = {{"menu.playAgainBtn", {-275, -120, 550, 150}},
                                                                    {"menu.achievementsBtn", {-170, 60, 340, 110}},
                                                                    {"menu.leaderboardsBtn", {-170, 180, 340, 110}},
                                                                    {"menu.cinderBtn", {-620, -20, 270, 150}},
                                                                    {"menu.wfBtn", {-620, 135, 270, 145}}};
    FlAnPlayer hud = play(HUD);
    for (const auto& [path, rectangle] : buttons) {
        SCOPED_TRACE(path);
        const Rectangle off = areaOf(hud, path);
        expectNear(off, rectangle, 5);
        hud.gotoAndStop(3, path);
        // Frame 3 is the pressed look. Heights grow downwards, so a larger top means that the
        // button has sunk.
        EXPECT_GT(areaOf(hud, path).top(), off.top());
    }
}

TEST_P(BakeTest, MuteIconAndLogoLandInTheBottomCorners) {
    FlAnPlayer hud = play(HUD);
    // The icon is shrunk to 0.7 of its size and moved into the left corner; the logo below is only
    // moved.
    hud.setTransform({0.7, 0, 0, 0.7, -787.33, 6}, "mute");
    hud.setTransform(Matrix::translation(1115, 0), "logo");
    const auto isInside = [](const Rectangle& area, const Rectangle& corner) {
        // A union that leaves the corner unchanged means that the area lies within it. Empty areas
        // are refused first, so that an icon which draws nothing cannot pass.
        return !area.isEmpty() && corner.united(area) == corner;
    };
    for (const int frame : {1, 2}) {
        hud.gotoAndStop(frame, "mute");
        // This corner ends at -635 on the left and 355 at the bottom, 5 units inside window edges
        // at -640 and 360. The logo's corner keeps the same distance on the right and at the
        // bottom.
        EXPECT_TRUE(isInside(areaOf(hud, "mute"), {-635, 280, 115, 75})) << "frame " << frame;
    }
    EXPECT_TRUE(isInside(areaOf(hud, "logo"), {450, 300, 185, 55}));
}

TEST_P(BakeTest, HintsShowNothingOnTheFramesWhereTheyRest) {
    FlAnPlayer hud = play(HUD);
    // `areaOf` cannot see what is covered, so the menu is put away before an empty area is taken
    // to mean that a hint is resting.
    hud.setVisible(false, "menu");
    EXPECT_TRUE(areaOf(hud, "teach").isEmpty());
    for (const int kind : {1, 2}) {
        hud.gotoAndStop(kind, "celebration");
        hud.gotoAndStop(30, "celebration.inner");
        // Shows that the hint does draw midway; otherwise the empty area on frame 60 would prove
        // nothing.
        EXPECT_FALSE(areaOf(hud, "celebration").isEmpty()) << kind;
        hud.gotoAndStop(60, "celebration.inner"); // The game hides it after two seconds.
        EXPECT_TRUE(areaOf(hud, "celebration").isEmpty()) << kind;
    }
}

TEST_P(BakeTest, BallIsCentredOnItsBodyOnceTheTitleHasLeft) {
    FlAnPlayer ball = play(BALL);
    ball.gotoAndStop(20, "inner");
    // With the root still on its first frame the expected area runs from -20 to 36 in height, so
    // its middle is 8 units below the origin. Only the second root frame is held to being centred.
    expectNear(areaOf(ball, ""), {-13, -20, 26, 56}, 1.5);

    // Magnified, so that a picture one pixel off its place would show as the ball turns.
    constexpr double ZOOM = 10;
    ball.gotoAndStop(2);
    ball.gotoAndStop(99, "inner");
    const Rectangle area = areaOf(ball, "", Matrix::scaling(ZOOM, ZOOM));
    // Divided by the zoom to get back to design units. The tolerance of 0.2 is then two pixels of
    // the magnified picture.
    EXPECT_NEAR(area.centre().x / ZOOM, 0, 0.2);
    EXPECT_NEAR(area.centre().y / ZOOM, 0, 0.2);
}

TEST_P(BakeTest, SkyReachesFarPastTheViewport) {
    FlAnPlayer sky = play(SKY);
    // Shrinks 8000 by 8000 units to exactly the window, at 0.16 across and 0.09 down. Filling it
    // means that the sky reaches at least 4000 units from the centre each way. The window cuts off
    // whatever lies beyond, so a larger sky gives the same area and the tolerance can be 0.
    expectNear(areaOf(sky, "", Matrix::scaling(WIDTH / 8000.0, HEIGHT / 8000.0)), Rectangle::centred(WIDTH, HEIGHT), 0);
}

TEST(Bake, GivesTheSameBytesAsTheBuildDid) {
    const test::TempFolder folder;
    baker::bake(PITCHMOOR_ART_FOLDER, folder.path());
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) {
            const auto name = entry.path().lexically_relative(folder.path());
            // The comparison stands inside `EXPECT_TRUE` so that a failure names the file instead
            // of printing the contents of both.
            EXPECT_TRUE(file::read(entry.path()) == file::read(Folders::install() / "assets" / name)) << name;
            ++files;
        }
    }
    // The loop visits only what the new bake wrote, so a file that it failed to write would go
    // unnoticed without this count: 6 animations and 3 times 2 atlas files.
    EXPECT_EQ(files, 12) << "six animations, and one page and one description for each of three atlases";
}

} // namespace
} // namespace pm
