/*
 * Tests a tree of sprites, images and quad batches that a layer draws and feeds with touches on a
 * host's stage. The fixture starts the layer and runs a frame, since the root is ready only then.
 * Tests add objects under that root, press or draw through the host, and look at the names of
 * those touched, the number of draw calls or the allocations.
 */
#include "platform/gpu/Layer.hpp"

#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/gpu/QuadBatch.hpp"
#include "support/AllocationCounter.hpp"
#include "support/TestHost.hpp"

#include <gmock/gmock.h>

#include <numbers>

namespace pm::gpu {
namespace {

using testing::ElementsAre;

class LayerTest : public testing::Test {
protected:
    LayerTest() {
        layer.start();
        host.runFrames();
    }

    template <typename Object, typename... Args>
    static std::shared_ptr<Object> add(Sprite& parent, Args... args) {
        // The parent shares ownership, so a caller may drop the returned pointer while the object
        // stays in the tree.
        auto object = std::make_shared<Object>(args...);
        parent.addChild(object);
        return object;
    }

    void listen(DisplayObject& object, const std::string& name) {
        connections.push_back(object.touched.add([this, name](const TouchEvent&) { touched.push_back(name); }));
    }

    std::vector<std::string> touchedBy(Point press) {
        host.press(press);
        // Released far outside every object, to show that the end of a touch goes to where it
        // began. A touched object is therefore named twice.
        host.release({-500, -500});
        host.runFrames(2);
        return std::exchange(touched, {});
    }

