/*
 * Plays games through the test host and checks how the game screen holds still, avoids needless
 * frames and fills the window. Each test brings the game up with start(), startAtTitle() or
 * launch(), acts through keys, touches, focus or resizes, and lets frames or milliseconds pass
 * before it looks at the result. The plain tests read the screen's objects, frame counts, sounds
 * and allocations. The drawn ones run once for each renderer and compare pixels of screenshots, so
 * their window size and the moment of the screenshot matter.
 */
#include "framework/audio/Audio.hpp"
#include "platform/host/Keys.hpp"
#include "support/AllocationCounter.hpp"
#include "support/EachRenderer.hpp"
#include "support/Pictures.hpp"
#include "support/game/GameTest.hpp"

namespace pm {
namespace {

using GameScreenTest = test::GameTest;

// Joins the game fixture with the renderer parameter. The base is built with the options from
// drawn(), since the tests on this fixture read screenshots.
struct GameScreenDrawn : test::GameTest, test::OnEachRenderer {
    GameScreenDrawn() : GameTest(drawn()) {}
};

INSTANTIATE_TEST_SUITE_P(Renderers, GameScreenDrawn, test::EACH_RENDERER, test::nameOfRenderer);

TEST_F(GameScreenTest, PauseAndFocusLossHoldTheFlight) {
    start();
    kick({0.5, 0.3});
    const auto isMoving = [this] {
        // One frame runs before the first sample, so that a key or focus change made just before
        // has taken hold and its last movement is not counted.
        host.runFrames();
        const Point before = screen().ball->graphic->position();
        host.runFrames(3);
        return screen().ball->graphic->position() != before;
    };
    host.type(Keys::P);
    EXPECT_FALSE(isMoving());
    host.type(Keys::P);
    EXPECT_TRUE(isMoving());
    host.setFocus(false);
    EXPECT_FALSE(isMoving());
    host.setFocus(true);
    EXPECT_TRUE(isMoving());
}

TEST_F(GameScreenTest, WhilePausedOrAwayThePictureIsNotDrawnAgain) {
    start();
    kick({0.5, 0.3});
    EXPECT_EQ(framesDrawnIn(10), 10) << "in flight";

    // P both pauses and resumes, so its pair holds the same key twice, while the focus needs
    // opposite calls. The first pair spells out std::function because the element type of the list
    // is deduced from it; the bare lambdas of the second then convert to it.
    for (const auto& [pause, resume] :
         {std::pair{std::function([this] { host.keyDown(Keys::P); }), std::function([this] { host.keyDown(Keys::P); })},
          {[this] { host.setFocus(false); }, [this] { host.setFocus(true); }}}) {
        pause();
        // These two frames may still draw the change itself. Only after them must the count be
        // exactly 0, over 600 frames.
        framesDrawnIn(2);
        EXPECT_EQ(framesDrawnIn(600), 0);
        resume();
        EXPECT_GT(framesDrawnIn(10), 0);
    }
}

TEST_F(GameScreenTest, BeneathTheEndMenuOnlyTheMenuDrawsFrames) {
    // The ball is carried across the course beneath the shade, and so is drawn somewhere new every frame.
    int frame = 0;
    // Puts the ball at x 10, 20, 30 and so on, and clears its velocity so that physics adds no
    // movement of its own. The course would thus need a new picture in every frame if it were
    // drawn.
    const auto carryTheBall = [&] {
        screen().ball->body->setPosition({++frame * 10.0, 0});
        screen().ball->body->setVelocity({});
    };
    start();
    loseGame();
    framesDrawnIn(60, carryTheBall);

    // Only a change of the menu draws a frame.
    hud().flAnPlayer.stopAll();
    // Lets the frame that shows the stopped animations pass uncounted.
    framesDrawnIn(1, carryTheBall);
    EXPECT_EQ(framesDrawnIn(60, carryTheBall), 0);
    // A new score changes the HUD once, so exactly 1 of the next 60 frames is drawn although the
    // ball moves in all of them.
    hud().setScore(hud().score() + 1);
    EXPECT_EQ(framesDrawnIn(60, carryTheBall), 1);

    playAgain();
    hud().flAnPlayer.stopAll();
    // With the menu gone, the moving ball is reason enough to draw again.
    EXPECT_GT(framesDrawnIn(60, carryTheBall), 50) << "on the new course";
}

TEST_F(GameScreenTest, WithoutAnEffectsTrackAWholeGamePlaysInSilence) {
    launch();
    // The effects track exists before the screen does. Stopping in between lets the test take the
    // track away before the screen can use it, and the assertion below proves that the moment was
    // not missed.
    runUntil([] { return Audio::sfx != nullptr; });
    ASSERT_FALSE(findScreen());
    Audio::sfx.reset();
    runUntil([this] { return findScreen() != nullptr; }); // the save record is read and written
    host.advance(250);

    // Without a track the tap must change neither the mute flag nor the button, which stays on
    // frame 1, its unmuted picture.
    tap(MUTE_CORNER);
    EXPECT_FALSE(HUD::isMuted());
    EXPECT_EQ(hud().flAnPlayer.getCurrentFrame("mute"), 1);
    tap(MID_AIR);
    scoreGoal();
    waitForNextLevel();
    shoot(SHORT_SHOT); // comes to rest, and the cart comes
    EXPECT_EQ(shotsLeft().first, 1);
    loseGame();
    playAgain();

    EXPECT_EQ(hud().score(), 0);
    // Play again restores both counts: all normal shots and no extra one, although the first-shot
    // goal had banked an extra.
    EXPECT_EQ(shotsLeft(), std::pair(HUD::MAX_SHOTS, 0));
    EXPECT_FALSE(Audio::sfx);
    EXPECT_THAT(host.sounds().played, testing::IsEmpty());
    EXPECT_THAT(host.diagnostics(), testing::Not(testing::Contains(testing::HasSubstr("sfx volume"))));
}

TEST_F(GameScreenTest, TheKicksJoltComesToRest) {
    start();
    kick({0.5, 0.3});
    EXPECT_NE(screen().graphic->position(), Point{});
    host.advance(3000);
    // The comparison is exact, not within a tolerance: the jolt has to end at the origin itself,
    // not merely close to it.
    EXPECT_EQ(screen().graphic->position(), Point{});
}

TEST_F(GameScreenTest, SteadyFrameAllocatesNothingAndTakesThreeDrawCalls) {
    start();
    // The kick, 600 ms of flight and one draw come before the counter is made, so whatever they
    // allocate is left out. Only the 30 frames that follow are counted, each one updated and
    // drawn.
    const auto flyAndCount = [this] {
        kick({0.6, 0});
        host.advance(600);
        host.draw();
        const test::AllocationCounter allocations;
        for (int frame = 0; frame < 30; ++frame) {
            host.runFrames();
            host.draw();
        }
        return allocations.count();
    };
    EXPECT_EQ(flyAndCount(), 0U);
    EXPECT_EQ(host.draw(), 3);
}

TEST_P(GameScreenDrawn, GroundAndSkyFillAWindowOfAnyShape) {
    constexpr Argb GRASS = 0xFF0E872D;
    // Tests the blue byte of the colour. GRASS has 0x2D there, which is 45, far below the limit of
    // 208, so grass cannot pass for sky.
    const auto isSkyBlue = [](Argb colour) { return (colour & 0xFF) > 0xD0; };
    start();
    // Moves on from the flat title level to a generated one.
    scoreGoal();
    waitForNextLevel();
    for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 400}, {300, 900}, {32, 20}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        host.resize(width, height);
        host.runFrames(2);
        const Bitmap picture = host.screenshot();
        EXPECT_TRUE(isSkyBlue(picture.pixel(0, 0)) && isSkyBlue(picture.pixel(width - 1, 0)));
        // Leaves the 32 x 20 window out of the grass check; there only the two top corners are
        // tested.
        if (width > 32) {
            EXPECT_EQ(picture.pixel(0, height - 1), GRASS);
            EXPECT_EQ(picture.pixel(width - 1, height - 1), GRASS);
        }
    }
}

