#include "platform/gpu/Page.hpp"

#include "platform/gpu/Image.hpp"
#include "platform/gpu/Layer.hpp"
#include "support/EachRenderer.hpp"
#include "support/Pictures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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

constexpr Argb SKY = 0xFF4FB3E8;

/// A picture drawn through each of SDL's renderers that a desktop may end up with.
class PageTest : public testing::Test, public test::OnEachRenderer {
protected:
    PageTest() {
        layer.start();
        host.runFrames();
        root->addChild(std::make_shared<Image>(Texture::fromColor(SIDE, SIDE, SKY)));
    }

    struct Placement {
        double scale;
        Point position;
        double rotation; ///< Radians.
    };

    Bitmap show(
        const TexturePtr& texture, const Placement& placement,
        const std::function<void(Image&)>& prepare = [](Image&) {}) {
        const auto image = std::make_shared<Image>(texture);
        prepare(*image);
        image->scaleX = image->scaleY = placement.scale;
        image->setPosition(placement.position);
        image->rotation = placement.rotation;
        root->addChild(image);
        const Bitmap shot = host.screenshot();
        root->removeChild(*image);
        return shot;
    }

    test::TestHost host{drawn({.width = SIDE, .height = SIDE})};
    SpritePtr root = std::make_shared<Sprite>();
    Layer layer{host.stage(), root};
};

INSTANTIATE_TEST_SUITE_P(Renderers, PageTest, test::EACH_RENDERER, test::nameOfRenderer);

/// Under a renderer that does not filter, whether each pixel of an upright picture's place shows the pixel of the
/// picture under its centre over the sky, or one beside that: the renderer takes the corners of what it copies to whole
/// pixels of the picture, so it may be one off. Sky where the picture is opaque is never one off. Only the colour
/// counts: this renderer blends the window's alpha too.
testing::AssertionResult showsPicture(const Bitmap& shot, const Bitmap& picture, double scale, Point position) {
    const auto over = [](Argb colour) {
        const Argb alpha = colour >> 24;
        Argb result = 0xFF000000;
        for (const int shift : {0, 8, 16}) {
            const Argb blended = ((colour >> shift & 0xFF) * alpha + (SKY >> shift & 0xFF) * (255 - alpha) + 127) / 255;
            result |= blended << shift;
        }
        return result;
    };
    const auto isNear = [](Argb a, Argb b) {
        return test::samePicture(Bitmap(1, 1, a | 0xFF000000), Bitmap(1, 1, b | 0xFF000000), 4);
    };
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const int column = static_cast<int>(std::floor((x + 0.5 - position.x) / scale));
            const int row = static_cast<int>(std::floor((y + 0.5 - position.y) / scale));
            bool isShown = false;
            for (int dy = -1; dy <= 1 && !isShown; ++dy) {
                for (int dx = -1; dx <= 1 && !isShown; ++dx) {
                    const bool isOnPicture = picture.rect().contains({column + dx + 0.5, row + dy + 0.5});
                    isShown = isNear(shot.pixel(x, y), isOnPicture ? over(picture.pixel(column + dx, row + dy)) : SKY);
                }
            }
            if (!isShown) {
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << shot.pixel(x, y);
            }
        }
    }
    return testing::AssertionSuccess();
}

TEST_P(PageTest, SkippingTheClearPartsLeavesThePictureAsItWas) {
    const TexturePtr whole = Texture::fromBitmap(hillside());
    const TexturePtr skipping = Texture::fromBitmap(hillside(), {.skipsClearParts = true});
    const std::vector<Placement> placements{
        {1, {0, 0}, 0},         {1, {50, 70}, 0},          {0.4873, {10.3, 20.7}, 0}, {2.25, {-33.5, -50.25}, 0},
        {1.37, {0.5, 99.5}, 0}, {0.731, {-7.77, 3.49}, 0}, {1, {60, 5}, 0.3}};
    for (const Placement& placement : placements) {
        SCOPED_TRACE(testing::Message() << "scale " << placement.scale << " at " << placement.position.x << ", "
                                        << placement.position.y << ", turned " << placement.rotation);
        const Bitmap banded = show(skipping, placement);
        if (filters() || placement.rotation != 0) {
            // Where a pixel's sample falls between two pixels of the picture, the parts may round it differently.
            EXPECT_TRUE(test::samePicture(banded, show(whole, placement), 1));
        } else {
            EXPECT_TRUE(showsPicture(banded, hillside(), placement.scale, placement.position));
            EXPECT_TRUE(showsPicture(show(whole, placement), hillside(), placement.scale, placement.position));
        }
    }
}

TEST_P(PageTest, ALineOfAPictureThatSkipsItsClearPartsStretchesAsItDoesOfTheWholePicture) {
    const struct {
        const char* name;
        Point topLeft; ///< Texture coordinates.
        Point bottomRight;
    } lines[] = {
        {"the first column", {0, 0}, {0, 1}},
        {"a column", {150.5 / 300, 0}, {150.5 / 300, 1}},
        {"the last column, at its far edge", {1, 0}, {1, 1}},
        {"the last row, at its far edge", {0, 1}, {1, 1}},
    };
    for (const auto& line : lines) {
        const auto stretched = [&](TextureOptions options) {
            return show(Texture::fromBitmap(hillside(), options), {1, {10.5, 20}, 0}, [&](Image& image) {
                image.setTexCoords(0, line.topLeft);
                image.setTexCoords(1, {line.bottomRight.x, line.topLeft.y});
                image.setTexCoords(2, {line.topLeft.x, line.bottomRight.y});
                image.setTexCoords(3, line.bottomRight);
            });
        };
        EXPECT_TRUE(test::samePicture(stretched({.skipsClearParts = true}), stretched({}), 1)) << line.name;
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