    test::TestHost host;
    SpritePtr root = std::make_shared<Sprite>();
    Layer layer{host.stage(), root};
    TexturePtr square = Texture::fromColor(100, 100);
    std::vector<Connection> connections;
    std::vector<std::string> touched;
};

TEST_F(LayerTest, TheRootIsAnnouncedOnceAndLater) {
    Layer second(host.stage(), std::make_shared<Sprite>());
    int calls = 0;
    const Connection created = second.rootCreated.add([&] { ++calls; });
    second.start();
    // Start only asks for the root. A listener is told in a later frame, and starting again must
    // not tell it twice.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(second.canCreateTexture(64));

    host.runFrames();
    second.start();
    host.runFrames();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(second.canCreateTexture(64));
}

TEST_F(LayerTest, ContentIsShiftedScaledSkewedTurnedAndPlacedInThatOrder) {
    root->x = 1000;
    const auto image = add<Image>(*root, square);
    image->pivotX = 10;
    image->pivotY = 20;
    image->scaleX = 2;
    image->scaleY = 3;
    image->skewX = std::numbers::pi / 6;
    image->rotation = std::numbers::pi / 2;
    image->setPosition({5, 7});

    // (1, 2) from the pivot, (2, 6) scaled, (-1, 3 sqrt 3) skewed.
    const Point global = image->localToGlobal({11, 22});
    // A quarter turn takes (-1, 3 sqrt 3) to (-3 sqrt 3, -1). Adding the position (5, 7) and the
    // root's 1000 gives (1005 - 3 sqrt 3, 6).
    EXPECT_NEAR(global.x, 1005 - 3 * std::numbers::sqrt3, 1e-9);
    EXPECT_NEAR(global.y, 6, 1e-9);
    EXPECT_NEAR(image->globalToLocal(global).y, 22, 1e-9);
}

TEST_F(LayerTest, ChildrenMoveBetweenSpritesAndNeverFormACircle) {
    const auto inner = add<Sprite>(*root);
    const auto first = add<Image>(*root, square);
    const auto second = add<Image>(*root, square);
    // Adding a child its parent already has moves it to the top instead of listing it twice.
    root->addChild(inner);
    EXPECT_THAT(std::vector(root->children().begin(), root->children().end()), ElementsAre(first, second, inner));

    inner->addChildAt(first, 0);
    EXPECT_EQ(root->children().size(), 2);
    EXPECT_EQ(first->parent(), inner.get());
    // The root is the parent of inner, so this would close a circle.
    EXPECT_THROW(inner->addChild(root), std::invalid_argument);
}

TEST_F(LayerTest, ATouchGoesToTheTopmostTouchableObjectAndItsParentsUntilItEnds) {
    const auto batch = add<QuadBatch>(*root);
    batch->addImage(Image(square), 1, {});
    batch->addImage(Image(square), 1, Matrix::translation(300, 300));
    const auto group = add<Sprite>(*root);
    const auto image = add<Image>(*group, square);
    listen(*batch, "batch");
    listen(*group, "group");
    listen(*image, "image");

    // The image hears each event before its parent, once for the press and once for the release.
    // The batch beneath hears nothing.
    EXPECT_THAT(touchedBy({50, 50}), ElementsAre("image", "group", "image", "group"));
    // The squares cover 0 to 100 and 300 to 400, but a batch is touched anywhere within the bounds
    // around them.
    EXPECT_THAT(touchedBy({200, 200}), ElementsAre("batch", "batch")) << "between the quads";
    EXPECT_THAT(touchedBy({450, 50}), ElementsAre());
    group->touchable = false;
    // An untouchable group takes its children out of the search too, so the press falls through to
    // the batch.
    EXPECT_THAT(touchedBy({50, 50}), ElementsAre("batch", "batch"));
    batch->visible = false;
    EXPECT_THAT(touchedBy({50, 50}), ElementsAre());
}

TEST_F(LayerTest, ATouchedObjectMayRemoveItself) {
    Image& image = *add<Image>(*root, square);
    listen(image, "image");
    // The tree holds the only lasting pointer to the image, so it has to be kept alive until its
    // listeners have returned. The release then finds no object, and the name is heard once.
    const Connection remover = image.touched.add([&](const TouchEvent&) { root->removeChildren(); });
    EXPECT_THAT(touchedBy({50, 50}), ElementsAre("image"));
}

TEST_F(LayerTest, NeighboursOnOnePageShareADrawCallAcrossObjects) {
    // The region lies on the square's page, so it needs no change of texture.
    const Image region(std::make_shared<Texture>(*square, TextureRegion{.area = {0, 0, 10, 10}}));
    add<Image>(*root, square);
    add<QuadBatch>(*add<Sprite>(*root))->addImage(region);
    const auto last = add<QuadBatch>(*root);
    last->addImage(region);
    EXPECT_EQ(host.draw(), 1);

    const TexturePtr other = Texture::fromColor(5, 5);
    last->addImage(Image(other));
    last->addImage(region);
    // The other page splits the run into square, other and square again.
    EXPECT_EQ(host.draw(), 3);

    other->dispose();
    // Quads of a disposed texture are left out, so those on either side join up again. The region
    // shares its page with the square, which leaves one live texture.
    EXPECT_EQ(host.draw(), 1);
    EXPECT_EQ(Texture::liveCount(), 1);
}

TEST_F(LayerTest, ASteadyFrameAllocatesNothing) {
    const Image image(square);
    QuadBatch part;
    const auto batch = add<QuadBatch>(*root);
    const auto shape = std::make_shared<display::Shape>();
    shape->graphics()->beginFill(0xFFFFFFFF);
    shape->graphics()->drawRoundRect({0, 0, 9, 9}, 0);
    host.stage().addChild(shape);
    // The batches are emptied and refilled in every frame, so their storage must be kept for
    // reuse.
    const Connection refill = host.stage().frameEntered.add([&] {
        part.reset();
        part.addImage(image);
        batch->reset();
        batch->addQuadBatch(part);
        batch->addImage(image);
    });
    const auto frame = [&] {
        host.runFrames();
        return host.draw();
    };
    // One call for the layer's quads and one for the shape on the stage. This first frame also
    // lets the buffers grow to their size before the counting begins.
    ASSERT_EQ(frame(), 2);

    const test::AllocationCounter allocations;
    frame();
    frame();
    EXPECT_EQ(allocations.count(), 0);
}

TEST_F(LayerTest, StatsTellTheFrameRateAndTheDrawCalls) {
    add<Image>(*root, square);
    // Drawn before the stats are shown, so the count that they report is that of the image alone.
    host.draw();
    layer.setShowStats(true);
    // More than a second's worth of frames at 60 a second, so that a rate has been measured.
    host.runFrames(70);
    ASSERT_EQ(host.stage().overlay().children().size(), 1);
    EXPECT_EQ(dynamic_cast<display::TextField&>(*host.stage().overlay().children()[0]).text(),
              "Frames a second: 60\nDraw calls: 1");

    layer.setShowStats(false);
    EXPECT_TRUE(host.stage().overlay().children().empty());
}

} // namespace
} // namespace pm::gpu
