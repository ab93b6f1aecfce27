/*
 * Draws small scenes through the whole path, from images and shapes on a layer or the display list
 * down to SDL, and judges them by the pixels of a screenshot. The fixture repeats each of its
 * tests for each renderer, so expected colours are exact only where no rounding or filtering can
 * differ, and otherwise go through IsColour. The last part leaves out the layer: SoftwareCopies
 * hands quads straight to a device on SDL's software renderer and counts wrong pixels while a
 * picture slides over the window.
 */
#include "platform/gpu/sdl/SdlDevice.hpp"

#include "platform/display/Shape.hpp"
#include "platform/gpu/CompressedPage.hpp"
#include "platform/gpu/Layer.hpp"
#include "platform/gpu/QuadBatch.hpp"
#include "platform/gpu/TextureAtlas.hpp"
#include "support/EachRenderer.hpp"
#include "support/OffscreenDevice.hpp"
#include "support/Pictures.hpp"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <string>

namespace pm::gpu {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr Argb BLACK = 0xFF000000;
constexpr Argb WHITE = 0xFFFFFFFF;
constexpr Argb RED = 0xFFFF0000;
constexpr Argb GREEN = 0xFF00FF00;
constexpr Argb BLUE = 0xFF0000FF;
constexpr int SIDE = 64;

MATCHER_P(IsColour, expected, "") {
    *result_listener << "0x" << std::hex << arg << " for 0x" << expected;
    // Blue, green and red may each be off by 3 of 255, which leaves room for rounding and slight
    // filtering. Alpha is not compared.
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) <= 3;
    });
}

/// Red and green above blue and white, 8 by 4 pixels each.
Bitmap quarters() {
    // White is the ground, and the lower right quarter is what the three fills leave of it.
    Bitmap picture(16, 8, WHITE);
    picture.fillRect({0, 0, 8, 4}, RED);
    picture.fillRect({8, 0, 8, 4}, GREEN);
    picture.fillRect({0, 4, 8, 4}, BLUE);
    return picture;
}

/// The four corner pixels of where such a picture lies in a screenshot, and the pixel beyond the last.
std::array<Argb, 5> cornersOf(const Bitmap& shot, int x, int y) {
    // The picture is 16 by 8, so its last pixel is 15 across and 7 down, and 16, 8 is the first
    // one diagonally past it.
    return {shot.pixel(x, y), shot.pixel(x + 15, y), shot.pixel(x, y + 7), shot.pixel(x + 15, y + 7),
            shot.pixel(x + 16, y + 8)};
}

/// Pixels through each of SDL's renderers that a desktop may end up with.
class SdlDeviceTest : public testing::Test, public test::OnEachRenderer {
protected:
    SdlDeviceTest() {
        layer.start();
        host.runFrames();
    }

    // The reference stays good while the image is a child of the root; removeChildren() ends that.
    Image& show(const TexturePtr& texture, Point position = {}) {
        const auto image = std::make_shared<Image>(texture);
        image->setPosition(position);
        layer.root()->addChild(image);
        return *image;
    }

    static std::shared_ptr<display::Shape> box(const Rectangle& area, Argb colour) {
        auto shape = std::make_shared<display::Shape>();
        shape->graphics()->beginFill(colour);
        // A corner radius of 0 gives a plain rectangle.
        shape->graphics()->drawRoundRect(area, 0);
        return shape;
    }

    test::TestHost host{drawn({.width = SIDE, .height = SIDE})};
    Layer layer{host.stage(), std::make_shared<Sprite>()};
};

INSTANTIATE_TEST_SUITE_P(Renderers, SdlDeviceTest, test::EACH_RENDERER, test::nameOfRenderer);