TEST_P(GameScreenDrawn, PictureComesBackAfterALostContext) {
    startAtTitle();
    // Pausing keeps the world still, so the two screenshots can be compared for equality. It also
    // means that the lost picture must be drawn again while the game stands.
    host.type(Keys::P);
    const Bitmap before = host.screenshot();
    host.loseContext();
    host.runFrames();
    EXPECT_TRUE(host.screenshot() == before);
}

TEST_P(GameScreenDrawn, AResizeWhileTheGameStandsStillDrawsTheWholeHUDForTheNewSize) {
    constexpr int WIDTH = 1024;
    constexpr int HEIGHT = 768;
    constexpr int SHADE_TOLERANCE = 2;

    // Where the kicker stands and the hints and buttons move, so that one frame of play changes it. The HUD's top
    // and bottom parts and the aiming arrow lie outside it.
    constexpr int MOVING_TOP = 360;
    constexpr int MOVING_BOTTOM = 690;
    // Cuts out rows 360 to 689 and closes the gap. Of 768 rows 438 remain: the top 360, then the
    // bottom 78, which are copied to row 360 onwards.
    const auto stillPart = [](const Bitmap& picture) {
        Bitmap part(WIDTH, HEIGHT - (MOVING_BOTTOM - MOVING_TOP));
        part.copyPixels(picture, {0, 0, WIDTH, MOVING_TOP}, {0, 0});
        part.copyPixels(picture, {0, MOVING_BOTTOM, WIDTH, HEIGHT - MOVING_BOTTOM}, {0, MOVING_TOP});
        return part;
    };
    const std::function<void()> pressP = [this] { host.type(Keys::P); };
    // The cases run in this order within one game, each starting where the one before ended: the
    // title twice, then aiming once a tap has removed the title, then the end menu. The last case
    // must first let go of the drag that the third left held.
    const struct {
        const char* name;
        std::function<void()> toState;
        std::function<void()> standStill;
        std::function<void()> goOn;
    } cases[] = {
        {"the title, paused", [] {}, pressP, pressP},
        {"the title, with the focus away", [] {}, [this] { host.setFocus(false); }, [this] { host.setFocus(true); }},
        {"aiming, paused",
         [this] {
             tap(MID_AIR), aim({0.4, 0.3});
         },
         pressP, pressP},
        {"the end menu, with the focus away", [this] { letGo(), loseGame(), host.runFrames(60); },
         [this] { host.setFocus(false); }, [this] { host.setFocus(true); }},
    };
    startAtTitle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.toState();
        c.standStill();
        host.runFrames(2);
        // The new size arrives while the game stands, so the HUD has to be laid out and drawn
        // without a step of play.
        host.resize(WIDTH, HEIGHT);
        host.runFrames(2);
        const Bitmap standing = host.screenshot();

        // The frame after play goes on draws the HUD where it belongs, as it always did. Beneath the end menu's shade
        // the world moves by a shade or two.
        c.goOn();
        host.runFrames(1);
        EXPECT_TRUE(test::samePicture(stillPart(standing), stillPart(host.screenshot()), SHADE_TOLERANCE));
        // Goes back to another size, so that the resize in the next case is a real change.
        host.resize(1280, 720);
        host.runFrames(2);
    }
}

