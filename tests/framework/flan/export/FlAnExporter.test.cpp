/*
 * Exports small display trees into timelines, layers and a library of pictures, and checks that
 * the result shows what was authored. The fixture's run empties the library but keeps the test's
 * options, and leaves the exported clip for the helpers to look into. Children are exported before
 * their parents, so the root's timeline and path come last. Positions are compared through shown,
 * which joins picture, pivot and matrix, because resolution and margins may differ while the place
 * on screen must not.
 */
#include "framework/flan/export/FlAnExporter.hpp"

#include "platform/display/TextField.hpp"
#include "support/Authoring.hpp"
#include "support/DiagnosticLog.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::StartsWith;

class FlAnExporterTest : public testing::Test {
protected:
    // A test may lend the exporter a stage of its own, which is gone once the test is.
    ~FlAnExporterTest() override { FlAnExporter::stage = nullptr; }

    void run(const display::TimelineClipPtr& root, bool reuse = true, int group = 0) {
        _library.clear();
        _clip = *FlAnExporter::exportTimelineClip(root, _library, _options, reuse, group);
    }

    [[nodiscard]] const FlAnTimeline& rootTimeline() const { return _clip.timelineLibrary.at(_clip.root.libraryID); }
    [[nodiscard]] const std::vector<FlAnLayer>& layers(int frame = 1) const {
        return rootTimeline().frames.at(frame).layers;
    }

    /// The source frames of a clip made by `makeSlider`, in the order they were exported.
    [[nodiscard]] std::vector<double> sourceFrames() const {
        std::vector<double> frames;
        for (int frame = 1; frame <= rootTimeline().framesNum; ++frame) {
            // The slider places its part at an x equal to the frame's number, so the offset tells
            // which source frame this is.
            frames.push_back(layers(frame).at(0).matrix.tx);
        }
        return frames;
    }

    /// Where an image layer puts the visible pixels of its picture.
    [[nodiscard]] Rectangle shown(const FlAnLayer& layer) const {
        // Moves the pivot to the origin before the layer's matrix applies; taking the visible
        // bounds leaves out the clear margin.
        return Matrix::translation(-layer.pivotX, -layer.pivotY)
            .then(layer.matrix)
            .boundsOf(_library.at(layer.libraryID).image->visibleBounds());
    }

    FlAnExportOptions _options;
    FlAnExporter::ImageLibrary _library;
    FlAnClip _clip;
};

TEST_F(FlAnExporterTest, StillPartsBecomePicturesAndAnimatedOnesTimelines) {
    const auto root = makeStill("root", {{makeBox("bg", {0, 0, 20, 20})},
                                         {makeStill("btn", {{makeBox("face", {0, 0, 8, 8})}})},
                                         {makeClip("empty")},
                                         {makeSlider("anim", 3, makeBox("arm"))}});
    root->setPosition({5, 6});
    display::Container stage;
    FlAnExporter::stage = &stage;
    run(root);

    // btn holds just a still part and becomes one picture without a path for its face, anim keeps
    // a timeline, and empty leaves neither a path nor a layer.
    EXPECT_THAT(_clip.pathLibrary, ElementsAre("bg", "btn", "anim.arm", "anim", ""));
    EXPECT_EQ(_clip.root.libraryID, 1);
    EXPECT_EQ(_clip.maxRef, 6);
    EXPECT_EQ(_clip.maxNonRef, 3);
    EXPECT_EQ(_clip.originalTransform, Matrix::translation(5, 6));
    EXPECT_EQ(rootTimeline().maxImages, 3);
    EXPECT_EQ(rootTimeline().frames[1].layersNum, 3);
    EXPECT_EQ(layers()[1].type, FlAnLayer::IMAGE);
    EXPECT_EQ(layers()[2].type, FlAnLayer::TIMELINE);
    ASSERT_EQ(_library.size(), 3U);
    EXPECT_EQ(_library[2].fullName(), "anim.arm0001");
    EXPECT_EQ(root->parent(), &stage);
    EXPECT_EQ(FlAnExporter::exportTimelineClip(nullptr, _library), nullptr);
}