TEST_P(SdlDeviceTest, RegionsComeOutRightWhenTrimmedPackedTurnedOrMirrored) {
    const Bitmap picture = quarters();
    Bitmap page(32, 32);
    page.copyPixels(picture, picture.rect(), {2, 2});
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // A quarter turn clockwise: the picture's top row becomes column 27 and its bottom row
            // column 20, so the turned copy takes 20 to 27 across and 10 to 25 down, as the atlas
            // says below.
            page.setPixel(27 - y, 10 + x, picture.pixel(x, y));
        }
    }
    TextureAtlas atlas(R"(<TextureAtlas>
        <SubTexture name="plain" x="2" y="2" width="16" height="8"/>
        <SubTexture name="turned" x="20" y="10" rotated="true" width="8" height="16"
                    frameX="-3" frameY="-5" frameWidth="30" frameHeight="20"/></TextureAtlas>)");
    atlas.setTexture(Texture::fromBitmap(page));
    show(atlas.getTexture("plain"), {1, 1});
    // The bounds are those of the frame, not of the trimmed region. The frame's offsets of -3 and
    // -5 put the picture 3 across and 5 down inside it, hence at 23, 35 in the window.
    EXPECT_EQ(show(atlas.getTexture("turned"), {20, 30}).bounds(), (Rectangle{0, 0, 30, 20}));
    // Mirrored about its own left side, the picture runs from 60 back to 44.
    show(atlas.getTexture("plain"), {60, 1}).scaleX = -1;

    const Bitmap shot = host.screenshot();
    EXPECT_THAT(cornersOf(shot, 1, 1), ElementsAre(RED, GREEN, BLUE, WHITE, BLACK));
    EXPECT_THAT(cornersOf(shot, 23, 35), ElementsAre(RED, GREEN, BLUE, WHITE, BLACK));
    EXPECT_THAT(cornersOf(shot, 44, 1), ElementsAre(GREEN, RED, WHITE, BLUE, BLACK));
}

TEST_P(SdlDeviceTest, ScaledAndTurnedPicturesHaveNoDarkFringe) {
    Bitmap picture(8, 8);
    picture.fillRect({2, 2, 4, 4}, WHITE);
    // White over white has to stay white however soft the edges become. If filtering mixed in the
    // colour of the pixels around the square, grey would show.
    show(Texture::fromColor(SIDE, SIDE, WHITE));
    for (const double angle : {0.0, 0.5}) {
        Image& image = show(Texture::fromBitmap(picture), {20.3, 0.4});
        image.setSize(40, 40);
        image.rotation = angle;
    }
    const Bitmap shot = host.screenshot();
    EXPECT_THAT(shot.pixels(), testing::Each(IsColour(WHITE)));
}

TEST_P(SdlDeviceTest, AlphasMultiplyDownTheTree) {
    show(Texture::fromColor(SIDE, SIDE, BLUE));
    const auto batch = std::make_shared<QuadBatch>();
    QuadBatch part;
    // The alphas are 0xCC / 255 = 0.8, then 0.625 for the image and 0.5 for the batch, together
    // 0.25. Red comes to 64 (0x40) and leaves 191 (0xBF) of the blue.
    part.addImage(Image(Texture::fromColor(8, 8, 0xCCFF0000)), 0.625, {});
    part.x = 10;
    batch->addQuadBatch(part);
    batch->alpha = 0.5;
    layer.root()->addChild(batch);
    EXPECT_THAT(host.screenshot().pixel(14, 4), IsColour(0xFF4000BF));
}

TEST_P(SdlDeviceTest, TextureCoordinatesPickWhatIsShownAndStayOnThePage) {
    Image& image = show(Texture::fromBitmap(quarters()));
    // Both left corners move to the middle of the page, so only its right half, green above white,
    // is shown.
    image.setTexCoords(0, {0.5, 0});
    image.setTexCoords(2, {0.5, 1.5});
    const Bitmap shot = host.screenshot();
    EXPECT_THAT(shot.pixel(3, 1), IsColour(GREEN));
    // Taken as given, the coordinates come to about 1.2 of the page's height here. Held at the
    // edge that is the white lower row; wrapped round to 0.2 it would be green.
    EXPECT_THAT(shot.pixel(3, 6), IsColour(WHITE));
}

