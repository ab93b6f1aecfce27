/*
 * Runs a real Renderer against a device that writes each call as a word into one string, so that a
 * whole frame can be compared as text and an empty string means that nothing reached the device.
 * The fixture's fields are the scene. A test changes them, directly or through the function it
 * hands to show(), and show() then plays them as one frame in a fixed order. What a frame gives
 * depends on the frames shown before it, so the order of the calls to show() is part of each test.
 */
#include "platform/gpu/Renderer.hpp"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <string>

namespace pm::gpu {
namespace {

/// Notes what reaches the graphics card.
struct RecordingDevice final : Device {
    struct Texture final : DeviceTexture {
        void write(std::span<const Argb>) override {}
    };

    std::unique_ptr<DeviceTexture> createTexture(int, int) override { return std::make_unique<Texture>(); }
    void clear() override { calls += "clear "; }
    // Only whether there is a clip is written, not its measures. A clip of another size therefore
    // shows by the frame being drawn again, not by a different word.
    void setClip(const std::optional<Rectangle>& area) override { calls += area ? "clip " : "unclip "; }
    // One number for each draw call, which is how many quads went in it: two quads drawn together
    // give "2 ", drawn apart they would give "1 1 ".
    void draw(DeviceTexture&, std::span<const Quad> quads) override { calls += std::to_string(quads.size()) + " "; }
    void present() override { calls += "present"; }

    std::string calls;
};

// The corners run top left, top right, bottom left, bottom right, each as x, y, u and v.
constexpr Quad SQUARE{{{{0, 0, 0, 0}, {10, 0, 1, 0}, {0, 10, 0, 1}, {10, 10, 1, 1}}}};
constexpr Rectangle VIEW_PORT{0, 0, 100, 50};

class RendererTest : public testing::Test {
protected:
    /// One frame as the host shows it: the layer below, clipped to its view port, and the display list above.
    std::string show(const std::function<void()>& changeOf = [] {}) {
        changeOf();
        device.calls.clear();
        renderer.beginFrame();
        renderer.setClip(clip);
        for (const Quad& quad : quads) {
            renderer.add(*texture, quad);
        }
        renderer.setClip(std::nullopt);
        // Called after the clipped quads and before the last one, so that the pair lies beneath
        // the cover and aboveQuad is the cover.
        if (isCover) {
            renderer.beginCover();
        }
        renderer.add(isAboveOnTheTextureBeneath ? *texture : *above, aboveQuad);
        renderer.endFrame();
        renderer.present();
        return device.calls;
    }