TEST_F(FlAnExporterTest, AutomaticNamesCountInASpaceOfTheirOwn) {
    const auto unnamed = std::make_shared<display::TimelineClip>();
    unnamed->addFrame({{makeSlider("inner", 2, makeBox("arm"))}});
    run(makeStill("root", {{makeBox("a")}, {makeBox("b")}, {unnamed}}));

    EXPECT_THAT(_clip.pathLibrary, ElementsAre("a", "b", ""));
    // Nothing below the clip without a name gets into pathLibrary. Such layers are numbered apart,
    // from arm with 0 to the unnamed clip with 2, so this 2 is not the index of the root's path.
    EXPECT_FALSE(layers()[2].referencable);
    EXPECT_EQ(layers()[2].pathID, 2);
    EXPECT_EQ(_clip.timelineLibrary[0].frames[1].layers[0].pathID, 0);
}

TEST_F(FlAnExporterTest, EqualDrawingsShareOnePictureAtTheLargestScale) {
    run(makeStill("root", {{makeBox("small")}, {makeBox("large"), Matrix::scaling(2, 4)}}));

    ASSERT_EQ(_library.size(), 1U);
    EXPECT_EQ(_library[0].rawWidth, 18);
    // The 10 by 10 box at its largest use is 20 by 40, plus 4 clear pixels on each side. The
    // smaller user makes up for it with a matrix of 1 / 2 and 1 / 4.
    EXPECT_EQ(_library[0].image->rect(), (Rectangle{0, 0, 28, 48}));
    EXPECT_EQ(layers()[0].matrix, Matrix::scaling(0.5, 0.25));
    EXPECT_EQ(layers()[1].matrix, Matrix{});
}

TEST_F(FlAnExporterTest, EqualPixelSumsAreNotEnoughToShareAPicture) {
    const auto pair = [](const char* name, Argb left, Argb right) {
        return makeStill(name, {{makeBox("l", {0, 0, 5, 10}, left)}, {makeBox("r", {5, 0, 5, 10}, right)}});
    };
    run(makeStill("root", {{pair("plain", RED, BLUE)},
                           {pair("mirrored", BLUE, RED)},
                           {makeBox("here")},
                           {makeBox("there", {50, 0, 10, 10})}}));

    // The first two have the same size and the same colours in equal amounts, so it takes a
    // comparison pixel by pixel to tell them apart. The last two have equal pixels at different
    // distances from their origin.
    EXPECT_EQ(_library.size(), 4U);
    EXPECT_EQ(shown(layers()[3]), (Rectangle{50, 0, 10, 10}));
}

TEST_F(FlAnExporterTest, PicturesShowAtTheirAuthoredPlaceWhateverTheirResolution) {
    struct Case {
        const char* name;
        std::function<void(FlAnExportOptions&)> set;
        int pixelsAcross;
    };
    const std::vector<Case> cases{
        {"defaults", [](auto&) {}, 40 + 8},
        {"quality", [](auto& options) { options.addQuality("box", 0.5); }, 20 + 8},
        {"export scale", [](auto& options) { options.scale = 2; }, 80 + 8},
        {"trim", [](auto& options) { options.addTrim(""); }, 40 + 2},
        {"max size",
         [](auto& options) {
             options.addMaxSize("box", Point{10, 100});
         },
         10 + 8},
        {"scale not optimised", [](auto& options) { options.addOptimiseScale("box"); }, 20 + 8},
    };
    for (const Case& c : cases) {
        _options = FlAnExportOptions();
        c.set(_options);
        run(makeStill("root", {{makeBox("box", {-4, 6, 20, 10}), {2, 0, 0, 2, 100, 50}}}));

        const Matrix enlarged = Matrix::scaling(_options.scale, _options.scale);
        // The box from (-4, 6), doubled and moved by (100, 50), starts at (92, 62) and measures 40
        // by 20. Across, the 40 pixels are halved by quality or by not optimising the scale, and
        // cut to 10 by the size limit; the margin is 4 a side, or 1 when trimmed.
        EXPECT_EQ(shown(layers()[0]), enlarged.boundsOf({92, 62, 40, 20})) << c.name;
        EXPECT_EQ(_library[0].image->width(), c.pixelsAcross) << c.name;
    }
}

