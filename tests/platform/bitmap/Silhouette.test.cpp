/*
 * Checks the inner shadow and the smoothing of outlines. The shadow and one smoothing case are
 * held against slow references worked out for each pixel. The other cases measure where a smoothed
 * edge lies, which colours its pixels get and that level edges stay put.
 */
#include "platform/bitmap/Silhouette.hpp"

#include "support/Pictures.hpp"

#include <algorithm>
#include <cmath>

namespace pm {
namespace {

constexpr Argb SOLID = 0xFF204060;

Argb plainShadow(Argb pixel, Argb caster, const InnerShadow& shadow) {
    // The more transparent the caster, the deeper the shadow. Strength 2 with a caster alpha of
    // 0xC0 gives (1 - 192 / 255) * 2, about 0.49, and the cap holds at 1 for an empty caster.
    const double amount = pixel >> 24 == 0 ? 0 : std::min(1.0, (1 - (caster >> 24) / 255.0) * shadow.strength);
    Argb result = pixel & 0xFF000000;
    for (const int shift : {0, 8, 16}) {
        const double level = std::lerp(pixel >> shift & 0xFF, shadow.colour >> shift & 0xFF, amount);
        result |= static_cast<Argb>(std::lround(level)) << shift;
    }
    return result;
}

TEST(Silhouette, InnerShadowAgreesWithShadingPixelByPixel) {
    for (const InnerShadow& shadow :
         {InnerShadow{10, 0x06AA30, 2}, InnerShadow{1, 0xFFFF0000, 1}, InnerShadow{99, 0, 1}}) {
        const Bitmap original =
            test::patchwork(150, 60, {0, SOLID, 0xFFFFFFFF, 0xC0804020, 0x40FFFFFF}, shadow.distance);
        const Bitmap expected = test::pictureOf(150, 60, [&](int x, int y) {
            // The caster lies distance rows higher. At distance 99 it is above the 60 rows for
            // each pixel, where reads give 0, so visible pixels are shaded in full.
            return plainShadow(original.pixel(x, y), original.pixel(x, y - shadow.distance), shadow);
        });

        Bitmap picture = original;
        drawInnerShadow(picture, shadow);
        EXPECT_TRUE(test::samePicture(picture, expected)) << shadow.distance;
    }
}

TEST(Silhouette, SmoothingRecoversTheLineBehindAStaircase) {
    constexpr int SIZE = 120;
    for (const bool isUpright : {false, true}) {
        for (const double slope : {0.1, -0.3, 0.7}) {
            const auto edgeAt = [&](int along) { return SIZE / 2.0 + (along - SIZE / 2.0) * slope; };
            Bitmap picture = test::pictureOf(SIZE, SIZE, [&](int x, int y) {
                return (isUpright ? x + 0.5 > edgeAt(y) : y + 0.5 > edgeAt(x)) ? SOLID : 0;
            });

            smoothOutline(picture, SOLID);

            for (int along = 10; along < SIZE - 10; ++along) {
                double air = 0;
                for (int across = 0; across < SIZE; ++across) {
                    // Adding up transparency across the edge gives its position with fractions,
                    // since the side before it is empty.
                    air +=
                        1 - ((isUpright ? picture.pixel(across, along) : picture.pixel(along, across)) >> 24) / 255.0;
                }
                // The staircase is up to half a pixel off.
                ASSERT_NEAR(air, edgeAt(along), 0.2)
                    << "slope " << slope << " at " << along << ", upright " << isUpright;
            }
        }
    }
}

TEST(Silhouette, SmoothingKeepsColoursAndGivesTheFringeToNewPixels) {
    const Bitmap original = test::pictureOf(60, 30, [](int x, int y) { return y > 8 + x / 5 ? SOLID : 0; });
    Bitmap picture = original;

    smoothOutline(picture, 0xFFABCDEF);

    // At x = 20 the solid part starts below row 8 + 20 / 5 = 12, at x = 19 below row 11. So (20,
    // 12) is newly covered and takes the fringe, while (19, 12) keeps its colour and loses alpha.
    EXPECT_EQ(picture.pixel(20, 12) & 0xFFFFFF, 0xABCDEF);
    EXPECT_EQ(picture.pixel(19, 12) & 0xFFFFFF, SOLID & 0xFFFFFF);
    EXPECT_LT(picture.pixel(19, 12), SOLID);
    EXPECT_EQ(picture.pixel(20, 11), 0);
    EXPECT_EQ(picture.pixel(20, 14), SOLID);
}

TEST(Silhouette, SmoothingAlongTheOutlineAgreesWithSmoothingEveryPixel) {
    // A valley and a peak, whose corners are rounded by more than a pixel.
    const Bitmap original =
        test::pictureOf(100, 60, [](int x, int y) { return y > 45 - std::abs(x % 60 - 30) ? SOLID : 0; });
    const Bitmap expected = test::pictureOf(100, 60, [&](int x, int y) {
        int count = 0;
        for (int i = 0; i < 13 * 13; ++i) {
            count += original.pixel(std::clamp(x + i % 13 - 6, 0, 99), std::clamp(y + i / 13 - 6, 0, 59)) != 0 ? 1 : 0;
        }
        // Full rows count 13 each. On a level edge the top solid row sees 7 * 13 = 91, giving 13
        // and alpha 255, and the row above sees 78, giving 0, so level edges stay sharp.
        const Argb alpha = std::clamp(count - 6 * 13, 0, 13) * 255 / 13;
        return alpha == 0 ? 0 : (SOLID & 0xFFFFFF) | alpha << 24;
    });
    Bitmap picture = original;

    smoothOutline(picture, SOLID);

    EXPECT_TRUE(test::samePicture(picture, expected));
}

TEST(Silhouette, SmoothingLeavesLevelGroundAndThePicturesEdgesAlone) {
    Bitmap original(40, 20);
    original.fillRect({0, 12, 40, 8}, SOLID);
    Bitmap picture = original;

    smoothOutline(picture, SOLID);

    EXPECT_TRUE(test::samePicture(picture, original));
}

} // namespace
} // namespace pm
