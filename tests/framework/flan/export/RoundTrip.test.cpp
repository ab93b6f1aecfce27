#include "framework/assets/AssetManager.hpp"
#include "framework/assets/sources/FileAssetSource.hpp"
#include "framework/flan/export/FlAnExporter.hpp"
#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "platform/bitmap/Png.hpp"
#include "platform/display/TextField.hpp"
#include "platform/gpu/Layer.hpp"
#include "platform/storage/Folders.hpp"
#include "support/Authoring.hpp"
#include "support/EachRenderer.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

using namespace test;

constexpr int WINDOW_PIXELS = 240;
constexpr int PAGE_PIXELS = 256;
constexpr int SCENE_FRAMES = 12;
constexpr double FRAME_MS = 33.4;
constexpr Matrix TO_WINDOW = Matrix::translation(WINDOW_PIXELS / 2.0, WINDOW_PIXELS / 2.0);

// The GPU resamples finished pictures where the CPU draws outlines, so turned and scaled edges come out a little
// softer. Both limits are in levels of 255, of the channel that differs most.
constexpr int MAX_PIXEL_DIFFERENCE = 100;
constexpr double MAX_MEAN_DIFFERENCE = 0.5;

// A renderer that does not filter shows the picture's pixel under each sample, so an edge may move by half a picture's
// pixel, which is 1.1 window pixels on the swollen hand, and its own way of filling turned quads moves it by one more.
// There each pixel is compared with the nearest match among the pixels that the CPU drew this far from it.
constexpr int UNFILTERED_REACH = 3;

/// A pennant on a pole: taller than it is wide, and like itself under no turn or mirroring.
display::DisplayObjectPtr makeFlag() {
    const auto flag = makeBox("flag", {0, -150, 6, 150}, WHITE);
    flag->graphics()->beginFill(0xFFE8503A);
    flag->graphics()->moveTo({6, -150});
    flag->graphics()->lineTo({40, -130});
    flag->graphics()->lineTo({6, -118});
    return flag;
}

/// A turning arm with a hand that swells on a timeline of its own.
display::DisplayObjectPtr makeArm() {
    const auto glove = std::make_shared<display::Shape>();
    glove->graphics()->beginFill(0xFFFFC93C);
    glove->graphics()->drawEllipse({-8, -5, 16, 10});
    const auto hand = makeClip("hand");
    for (const double scale : {1.0, 1.4, 1.8}) {
        hand->addFrame({{glove, Matrix::scaling(scale, scale)}});
    }
    const auto sleeve = makeBox("sleeve", {0, -4, 40, 8}, 0xFF4FB3E8);
    const auto arm = makeClip("arm");
    for (int frame = 0; frame < 5; ++frame) {
        const Matrix turn = Matrix::rotation(0.4 * frame);
        arm->addFrame({{sleeve, turn}, {hand, Matrix::translation(40, 0).then(turn)}});
    }
    return arm;
}

display::TimelineClipPtr makeScene() {
    const auto ground = makeBox("ground", {-110, 0, 220, 110}, 0xFF0E872D);
    const auto lamp = makeBox("lamp", {-10, -10, 20, 20}, WHITE);
    lamp->setFilters({display::GlowFilter{.colour = 0xFFFF40FF, .blurX = 14, .blurY = 14, .quality = 2}});
    const auto digits = std::make_shared<display::TextField>(
        display::TextFormat{
            .font = "League Spartan", .size = 40, .colour = WHITE, .weight = display::FontWeight::BLACK},
        "69");
    const auto flag = makeFlag();
    const auto arm = makeArm();

    const auto scene = makeClip("scene");
    for (int frame = 0; frame < SCENE_FRAMES; ++frame) {
        scene->addFrame({{ground},
                         {flag, Matrix::rotation(0.03 * frame).then(Matrix::translation(-100, 50))},
                         {arm, Matrix::scaling(1.25, 1.25).then(Matrix::translation(3.3 * frame, -10))},
                         {lamp, Matrix::translation(60 - frame, -80)},
                         {digits, {-1, 0, 0.2, 1, 0, 60}, {.blueMultiplier = 0, .alphaMultiplier = 0.7}}});
    }
    return scene;
}