TEST_F(FlAnExporterTest, ASharedPictureKeepsItsSizeOnScreenWhenOneUserDoesNotOptimiseScale) {
    _options.addOptimiseScale("plain", false);
    _options.addIgnore("ignored");
    run(makeStill("root", {{makeBox("large"), Matrix::scaling(2, 2)}, {makeBox("ignored")}, {makeBox("plain")}}));

    ASSERT_EQ(layers().size(), 2U);
    EXPECT_EQ(shown(layers()[0]), (Rectangle{0, 0, 20, 20}));
    EXPECT_EQ(shown(layers()[1]), (Rectangle{0, 0, 10, 10}));
}

TEST_F(FlAnExporterTest, ScalingStopsAtTheLargestPictureSize) {
    run(makeStill("root", {{makeBox("wide", {0, 0, 1000, 2}), Matrix::scaling(3, 3)}}));
    // 1000 * 2.044 + 8 = 2052, so the width stops short of the wanted 3000 while the height keeps
    // its full 2 * 3 + 8 = 14.
    EXPECT_EQ(_library[0].maxScaleX, 2.044);
    EXPECT_EQ(_library[0].image->rect(), (Rectangle{0, 0, 2052, 14}));
}

TEST_F(FlAnExporterTest, APartThatIsOnlyShownFlatGetsAFiniteMatrix) {
    _options.addTrim("");
    run(makeStill("root", {{makeBox("flat"), Matrix::scaling(0, 1)}}));
    // Fitting the picture to a scale of 0 would leave it without width, and the matrix would have
    // to divide by that.
    EXPECT_EQ(shown(layers()[0]), (Rectangle{0, 0, 0, 10}));
}

TEST_F(FlAnExporterTest, FrameOptionsChooseAndOrderTheFrames) {
    struct Case {
        int start;
        int end;
        int freeze;
        int shift;
        std::vector<double> frames;
    };
    // An end of 0 means the last frame and a freeze of -1 means none. Numbers beyond the clip are
    // clamped, and an end before the start leaves the start alone. A shift of 1 brings the last
    // frame to the front, and -5 on four frames acts as -1.
    const std::vector<Case> cases{
        {2, 3, -1, 0, {2, 3}},         {1, 0, 3, 0, {3}},  {1, 0, -1, 1, {4, 1, 2, 3}}, {1, 0, -1, -5, {2, 3, 4, 1}},
        {-3, 99, -1, 0, {1, 2, 3, 4}}, {3, 2, -1, 0, {3}}, {1, 0, 99, 0, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases.data());
        _options = FlAnExportOptions(1, 1, c.start, c.end);
        _options.addFreezeFrame("", c.freeze);
        _options.addFrameShift("", c.shift);
        run(makeSlider("root", 4, makeBox("box")));

        EXPECT_EQ(sourceFrames(), c.frames);
        const auto earliest = static_cast<int>(std::ranges::min(c.frames));
        // Labels follow the chosen range but not the shift: with the frames 4, 1, 2, 3 the label
        // f1 still sits on frame 1.
        EXPECT_EQ(rootTimeline().frameLabels.at("f" + std::to_string(earliest)), 1);
    }
}

