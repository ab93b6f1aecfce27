#include "platform/gpu/Page.hpp"

#include "platform/gpu/Image.hpp"
#include "platform/gpu/Layer.hpp"
#include "support/Pictures.hpp"
#include "support/TestHost.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace pm::gpu {
namespace {

constexpr int SIDE = 400;

/// Clear above a wavy line with a soft edge, and below it colours that change from pixel to pixel, so that any
/// difference in filtering shows.
Bitmap hillside() {
    return test::pictureOf(300, 200, [](int x, int y) {
        const double ground = 120 + 30 * std::sin(x / 20.0);
        const auto alpha = static_cast<Argb>(std::clamp((y - ground) * 128, 0.0, 255.0));
        return alpha << 24 | static_cast<Argb>(x * 7 % 256) << 16 | static_cast<Argb>(y * 5 % 256) << 8 | 0x40;
    });
}

class PageTest : public testing::Test {
protected:
    PageTest() {
        layer.start();
        host.runFrames();
        const auto sky = std::make_shared<Image>(Texture::fromColor(SIDE, SIDE, 0xFF4FB3E8));
        root->addChild(sky);
    }

    struct Placement {
        double scale;
        Point position;
        double rotation; ///< Radians.
    };

    Bitmap show(const TexturePtr& texture, const Placement& placement) {
        const auto image = std::make_shared<Image>(texture);
        image->scaleX = image->scaleY = placement.scale;
        image->setPosition(placement.position);
        image->rotation = placement.rotation;
        root->addChild(image);
        const Bitmap shot = host.screenshot();
        root->removeChild(*image);
        return shot;
    }

    test::TestHost host{{.width = SIDE, .height = SIDE, .rendering = test::Rendering::REAL}};
    SpritePtr root = std::make_shared<Sprite>();
    Layer layer{host.stage(), root};
};

TEST_F(PageTest, SkippingTheClearPartsLeavesThePictureAsItWas) {
    const TexturePtr whole = Texture::fromBitmap(hillside());
    const TexturePtr skipping = Texture::fromBitmap(hillside(), {.skipsClearParts = true});
    const std::vector<Placement> placements{
        {1, {0, 0}, 0}, {1, {50, 70}, 0}, {0.4873, {10.3, 20.7}, 0}, {2.25, {-33.5, -50.25}, 0}, {1, {60, 5}, 0.3}};
    for (const Placement& placement : placements) {
        SCOPED_TRACE(testing::Message() << "scale " << placement.scale << " at " << placement.position.x << ", "
                                        << placement.position.y << ", turned " << placement.rotation);
        // Where a pixel's sample falls between two pixels of the picture, the parts may round it differently.
        EXPECT_TRUE(test::samePicture(show(skipping, placement), show(whole, placement), 1));
    }
}

/// Notes how much of the window is drawn.
struct MeasuringDevice final : Device {
    struct Texture final : DeviceTexture {
        void write(std::span<const Argb>) override {}
    };

    std::unique_ptr<DeviceTexture> createTexture(int, int) override { return std::make_unique<Texture>(); }
    void clear() override {}
    void setClip(const std::optional<Rectangle>&) override {}
    void draw(DeviceTexture&, std::span<const Quad> quads) override {
        for (const Quad& quad : quads) {
            drawnArea += (quad.corners[3].x - quad.corners[0].x) * (quad.corners[3].y - quad.corners[0].y);
        }
    }
    void present() override {}

    double drawnArea = 0;
};

TEST(Page, OnlyTheColouredBandsOfAPictureThatSkipsItsClearPartsAreDrawn) {
    MeasuringDevice device;
    Renderer renderer(device);
    const auto drawnArea = [&](const Bitmap& picture) {
        Image image(Texture::fromBitmap(picture, {.skipsClearParts = true}));
        image.scaleX = image.scaleY = 2;
        device.drawnArea = 0;
        renderer.beginFrame();
        image.render(renderer, Matrix(), 1);
        renderer.endFrame();
        return device.drawnArea / 4;
    };

    Bitmap ground(300, 200, 0);
    ground.fillRect({0, 150, 300, 50}, 0xFF0E872D);
    EXPECT_DOUBLE_EQ(drawnArea(ground), 300 * 51) << "and a row of margin";

    Bitmap speck(300, 200, 0);
    speck.setPixel(130, 10, 0x01000000);
    EXPECT_DOUBLE_EQ(drawnArea(speck), 20 * 3) << "one band";

    EXPECT_DOUBLE_EQ(drawnArea(Bitmap(300, 200, 0)), 0);
    EXPECT_DOUBLE_EQ(drawnArea(Bitmap(300, 200, 0xFFFFFFFF)), 300 * 200);
}

} // namespace
} // namespace pm::gpu