TEST_P(GameScreenDrawn, TheCourseAndItsSurroundMeetRowForRowWhileTheScreenSettles) {
    // In this window the jolt of a kick moves the course by fractions of a pixel from frame to frame, until it settles.
    constexpr int WIDTH = 1400;
    constexpr int HEIGHT = 700;
    constexpr int SETTLING_FRAMES = 91;
    constexpr int FROM_EDGE = 2;
    start();
    host.resize(WIDTH, HEIGHT);
    host.runFrames(2);
    kick({0.5, 0.3});
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
        host.runFrames();
        const Bitmap shot = host.screenshot();
        // The sky and the hills behind the course are bluer than its grass.
        const auto topOfGround = [&](int x) {
            // Walks down the column from the top while the blue byte is at least 160. A column
            // without ground gives HEIGHT.
            int y = 0;
            while (y < HEIGHT && (shot.pixel(x, y) & 0xFF) >= 0xA0) {
                ++y;
            }
            return y;
        };
        // The edges are looked up anew in each frame because the jolt moves the course. Each
        // comparison then takes one column 2 pixels outside the course and one 2 pixels inside it.
        const gpu::Image& course = *screen().terrain->graphic;
        const auto left = static_cast<int>(std::floor(course.localToGlobal({0, 0}).x));
        const auto right = static_cast<int>(std::floor(course.localToGlobal({Terrain::WIDTH_PIXELS, 0}).x));
        EXPECT_EQ(topOfGround(left - FROM_EDGE), topOfGround(left + FROM_EDGE)) << "left, frame " << frame;
        EXPECT_EQ(topOfGround(right + FROM_EDGE), topOfGround(right - FROM_EDGE)) << "right, frame " << frame;
    }
}
} // namespace
} // namespace pm