TEST_F(FlAnExporterTest, AChildClipIsWalkedOnceUnlessReuseIsOffOrItIsShifted) {
    const auto root = makeSlider("root", 3, makeSlider("child", 2, makeBox("box")));
    run(root);
    EXPECT_EQ(_clip.timelineLibrary.size(), 2U);
    run(root, false);
    EXPECT_EQ(_clip.timelineLibrary.size(), 4U);
    _options.addFrameShift("child", 1);
    run(root);
    EXPECT_EQ(_clip.timelineLibrary.size(), 4U);
}

TEST_F(FlAnExporterTest, FlattenedFramesBecomeOnePictureEach) {
    const auto box = makeBox("box");
    const Placements two{{box}, {makeBox("other"), Matrix::translation(20, 0)}};
    const auto root = makeStill("root", {{makeClip("anim", {two, {{box}}, two}), Matrix::translation(7, 0)}});
    FlAnExportOptions byDepth;
    byDepth.addDepthLimit("", 2);

    for (const auto& options : {FlAnExportOptions(1, 1, 1, 0, true), byDepth}) {
        _options = options;
        run(root);
        EXPECT_THAT(_clip.pathLibrary, ElementsAre("anim.frame", "anim", ""));
        // The first and third frame look alike and share a picture. It is 30 wide from x = 0,
        // since the move by 7 belongs to the layer of anim in the root.
        EXPECT_EQ(_library.size(), 2U);
        EXPECT_EQ(shown(_clip.timelineLibrary[0].frames[3].layers.at(0)), (Rectangle{0, 0, 30, 10}));
    }
}

TEST_F(FlAnExporterTest, BreakingApartKeepsAStillClipATimeline) {
    _options.addBreakApart("menu");
    run(makeStill("root", {{makeStill("menu", {{makeBox("title")}})}}));
    EXPECT_THAT(_clip.pathLibrary, ElementsAre("menu.title", "menu", ""));
}

TEST_F(FlAnExporterTest, TintsAreBakedInAndAlphaOnlyWhereItIsNotAllowed) {
    const auto box = makeBox("box");
    const auto root = makeClip("root", {{{box}}, {{box, {}, {.alphaMultiplier = 0.5}}}});
    root->setColorTransform({.blueOffset = 255});
    run(root);
    ASSERT_EQ(_library.size(), 2U);
    // The root's tint turns red into magenta, and the alpha of 0.5 goes into the pixels as 0x80
    // while the layer stays at 1. Once alpha is allowed, the layer carries it and both frames can
    // share the opaque picture.
    EXPECT_EQ(_library[1].image->pixel(5, 5), 0x80FF00FF);
    EXPECT_EQ(layers(2)[0].alpha, 1);

    _options.addAllowAlpha("box", true);
    run(root);
    ASSERT_EQ(_library.size(), 1U);
    EXPECT_EQ(_library[0].image->pixel(5, 5), 0xFFFF00FF);
    EXPECT_EQ(layers(2)[0].alpha, 0.5);
}

TEST_F(FlAnExporterTest, SeparatorsSplitTheExportIntoGroups) {
    const auto front = makeStill("front", {{makeBox("box", {0, 0, 5, 5})}});
    // The empty second frame makes inner count as animated, so that it is split up and not drawn
    // as one picture.
    const auto inner = makeClip("inner", {{{makeBox("back")}, {front}}, {}});
    const auto top = makeSlider("top", 2, makeBox("box"));
    const auto root = makeStill("root", {{inner}, {makeBox("after", {0, 0, 7, 7})}, {top}});
    _options.addSeparator("inner.front", true);
    _options.addSeparator("top", true);
    EXPECT_EQ(FlAnExporter::findSeperatedLayers(*root, {"inner.front", "top", "after"}), 2);

    run(root, true, 0);
    EXPECT_EQ(rootTimeline().maxImages, 2);
    EXPECT_EQ(layers().size(), 2U);

    run(root, true, 1);
    EXPECT_THAT(_clip.pathLibrary, ElementsAre("inner.front", "inner", "top.box", "top", ""));
    EXPECT_EQ(layers().size(), 2U);

    run(root, true, FlAnExporter::ALL_GROUPS);
    EXPECT_EQ(rootTimeline().maxImages, 4);
    // back and the box in top are equal drawings, so one picture serves group 0 and group 1.
    EXPECT_THAT(_library[0].groupIDs, ElementsAre(0, 1));
}