TEST_P(SdlDeviceTest, ALineOrAPixelOfThePageStretchesOverAQuadThatReachesPastTheWindow) {
    // Red and blue are the picture's fifth column, blue and white its seventh row.
    const struct {
        const char* name;
        // Where both points share u or v, the part of the page has no width or no height, and a
        // single line or pixel fills the quad.
        Point topLeft;
        Point bottomRight;
        std::array<Argb, 4> corners;
    } cases[] = {
        {"a column", {4.5 / 16, 0}, {4.5 / 16, 1}, {RED, RED, BLUE, BLUE}},
        {"a row", {0, 6.5 / 8}, {1, 6.5 / 8}, {BLUE, WHITE, BLUE, WHITE}},
        {"a pixel", {12.5 / 16, 1.5 / 8}, {12.5 / 16, 1.5 / 8}, {GREEN, GREEN, GREEN, GREEN}},
        {"the centre of the first column", {0.5 / 16, 0}, {0.5 / 16, 1}, {RED, RED, BLUE, BLUE}},
        {"the centre of the last row", {0, 7.5 / 8}, {1, 7.5 / 8}, {BLUE, WHITE, BLUE, WHITE}},
        {"the centre of the last pixel", {15.5 / 16, 7.5 / 8}, {15.5 / 16, 7.5 / 8}, {WHITE, WHITE, WHITE, WHITE}},
        {"the first column", {0, 0}, {0, 1}, {RED, RED, BLUE, BLUE}},
        {"the last row", {0, 1}, {1, 1}, {BLUE, WHITE, BLUE, WHITE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the picture of the case before, which would otherwise show through where this
        // one fails to draw.
        layer.root()->removeChildren();
        Image& image = show(Texture::fromBitmap(quarters()), {-30.3, -20.6});
        image.setSize(80.4, 60);
        image.setTexCoords(0, c.topLeft);
        image.setTexCoords(1, {c.bottomRight.x, c.topLeft.y});
        image.setTexCoords(2, {c.topLeft.x, c.bottomRight.y});
        image.setTexCoords(3, c.bottomRight);
        const Bitmap shot = host.screenshot();
        // The quad ends at 50.1 across and 39.4 down, so 49 and 38 are the last column and row
        // whose centres it covers.
        EXPECT_THAT((std::array{shot.pixel(0, 0), shot.pixel(49, 0), shot.pixel(0, 38), shot.pixel(49, 38)}),
                    ElementsAre(IsColour(c.corners[0]), IsColour(c.corners[1]), IsColour(c.corners[2]),
                                IsColour(c.corners[3])));
        // The centres at 39.5 down and 50.5 across lie just past the quad, so nothing may be drawn
        // there.
        EXPECT_THAT((std::array{shot.pixel(10, 39), shot.pixel(50, 20)}), Each(IsColour(BLACK)));
    }
}

TEST_P(SdlDeviceTest, APictureThatReachesFarPastTheWindowShowsThePixelsUnderIt) {
    // Each pixel of the page a colour of its own, each spread over 20 by 20 of the window's, so that the picture is
    // some 40,000 pixels on a side. A renderer that made room for all of it would need gigabytes.
    constexpr int PAGE = 2048;
    constexpr double SCALE = 20;
    // Neighbouring columns differ by 37 in red and rows by 53 in green, modulo 256, so a picture
    // shifted by one page pixel misses IsColour's limit of 3 by far.
    const auto colourAt = [](int x, int y) {
        return 0xFF000000 | static_cast<Argb>(x * 37 % 256) << 16 | static_cast<Argb>(y * 53 % 256) << 8 | 0x80;
    };
    const Point shownAtTopLeft{1000.3, 1000.6};
    // The position is -20006, -20012, which brings the point 1000.3, 1000.6 of the page to the
    // window's top left corner.
    Image& image = show(Texture::fromBitmap(test::pictureOf(PAGE, PAGE, colourAt)), shownAtTopLeft * -SCALE);
    image.scaleX = image.scaleY = SCALE;

    const Bitmap shot = host.screenshot();
    // Each pixel of the page is looked at where it shows nearest its centre, where filtering takes in least of the
    // pixels around it.
    for (int row = 1001; row < 1003; ++row) {
        // Columns 1001 and 1002 have their centres at 24 and 44 in the window, rows 1001 and 1002
        // at 18 and 38, all well inside its 64 pixels.
        for (int column = 1001; column < 1003; ++column) {
            const Point centre = (Point{column + 0.5, row + 0.5} - shownAtTopLeft) * SCALE;
            const int x = static_cast<int>(std::floor(centre.x));
            const int y = static_cast<int>(std::floor(centre.y));
            EXPECT_THAT(shot.pixel(x, y), IsColour(colourAt(column, row))) << "at " << x << ", " << y;
        }
    }
}

TEST_P(SdlDeviceTest, APictureThatIsNotFiniteDrawsNothingAndTheRestStill) {
    // As an animation may bring them: a scale so large that it overflows gives corners infinitely far, and with a
    // coordinate of 0 one at no number at all.
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<std::string, std::function<void(Image&)>>> spoilt{
        {"an infinite scale", [](Image& image) { image.scaleX = INFINITE; }},
        {"an infinite scale, turned",
         [](Image& image) {
             image.scaleY = -INFINITE;
             image.rotation = 0.5;
         }},
        {"an overflowing scale, turned",
         [](Image& image) {
             // Still a finite number, but times the picture's width of 16 it passes the largest
             // double, about 1.8e308.
             image.scaleX = 1e308;
             image.rotation = 1;
         }},
        {"a place that is no number", [](Image& image) { image.x = NOT_A_NUMBER; }},
        {"a corner of the page that is no number",
         [](Image& image) {
             // The quad's place in the window is sound here; only one of its texture coordinates
             // is not.
             image.setTexCoords(3, {NOT_A_NUMBER, 1});
         }},
    };
    for (const auto& [name, spoil] : spoilt) {
        layer.root()->removeChildren();
        // One picture before the spoilt one and one after it show that neither what was drawn nor
        // what follows is lost.
        show(Texture::fromColor(SIDE, SIDE, BLUE));
        Image& image = show(Texture::fromBitmap(quarters()), {10, 10});
        image.setSize(30, 30);
        // Spoilt last, so that sizing the picture cannot undo it.
        spoil(image);
        show(Texture::fromColor(8, 8, RED), {40, 40});
        const Bitmap shot = host.screenshot();
        // This pixel lies outside the place of 10 to 40 that the picture would have, so it also
        // shows that no stretched remains of it were drawn.
        EXPECT_EQ(shot.pixel(5, 5), BLUE) << name;
        EXPECT_EQ(shot.pixel(44, 44), RED) << name;
    }
}

TEST_P(SdlDeviceTest, TheStageSizeIsFittedToTheViewPortWhichClips) {
    host.resize(100, 80);
    host.runFrames();
    layer.setViewPort({70, 10, 20, 20});
    // A stage of 10 in a view port of 20 doubles everything. The picture at 5, 5 starts 10 pixels
    // into the view port, at 80, 20, and would be 100 wide, but is cut at 90, 30.
    layer.setStageSize({10, 10});
    show(Texture::fromColor(50, 50, RED), {5, 5});

    Bitmap expected(100, 80, BLACK);
    expected.fillRect({80, 20, 10, 10}, RED);
    EXPECT_TRUE(host.screenshot() == expected);
}

TEST_P(SdlDeviceTest, MipMapsKeepAFinePatternFromBreakingUp) {
    Bitmap stripes(SIDE, SIDE, BLACK);
    for (int x = 0; x < SIDE; x += 4) {
        stripes.fillRect({static_cast<double>(x), 0, 1, SIDE}, WHITE);
    }
    Image& image = show(Texture::fromBitmap(stripes, {.mipMaps = true}));
    // At its full size the picture must come out exactly, without any blur from the smaller
    // copies.
    EXPECT_TRUE(host.screenshot() == stripes);
    image.setSize(8, 8);
    // One column in four is white, so the mean is 255 / 4, about 64 or 0x40. At an eighth of the
    // size, reading just a pixel or two of the full picture would give stripes or other greys
    // instead.
    EXPECT_THAT(host.screenshot().pixel(4, 4), IsColour(0xFF404040));
}

TEST_P(SdlDeviceTest, TexturesComeBackAfterALostContextIfThatWasAskedFor) {
    show(Texture::fromColor(4, 4, WHITE), {0, 0});
    // The white texture above is made before this is set and stays lost, which is why its place is
    // black below.
    Layer::handleLostContext = true;
    show(Texture::fromBitmap(Bitmap(4, 4, 0x80FF0000)), {10, 0});
    // The function gives green where the texture was white, so green on the screen proves that it
    // was called.
    show(Texture::fromBitmap(Bitmap(4, 4, WHITE), {.restore = [] { return Bitmap(4, 4, GREEN); }}), {20, 0});
    show(Texture::fromCompressed(CompressedPage::encode(Bitmap(4, 4, BLUE))), {30, 0});
    host.stage().addChild(box({40, 0, 4, 4}, RED));
    host.draw();

    // Twice, because what has come back once must be able to come back again.
    for (int loss = 0; loss < 2; ++loss) {
        host.loseContext();
        host.runFrames();
        const Bitmap shot = host.screenshot();
        // Half clear red over black gives 0x80 of red. The red box belongs to the display list and
        // returns without any help from the test.
        EXPECT_THAT(
            (std::array{shot.pixel(1, 1), shot.pixel(11, 1), shot.pixel(21, 1), shot.pixel(31, 1), shot.pixel(41, 1)}),
            ElementsAre(BLACK, IsColour(0xFF800000), GREEN, BLUE, RED));
    }
}

TEST_P(SdlDeviceTest, TheDisplayListLiesAboveTheLayerAndTheOverlayAboveBoth) {
    show(Texture::fromColor(SIDE, SIDE, BLUE));
    EXPECT_EQ(host.draw(), 1) << "an empty display list is not drawn";

    const auto veil = box({10, 10, 20, 20}, 0x80FF0000);
    // Added before the veil and still above it: the overlay's place does not depend on the order
    // of adding. The two boxes overlap from 20 to 30.
    host.stage().overlay().addChild(box({20, 20, 20, 20}, GREEN));
    host.stage().addChild(veil);
    const Bitmap shot = host.screenshot();
    EXPECT_EQ(shot.pixel(9, 9), BLUE);
    EXPECT_THAT(shot.pixel(10, 10), IsColour(0xFF80007F));
    EXPECT_EQ(shot.pixel(25, 25), GREEN);

    veil->setAlpha(0.5);
    // 0x80 of 255 is about a half, and halved again a quarter: red 0x40 over blue 0xBF. The
    // changed alpha has to reach the screen without the shape being drawn anew by the test.
    EXPECT_THAT(host.screenshot().pixel(10, 10), IsColour(0xFF4000BF));
    host.stage().removeChild(*veil);
    EXPECT_EQ(host.screenshot().pixel(10, 10), BLUE);
    EXPECT_EQ(host.screenshot().pixel(25, 25), GREEN);
}

/// Counts what SDL's software renderer shows wrong of pictures on one page, as they slide over a small window: pixels
/// filled with the vertex colour, as SDL fills a copy from an empty source; pixels from outside the picture's rectangle
/// on its page; and black, where a clear pixel is copied without blending.
class SoftwareCopies {
public:
    /// The page's pixels tell where they lie. Its width and height are such that some boundaries of the pictures on it
    /// lie a hair from where their texture coordinates, in single precision, fall.
    static constexpr int PAGE_WIDTH = 37;
    static constexpr int PAGE_HEIGHT = 29;

    /// A picture of 14 by 9 with a clear border inside it, and an opaque one of 11 by 11 with clear pixels around it,
    /// as the padding of an atlas. Their left, top or bottom sides lie on such boundaries.
    static constexpr Rectangle WITH_A_CLEAR_BORDER{3, 6, 14, 9};
    static constexpr Rectangle AMID_CLEAR_PIXELS{24, 15, 11, 11};

    struct Case {
        const char* name;
        double scaleX; ///< Window pixels to a page pixel; below 0, mirrored on the window.
        double scaleY;
        bool mirrorsAcross; ///< Mirrored on the page: the texture coordinates run the other way.
        bool mirrorsDown;
    };

    // The three kinds are counted apart, since each points to a different way in which a copy goes
    // wrong.
    struct Faults {
        int vertexColour = 0;
        int fromElsewhere = 0;
        int black = 0;
        std::string first; ///< Where the first fault showed.
    };

    SoftwareCopies() {
        _page->upload(test::pictureOf(PAGE_WIDTH, PAGE_HEIGHT, [](int x, int y) {
                          return isClear(x, y) ? Argb{0} : colourAt(x, y); // premultiplied, as the device takes them
                      }).pixels());
        // A single pixel, stretched over the whole window as the ground of each step.
        _plain->upload(std::array{BACKGROUND});
    }

    /// Slides the picture from beyond the window's top left corner to beyond its bottom right one, in steps that meet
    /// the window's pixels at many fractions.
    Faults slide(const Rectangle& picture, const Case& c) {
        Faults faults;
        const Point size{std::abs(c.scaleX) * picture.width, std::abs(c.scaleY) * picture.height};
        // Starting and ending a pixel clear of the window takes the picture across all four edges,
        // partly visible ones included.
        const Point start{-size.x - 1, -size.y - 1};
        const Point end{WINDOW.width + 1.0, WINDOW.height + 1.0};
        // At 1.5 to a pixel the wider picture travels 71 pixels across, about 0.237 in each step.
        constexpr int STEPS = 300;
        for (int step = 0; step <= STEPS; ++step) {
            const Point at = start + (end - start) * (static_cast<double>(step) / STEPS);
            // A negative scale swaps the ends of the side but covers the same stretch of the
            // window, so the path is the same as without mirroring.
            const auto [left, right] = ends(at.x, size.x, c.scaleX < 0);
            const auto [top, bottom] = ends(at.y, size.y, c.scaleY < 0);
            const auto [u0, u1] = ends(picture.left() / PAGE_WIDTH, picture.width / PAGE_WIDTH, c.mirrorsAcross);
            const auto [v0, v1] = ends(picture.top() / PAGE_HEIGHT, picture.height / PAGE_HEIGHT, c.mirrorsDown);
            _device.clear();
            // Drawn anew each time, so that no pixel is black or white unless the picture's copy
            // made it so.
            _device.draw(*_plain, std::array{quadOf({0, WINDOW.width}, {0, WINDOW.height}, {0, 0}, {0, 0})});
            _device.draw(*_page, std::array{quadOf({left, right}, {top, bottom}, {u0, u1}, {v0, v1})});
            count(_offscreen.readPixels(), picture, at, faults);
        }
        return faults;
    }

private:
    static constexpr PixelSize WINDOW{48, 40};
    static constexpr Argb BACKGROUND = 0xFF203040;
    // The blue of each opaque page pixel. It differs from the background's 0x40, so the background
    // is never read as a place on the page.
    static constexpr Argb MARK = 0x55;

    static Argb colourAt(int x, int y) {
        // Red tells the column and green the row, in steps of 4 from 40. The highest are 40 + 4 *
        // 36 = 184 and 40 + 4 * 28 = 152, so both fit a byte and no such pixel is black or white.
        return 0xFF000000 | static_cast<Argb>(40 + 4 * x) << 16 | static_cast<Argb>(40 + 4 * y) << 8 | MARK;
    }

    static bool isClear(int x, int y) {
        const Rectangle& bordered = WITH_A_CLEAR_BORDER;
        // One pixel wider on each side than the opaque picture, which puts the clear ring just
        // outside it. For the other picture the ring is its own outermost pixels.
        const Rectangle around{AMID_CLEAR_PIXELS.x - 1, AMID_CLEAR_PIXELS.y - 1, AMID_CLEAR_PIXELS.width + 2,
                               AMID_CLEAR_PIXELS.height + 2};
        const Point centre{x + 0.5, y + 0.5};
        const auto isOnEdge = [&](const Rectangle& area) {
            return area.contains(centre) &&
                   (x == area.left() || y == area.top() || x == area.right() - 1 || y == area.bottom() - 1);
        };
        return isOnEdge(bordered) || isOnEdge(around);
    }

    /// The ends of a side, in the order in which the quad's corners give them.
    static std::pair<double, double> ends(double from, double length, bool isMirrored) {
        // From 3 with a length of 14 this gives 3 and 17, or 17 and 3 if mirrored.
        return isMirrored ? std::pair{from + length, from} : std::pair{from, from + length};
    }

    static Quad quadOf(std::pair<double, double> across, std::pair<double, double> down, std::pair<double, double> u,
                       std::pair<double, double> v) {
        const auto vertex = [](double x, double y, double pageX, double pageY) {
            // The change to single precision happens here. It is what moves a texture coordinate a
            // hair away from the boundary it stands for.
            return Vertex{static_cast<float>(x), static_cast<float>(y), static_cast<float>(pageX),
                          static_cast<float>(pageY)};
        };
        return {{vertex(across.first, down.first, u.first, v.first),
                 vertex(across.second, down.first, u.second, v.first),
                 vertex(across.first, down.second, u.first, v.second),
                 vertex(across.second, down.second, u.second, v.second)}};
    }

    static void count(const Bitmap& shot, const Rectangle& picture, Point at, Faults& faults) {
        for (int y = 0; y < WINDOW.height; ++y) {
            for (int x = 0; x < WINDOW.width; ++x) {
                const Argb shown = shot.pixel(x, y);
                // Reverses colourAt(): a red of 136 gives column (136 - 40) / 4 = 24. A colour
                // that is no page pixel gives some numbers too, so the test below builds the
                // colour again and asks for an exact match.
                const int pageX = (static_cast<int>(shown >> 16 & 0xFF) - 40) / 4;
                const int pageY = (static_cast<int>(shown >> 8 & 0xFF) - 40) / 4;
                int* fault = nullptr;
                if (shown == WHITE) {
                    fault = &faults.vertexColour;
                } else if ((shown & 0xFFFFFF) == 0) {
                    fault = &faults.black;
                } else if (shown == colourAt(pageX, pageY) && !picture.contains({pageX + 0.5, pageY + 0.5})) {
                    fault = &faults.fromElsewhere;
                }
                // The increment is part of the condition and runs for each fault found; only the
                // note of the place is kept to the first.
                if (fault && ++*fault == 1 && faults.first.empty()) {
                    faults.first = "at " + std::to_string(x) + ", " + std::to_string(y) + " with the picture at " +
                                   std::to_string(at.x) + ", " + std::to_string(at.y);
                }
            }
        }
    }

    // The order of these members counts: the textures come from the device and are destroyed
    // before the offscreen window that holds it.
    test::OffscreenDevice _offscreen{WINDOW, "software"};
    Device& _device = _offscreen.device();
    std::unique_ptr<DeviceTexture> _page = _device.createTexture(PAGE_WIDTH, PAGE_HEIGHT);
    std::unique_ptr<DeviceTexture> _plain = _device.createTexture(1, 1);
};

TEST(SdlDeviceSoftwareTest, PicturesShowOnlyTheirOwnPixelsWhereverTheyLieAtEveryScaleAndMirrored) {
    // Enlarged, reduced and uneven scales, with mirroring on the window, on the page and on both,
    // since each may round the edges of a copy another way.
    const SoftwareCopies::Case cases[] = {
        {"1.5 to a pixel", 1.5, 1.5, false, false},
        {"1 to a pixel", 1, 1, false, false},
        {"2.25 across and 3.7 down", 2.25, 3.7, false, false},
        {"9.3 to a pixel", 9.3, 9.3, false, false},
        {"0.7 to a pixel", 0.7, 0.7, false, false},
        {"1.5, mirrored on the window", -1.5, 1.5, false, false},
        {"1.5, upside down on the window", 1.5, -1.5, false, false},
        {"2.6, turned half round on the window", -2.6, -2.6, false, false},
        {"1.5, mirrored on the page", 1.5, 1.5, true, false},
        {"3.1, mirrored on the page both ways", 3.1, 3.1, true, true},
        {"1.25, mirrored on the window and the page", -1.25, 1.25, true, false},
    };
    // One device and one page serve all cases; each step of a slide clears the window first.
    SoftwareCopies copies;
    for (const auto& [pictureName, picture] : {std::pair{"with a clear border", SoftwareCopies::WITH_A_CLEAR_BORDER},
                                               std::pair{"amid clear pixels", SoftwareCopies::AMID_CLEAR_PIXELS}}) {
        for (const SoftwareCopies::Case& c : cases) {
            const SoftwareCopies::Faults faults = copies.slide(picture, c);
            const std::string where = std::string(pictureName) + ", " + c.name + ", first " + faults.first;
            EXPECT_EQ(faults.vertexColour, 0) << where;
            EXPECT_EQ(faults.fromElsewhere, 0) << where;
            EXPECT_EQ(faults.black, 0) << where;
        }
    }
}

} // namespace
} // namespace pm::gpu