void exportScene(const TempFolder& folder) {
    FlAnExportOptions options;
    options.addTrim("arm");
    options.addTrim("lamp");
    FlAnExporter::ImageLibrary library;
    const FlAnClipPtr clip = FlAnExporter::exportTimelineClip(makeScene(), library, options);
    FlAnExporter::prefixImageRange(library, "scn");
    const auto places = FlAnExporter::packImages(library, PAGE_PIXELS, 4, true);
    ASSERT_TRUE(library.at(1).rotated) << "the flag";

    // Described without its border, a picture is read back at its authored place.
    for (FlAnImage& picture : library) {
        picture.border = 0;
    }
    folder.write("scene.amf", FlAnFormatter::getAmfFile(*clip));
    folder.write("scene.png", png::encode(FlAnExporter::getPackedTexture(library, places, PAGE_PIXELS)));
    folder.write("scene.xml", FlAnExporter::getPackedDataGpu(library, places, "scene", PAGE_PIXELS));
}

int difference(Argb a, Argb b) {
    int most = 0;
    for (const int shift : {0, 8, 16}) {
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    }
    return most;
}

/// How far each pixel played is from the nearest match among those drawn within `reach` of it.
void expectAlike(const Bitmap& played, const Bitmap& drawn, int reach) {
    int largest = 0;
    double sum = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            int levels = 255;
            for (int near = std::max(y - reach, 0); near <= std::min(y + reach, drawn.height() - 1); ++near) {
                for (int across = std::max(x - reach, 0); across <= std::min(x + reach, drawn.width() - 1); ++across) {
                    levels = std::min(levels, difference(played.pixel(x, y), drawn.pixel(across, near)));
                }
            }
            largest = std::max(largest, levels);
            sum += levels;
        }
    }
    EXPECT_LE(largest, MAX_PIXEL_DIFFERENCE);
    EXPECT_LE(sum / static_cast<double>(drawn.pixels().size()), MAX_MEAN_DIFFERENCE);
}

class FlAnRoundTrip : public testing::Test, public OnEachRenderer {};

INSTANTIATE_TEST_SUITE_P(Renderers, FlAnRoundTrip, EACH_RENDERER, nameOfRenderer);

TEST_P(FlAnRoundTrip, AnExportedScenePlaysOnTheGpuAsTheCpuDrawsIt) {
    TestHost host(drawn({.width = WINDOW_PIXELS, .height = WINDOW_PIXELS}));
    gpu::Layer layer(host.stage(), std::make_shared<gpu::Sprite>());
    layer.start();
    host.runFrames();
    const Bitmap background = host.screenshot();

    const TempFolder folder;
    FlAnFormatter::registerClasses();
    ASSERT_NO_FATAL_FAILURE(exportScene(folder));
    Folders::setInstall(folder.path());
    AssetManager::setAssetSource(std::make_unique<FileAssetSource>());
    TextureManager::addAtlas("scene", "scene", {"scn"});
    TextureManager::loadAtlas("scene");
    host.runFrames(5);
    ASSERT_TRUE(TextureManager::hasLoadedAtlas("scene"));

    FlAnPlayer player("scene.amf", "scene", "scn");
    layer.root()->addChild(player.graphic);
    const auto scene = makeScene();
    for (int frame = 1; frame <= SCENE_FRAMES + 2; ++frame) {
        SCOPED_TRACE(frame);
        player.render(TO_WINDOW);
        Bitmap drawn = background;
        scene->drawInto(drawn, TO_WINDOW);
        expectAlike(host.screenshot(), drawn, filters() ? 0 : UNFILTERED_REACH);

        player.update(FRAME_MS);
        scene->advanceFrame();
    }
}

} // namespace
} // namespace pm