TEST_F(FlAnExporterTest, ASingleObjectAlwaysAppendsItsPicture) {
    const DiagnosticLog log;
    const auto text = std::make_shared<display::TextField>(display::TextFormat{}, "Goal");
    text->setPosition({3, 4});
    FlAnExporter::exportImage(text, _library);
    const auto layer = FlAnExporter::exportImage(text, _library, FlAnExportOptions(2, 1, 1, 0, false, true, 4, true));

    EXPECT_EQ(layer, (FlAnLayer{.libraryID = 1, .type = FlAnLayer::IMAGE, .matrix = Matrix::translation(6, 8)}));
    EXPECT_FALSE(_library[0].angleOptimised);
    EXPECT_TRUE(_library[1].angleOptimised);
    EXPECT_THAT(log.lines.at(0), testing::AllOf(StartsWith("[FlanExporter.getImage]"), testing::EndsWith("Goal")));
    EXPECT_FALSE(FlAnExporter::exportImage(nullptr, _library));
    EXPECT_FALSE(FlAnExporter::exportImage(makeClip("empty"), _library));
}

TEST_F(FlAnExporterTest, ADrawingHasRoomForItsGlowOnEverySide) {
    const auto box = makeBox("box");
    box->setFilters({display::GlowFilter{.blurX = 10, .blurY = 6}});
    Rectangle bounds;
    const Bitmap bitmap = FlAnExporter::drawGraphic(*box, &bounds);

    EXPECT_EQ(bounds, (Rectangle{-10, -10, 30, 30}));
    // The bitmap starts at -10, so the box begins at 10. The glow reaches out by half its blur, 5
    // across and 3 down, giving 10 - 5 = 5 and 10 - 3 = 7.
    EXPECT_EQ(bitmap.visibleBounds(), (Rectangle{5, 7, 20, 16}));
}

TEST_F(FlAnExporterTest, TheFramesOfAClipAreDrawnWithinCommonBounds) {
    const auto frames = FlAnExporter::drawTimelineClip(*makeSlider("clip", 3, makeBox("box")));
    ASSERT_EQ(frames.size(), 3U);
    EXPECT_EQ(frames[0].width(), 12);
    EXPECT_EQ(frames[2].visibleBounds(), (Rectangle{2, 0, 10, 10}));
}

TEST_F(FlAnExporterTest, NoDrawModeFillsAnOpaqueRectangle) {
    FlAnExporter::noDrawMode = true;
    const Bitmap bitmap = FlAnExporter::drawGraphic(*makeBox("clear", {0, 0, 10, 10}, 0), nullptr, 2, 1, 3, 4);
    // The factor 2 applies to both axes, 1 and 3 to x and y alone: 10 * 2 * 1 = 20 by 10 * 2 * 3 =
    // 60, inside a margin of 4.
    EXPECT_EQ(bitmap.visibleBounds(), (Rectangle{4, 4, 20, 60}));
    EXPECT_GE(bitmap.pixel(4, 4), 0xFF000000);
}

TEST_F(FlAnExporterTest, AnImpossibleBitmapStopsTheExport) {
    const DiagnosticLog log;
    EXPECT_THROW(run(makeStill("root", {{makeBox("endless", {0, 0, 1e12, 1})}})), std::runtime_error);
    EXPECT_THROW((void)FlAnExporter::drawGraphic(*makeClip("empty")), std::runtime_error);
    EXPECT_EQ(log.lines.size(), 2U);
}

} // namespace
} // namespace pm