    RecordingDevice device;
    // Made from the device, and so declared after it; the textures below need the device as well.
    Renderer renderer{device};
    std::unique_ptr<DeviceTexture> texture = device.createTexture(1, 1);
    std::unique_ptr<DeviceTexture> above = device.createTexture(1, 1);
    // The second square spans 20 to 30 across, so both lie inside the view port and go in one draw
    // call.
    std::vector<Quad> quads{SQUARE, SQUARE.placed(Matrix::translation(20, 0), 1)};
    std::optional<Rectangle> clip = VIEW_PORT;
    Quad aboveQuad = SQUARE;
    bool isCover = false;
    bool isAboveOnTheTextureBeneath = false;
};

TEST_F(RendererTest, AnUnchangedFrameIsNeitherDrawnNorPresented) {
    EXPECT_EQ(show(), "clear clip 2 unclip 1 unclip present");
    EXPECT_EQ(show(), "");
    EXPECT_EQ(show(), "");
    // The clipped pair and the square above make two. The count stays although the last two frames
    // sent nothing.
    EXPECT_EQ(renderer.drawCalls(), 2);
}

TEST_F(RendererTest, AnyChangeInTheFrameDrawsItWhole) {
    // The changes add up, as nothing is put back between them: the quad that comes replaces the
    // one that went just before.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a quad moves", [&] { quads[1].corners[3].x += 0.25F; }},
        {"a quad fades", [&] { quads[0].alpha = 0.5F; }},
        {"a quad shows another part of its texture", [&] { quads[0].corners[0].u = 0.5F; }},
        {"a quad goes", [&] { quads.pop_back(); }},
        {"a quad comes", [&] { quads.push_back(SQUARE); }},
        {"a texture gets new pixels", [&] { texture->upload({}); }},
        {"a quad is drawn from another texture", [&] { std::swap(texture, above); }},
        {"the clip changes",
         [&] {
             clip = Rectangle{0, 0, 100, 60};
         }},
        {"the clip goes", [&] { clip = std::nullopt; }},
    };
    for (const auto& [change, changeOf] : changes) {
        // Settles the scene as the last change left it, so that the next frame differs by one
        // change only.
        show();
        EXPECT_THAT(show(changeOf), testing::StartsWith("clear ")) << change;
        EXPECT_THAT(device.calls, testing::EndsWith("present")) << change;
        EXPECT_EQ(show(), "") << change;
    }
}

TEST_F(RendererTest, WhatLiesWhollyOutsideTheClipIsNeitherDrawnNorCounted) {
    struct Place {
        std::string name;
        Point at;
        Point step; ///< Each frame.
    };
    // The first four squares touch an edge of the view port from outside: one at 50 down begins
    // where the view port of height 50 ends. Each step leads further away, with a little movement
    // sideways.
    const std::vector<Place> places{
        {"below", {0, 50}, {0.5, 3}},
        {"above", {0, -10}, {0.5, -3}},
        {"left", {-10, 0}, {-3, 0.5}},
        {"right", {100, 0}, {3, 0.5}},
        {"far below", {-1190, 13283}, {-1.5, 44}},
    };
    for (const auto& [name, at, step] : places) {
        quads = {SQUARE, SQUARE.placed(Matrix::translation(at.x, at.y), 1)};
        // The square outside does not count, so without this the frame would equal that of the
        // place before and give an empty string.
        renderer.redrawNextFrame();
        EXPECT_EQ(show(), "clear clip 1 unclip 1 unclip present") << name;
        EXPECT_EQ(show([&] { quads[1] = quads[1].placed(Matrix::translation(step.x, step.y), 1); }), "") << name;
    }

    // From 95, 45 the square reaches to 105, 55, and a part of 5 by 5 is inside. The corner that
    // moves is itself outside, yet the quad counts as a whole.
    quads = {SQUARE, SQUARE.placed(Matrix::translation(95, 45), 1)};
    show();
    EXPECT_EQ(show([&] { quads[1].corners[3].x += 1; }), "clear clip 2 unclip 1 unclip present") << "partly inside";
}

TEST_F(RendererTest, AQuadThatIsNotFiniteIsNeitherDrawnNorCounted) {
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<std::string, std::function<void(Vertex&)>>> corners{
        {"a corner at no place", [](Vertex& corner) { corner.x = NOT_A_NUMBER; }},
        {"a corner infinitely far", [](Vertex& corner) { corner.y = -INFINITE; }},
        {"no point of the page", [](Vertex& corner) { corner.u = NOT_A_NUMBER; }},
        {"a point infinitely far on the page", [](Vertex& corner) { corner.v = INFINITE; }},
    };
    for (const auto& [name, spoil] : corners) {
        quads = {SQUARE, SQUARE.placed(Matrix::translation(20, 0), 1)};
        // One bad number in one corner is enough to drop the whole quad, while its neighbour in
        // the same batch is still drawn.
        spoil(quads[1].corners[2]);
        renderer.redrawNextFrame();
        EXPECT_EQ(show(), "clear clip 1 unclip 1 unclip present") << name;
        // NaN does not equal even itself, so a quad holding it could make each frame look changed
        // if it were compared.
        EXPECT_EQ(show(), "") << name;
    }
}

TEST_F(RendererTest, BeneathACoverNothingCounts) {
    // A cover on the texture of what lies beneath it still holds only what lies beneath.
    for (const bool onTheTextureBeneath : {false, true}) {
        SCOPED_TRACE(onTheTextureBeneath ? "on the texture beneath" : "on a texture of its own");
        isAboveOnTheTextureBeneath = onTheTextureBeneath;
        // The round before has changed the quads and the clip, so both are set again.
        quads = {SQUARE, SQUARE.placed(Matrix::translation(20, 0), 1)};
        clip = VIEW_PORT;
        isCover = true;
        EXPECT_EQ(show(), "clear clip 2 unclip 1 unclip present");
        std::vector<std::pair<std::string, std::function<void()>>> beneath{
            {"a quad moves", [&] { quads[1].corners[3].x += 0.25F; }},
            {"a quad goes", [&] { quads.pop_back(); }},
            {"a quad comes", [&] { quads.push_back(SQUARE); }},
            {"the clip changes",
             [&] {
                 clip = Rectangle{0, 0, 100, 60};
             }},
        };
        // If the cover shares the texture, new pixels change the cover too. That case is among the
        // showing ones below.
        if (!onTheTextureBeneath) {
            beneath.emplace_back("a texture gets new pixels", [&] { texture->upload({}); });
        }
        for (const auto& [change, changeOf] : beneath) {
            EXPECT_EQ(show(changeOf), "") << change;
        }

        // The order matters: the cover has to go before it can come. While it is gone, what lies
        // beneath counts again.
        const std::vector<std::pair<std::string, std::function<void()>>> showing{
            {"the cover moves", [&] { aboveQuad.corners[0].x += 1; }},
            {"the cover gets new pixels", [&] { (onTheTextureBeneath ? texture : above)->upload({}); }},
            {"the cover goes", [&] { isCover = false; }},
            {"the cover comes", [&] { isCover = true; }},
            {"the device has lost its picture", [&] { renderer.redrawNextFrame(); }},
        };
        for (const auto& [change, changeOf] : showing) {
            EXPECT_THAT(show(changeOf), testing::StartsWith("clear clip ")) << change;
            EXPECT_EQ(show(), "") << change;
        }
    }
}

TEST_F(RendererTest, ATextureMadeAnewIsNotTakenForTheOneBefore) {
    show();
    // Size and quads stay the same, so only the texture's identity tells the two frames apart.
    texture = device.createTexture(1, 1);
    EXPECT_NE(show(), "");
}

TEST_F(RendererTest, AFrameIsDrawnAgainWhenTheDeviceHasLostItsPicture) {
    show();
    renderer.redrawNextFrame();
    EXPECT_EQ(show(), "clear clip 2 unclip 1 unclip present");
    // The request holds for one frame only.
    EXPECT_EQ(show(), "");
}

} // namespace
} // namespace pm::gpu
