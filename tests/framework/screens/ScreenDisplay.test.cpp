/*
 * Checks that the two layers a screen draws on, one of display objects and one of GPU sprites,
 * behave alike when objects are added, turned and cleared. The fixture makes both roots but leaves
 * the layers unstarted, so a test can also call them before start(). Both add signals write into
 * one list, which shows the order across the layers.
 */
#include "framework/screens/ScreenDisplay.hpp"

#include "platform/display/Shape.hpp"
#include "platform/gpu/Image.hpp"
#include "support/TestHost.hpp"

#include <gmock/gmock.h>

#include <numbers>

namespace pm {
namespace {

using testing::ElementsAre;

struct EmptyApplication : Application {
    void onAddedToStage() override {}
};

struct ScreenDisplayTest : testing::Test {
    test::TestHost host;
    EmptyApplication& cpuRoot = host.launch<EmptyApplication>();
    gpu::SpritePtr gpuRoot = std::make_shared<gpu::Sprite>();
    ScreenDisplay layers;

    display::DisplayObjectPtr shape = std::make_shared<display::Shape>();
    gpu::ImagePtr image = std::make_shared<gpu::Image>(gpu::Texture::fromColor(1, 1));

    // Plain addresses, since one list has to hold objects of both layers.
    std::vector<const void*> announced;
    Connection addedToCpu = layers.onAddToCpu.add([this](auto& obj) { announced.push_back(&obj); });
    Connection addedToGpu = layers.onAddToGpu.add([this](auto& obj) { announced.push_back(&obj); });

    void start() {
        layers.startCpu(cpuRoot);
        layers.startGpu(gpuRoot);
    }
};

TEST_F(ScreenDisplayTest, AddsAndAnnouncesOnlyOnceStarted) {
    // No layer has a root yet, so these four calls must pass without an effect or an announcement.
    layers.addToCpu(shape);
    layers.addToGpu(image);
    layers.clearCpu();
    layers.clearGpu();
    EXPECT_TRUE(announced.empty());

    start();
    // A child that is already on each root makes the position count: with true the new object has
    // to land at index 0, not at the end.
    cpuRoot.addChild(std::make_shared<display::Shape>());
    gpuRoot->addChild(std::make_shared<gpu::Sprite>());
    layers.addToCpu(shape, true);
    layers.addToGpu(image, true);
    EXPECT_EQ(cpuRoot.children().front(), shape);
    EXPECT_EQ(gpuRoot->children().front(), image);
    EXPECT_THAT(announced, ElementsAre(shape.get(), image.get()));
}

TEST_F(ScreenDisplayTest, BothLayersTurnAlike) {
    start();
    layers.rotateCpu(90);
    layers.rotateGpu(90);
    // The CPU root keeps degrees and the GPU root radians, so 90 arrives there as pi / 2.
    EXPECT_DOUBLE_EQ(cpuRoot.rotation(), 90);
    EXPECT_DOUBLE_EQ(gpuRoot->rotation, std::numbers::pi / 2);

    // Degrees are multiplied by pi before the division, as the click areas do, to the last bit. At 3 degrees a
    // rounded pi / 180 gives a different double.
    constexpr double degrees = 3;
    ASSERT_NE(degrees * std::numbers::pi / 180, degrees * (std::numbers::pi / 180));
    layers.rotateGpu(degrees);
    EXPECT_EQ(gpuRoot->rotation, degrees * std::numbers::pi / 180);
}

TEST_F(ScreenDisplayTest, ClearingDisposesOfWhatWasOnTheGpuLayer) {
    start();
    layers.addToCpu(shape);
    layers.addToGpu(image);
    layers.clearCpu();
    layers.clearGpu();
    // The shape is just taken off its parent. The image also loses its texture, so a pointer held
    // past the clearing leads to an image with nothing to draw.
    EXPECT_EQ(shape->parent(), nullptr);
    EXPECT_EQ(image->parent(), nullptr);
    EXPECT_EQ(image->texture(), nullptr);
}

} // namespace
} // namespace pm
