/*
 * Tests how FlAnPlayer steps, draws and recycles the parts of an animation. Most tests play
 * changingClip with its root stopped, so that a test picks the root frame by goto while the nested
 * parts run on with update. Frame and complete listeners run during update, and may change or
 * delete the player that calls them. Part states come from pools shared by all players, so the
 * tests that count a pool must first let go of their players.
 */
#include "framework/flan/player/FlAnPlayer.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/assets/sources/FileAssetSource.hpp"
#include "platform/bitmap/Png.hpp"
#include "platform/core/FormatError.hpp"
#include "platform/storage/Folders.hpp"
#include "support/AllocationCounter.hpp"
#include "support/ClipBuilder.hpp"
#include "support/TempFolder.hpp"
#include "support/TestHost.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using test::ClipBuilder;

/// More than one frame at the default rate.
constexpr double FRAME_MS = 34;

/// "kicker" is a timeline of 12 frames, then one of 5, then an image, then gone. "flag" is there throughout.
FlAnClipPtr changingClip() {
    // The path "kicker" changes its length, then its kind, and then disappears, so going to
    // another root frame exercises each sort of switch. "flag" is the control that none of this
    // may disturb.
    ClipBuilder build;
    const FlAnLayer flag = build.flipBook("flag", 2);
    return build.clip({{flag, build.flipBook("kicker", 12)},
                       {flag, build.flipBook("kicker", 5)},
                       {flag, build.image("kicker")},
                       {flag}});
}

std::unique_ptr<FlAnPlayer> stoppedPlayer() {
    auto player = std::make_unique<FlAnPlayer>(changingClip());
    player->setTestImages(test::squarePictures(2));
    // Without a path this stops the root alone; "flag" and "kicker" keep playing.
    player->stop();
    return player;
}

TEST(FlAnPlayer, UpdateAdvancesOneFrameAtMostOnceMoreThanItsLengthIsGathered) {
    constexpr double EXACT = 1000.0 / 30;
    // A digit is the frame after one step, at 33.33 ms a frame. With steps of 16 the third brings
    // 48, which moves to frame 2 and leaves 14.67; the fifth reaches 46.67 and moves to frame 3.
    // EXACT stays on frame 1 at first, because the time must exceed the length and not just equal
    // it. After 100 the surplus is kept, but is worked off by only one frame per update.
    const std::vector<std::pair<std::vector<double>, std::string>> cases = {{{16, 16, 16, 16, 16}, "11223"},
                                                                            {{17, 17, 17, 17}, "1223"},
                                                                            {{EXACT, EXACT, EXACT}, "123"},
                                                                            {{100, 16, 16, 16, 16}, "23455"}};
    for (const auto& [steps, expected] : cases) {
        const auto player = stoppedPlayer();
        std::string frames;
        for (const double step : steps) {
            player->update(step);
            frames += std::to_string(player->getCurrentFrame("kicker"));
        }
        EXPECT_EQ(frames, expected);
    }
}

TEST(FlAnPlayer, DisabledPlayerGathersNoTime) {
    const auto player = stoppedPlayer();
    player->enabled = false;
    player->update(100);
    player->enabled = true;
    // Had the 100 ms been gathered, this step would make it 101 and move to frame 2.
    player->update(1);
    EXPECT_EQ(player->getCurrentFrame("kicker"), 1);
}

TEST(FlAnPlayer, LoopingTypeDecidesWhatFollowsTheLastFrame) {
    struct Case {
        FlAnLooping looping;
        int frame;
        bool isPlaying;
    };
    // From the last frame, one step wraps to 1 and plays on, wraps to 1 and stops, or stays on 12
    // and stops.
    for (const Case& expected : {Case{FlAnPlayer::LOOPING_LOOP, 1, true}, Case{FlAnPlayer::LOOPING_RESET, 1, false},
                                 Case{FlAnPlayer::LOOPING_NONE, 12, false}}) {
        SCOPED_TRACE(static_cast<int>(expected.looping));
        const auto player = stoppedPlayer();
        std::string calls;
        player->setLooping(expected.looping, "kicker");
        player->setCompleteListener([&] { calls += "complete "; }, "kicker");
        // The listener sits on the frame where the step ends. For LOOPING_NONE that is frame 12
        // again, so it fires although the frame number does not change. The complete listener is
        // called before it in each mode.
        player->addFrameListener([&](std::string_view path) { calls += path; }, expected.frame, "kicker");
        player->gotoAndPlay(12, "kicker");
        player->update(FRAME_MS);
        EXPECT_EQ(player->getCurrentFrame("kicker"), expected.frame);
        EXPECT_EQ(player->isPlaying("kicker"), expected.isPlaying);
        EXPECT_EQ(calls, "complete kicker");
    }
}

TEST(FlAnPlayer, FrameListenerFiresOncePerArmingAndCompleteListenerEveryTime) {
    const auto player = stoppedPlayer();
    int entries = 0;
    int ends = 0;
    // The listener arms itself again from inside its own call, once, so it must be in effect for
    // the next entry and not be wiped when the call returns.
    const FlAnPlayer::FrameListener armTwice = [&](std::string_view path) {
        if (++entries == 1) {
            player->addFrameListener(armTwice, 2, path);
        }
    };
    player->addFrameListener(armTwice, 2, "flag");
    player->addFrameListener([](std::string_view) { FAIL() << "it was cleared"; }, 1, "flag");
    player->addFrameListener(nullptr, 1, "flag");
    player->setCompleteListener([&] { ++ends; }, "flag");
    player->gotoAndPlay(2, "flag");
    EXPECT_EQ(entries, 0) << "a goto calls no listener";

    // From frame 2 of 2, the eight steps show 1, 2, 1, 2 and so on. Frame 2 is entered four times
    // but armed for two, while the four wraps each call the complete listener.
    for (int frame = 0; frame < 8; ++frame) {
        player->update(FRAME_MS);
    }
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(ends, 4);
}

TEST(FlAnPlayer, SwitchedTimelineKeepsItsSettingsAndOnRequestItsFrame) {
    struct Case {
        bool reset;
        int before;
        int after;
    };
    // Without a reset, the old frame is wrapped into the new length of 5: 12 becomes (12 - 1) % 5
    // + 1 = 2, 10 becomes 5, and 3 stays 3.
    for (const Case& expected : {Case{true, 12, 1}, Case{false, 12, 2}, Case{false, 10, 5}, Case{false, 3, 3}}) {
        const auto player = stoppedPlayer();
        player->resetTimelineOnSwitch = expected.reset;
        player->gotoAndStop(expected.before, "kicker");
        player->setVisible(false, "kicker");
        player->gotoAndStop(2);
        EXPECT_EQ(player->getCurrentFrame("kicker"), expected.after) << "from " << expected.before;
        EXPECT_FALSE(player->isPlaying("kicker") || player->getVisible("kicker"));
    }
}

TEST(FlAnPlayer, PartKeepsItsStateUntilAWholeIntervalPassesWithoutIt) {
    const auto player = stoppedPlayer();
    player->gotoAndPlay(7, "kicker");
    player->gotoAndStop(4);
    // The root no longer shows "kicker", but its state lives through this update and still
    // advances from 7 to 8.
    player->update(FRAME_MS);
    EXPECT_EQ(player->getCurrentFrame("kicker"), 8);

    // A second update without the part drops it together with its child, even though no time
    // passes. Coming back then starts afresh at frame 1 instead of going on from 8.
    player->update(0);
    EXPECT_FALSE(player->contains("kicker") || player->contains("kicker.frame"));
    player->gotoAndStop(1);
    EXPECT_EQ(player->getCurrentFrame("kicker"), 1);
}

TEST(FlAnPlayer, PathThatChangesItsKindChangesItsStateAtOnce) {
    const auto player = stoppedPlayer();
    // No update comes between the goto and the check, so the timeline state must be replaced by an
    // image state within the goto itself.
    player->gotoAndStop(3);
    EXPECT_TRUE(player->getImageState("kicker") && !player->getTimelineState("kicker"));
    player->gotoAndStop(1);
    EXPECT_TRUE(!player->getImageState("kicker") && player->getTimelineState("kicker"));
}

TEST(FlAnPlayer, EveryStateGoesBackToItsPool) {
    const auto player = stoppedPlayer();
    for (const int frame : {3, 2, 4, 1}) {
        player->gotoAndStop(frame);
        // Two updates, because a part that has gone survives the first one.
        player->update(FRAME_MS);
        player->update(FRAME_MS);
    }
    player->render();
    player->destroy();
    // A full single block means that each state came back and that the pool never had to grow.
    EXPECT_EQ(FlAnPlayerTimelineState::poolSize(), FlAnPlayerTimelineState::BLOCK_STATES);
    EXPECT_EQ(FlAnPlayerImageState::poolSize(), FlAnPlayerImageState::BLOCK_STATES);
    EXPECT_EQ(player->graphic->numQuads(), 0);
}

TEST(FlAnPlayer, SteadyPlayAllocatesNothing) {
    const auto player = stoppedPlayer();
    player->play(); // So that parts keep coming, going and changing their kind.
    // Made before counting starts, since make_shared allocates. The callbacks below capture one
    // reference each, which std::function can usually hold without the heap.
    const auto position = std::make_shared<Point>();
    int calls = 0;
    const auto playFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            for (const char* path : {"flag", "kicker"}) {
                player->addFrameListener([&calls](std::string_view) { ++calls; }, 2, path);
                player->setCompleteListener([&calls] { ++calls; }, path);
                player->setDrawInterrupt([&calls] { ++calls; }, path);
                player->setTransform(Matrix::rotation(frame), path);
                player->setOverridePosition(position, path);
            }
            player->render();
            player->update(17);
        }
    };
    // A warm-up that lets pools and buffers reach their working size; what it allocates is not
    // counted.
    playFrames(60);
    calls = 0;

    const test::AllocationCounter allocations;
    playFrames(600);
    EXPECT_EQ(allocations.count(), 0);
    // Guards against passing for the wrong reason, with callbacks that never ran.
    EXPECT_GT(calls, 600);
}

/// Every kind of callback, on the parts that are met first and last, does every kind of harm.
/// What is touched afterwards shows best under AddressSanitizer.
TEST(FlAnPlayer, CallbackMayPullAnythingFromUnderItsCaller) {
    using Hook = std::function<void(FlAnPlayer&, const std::string& path, const std::function<void()>&)>;
    const std::vector<Hook> hooks = {
        [](FlAnPlayer& player, const auto& path, const auto& call) { player.setCompleteListener(call, path); },
        [](FlAnPlayer& player, const auto& path, const auto& call) { player.setDrawInterrupt(call, path + ".frame"); },
        [](FlAnPlayer& player, const auto& path, const auto& call) {
            // The path is compared after the harm is done, so both the view handed in and the
            // listener's own captures must outlive the player's hold on them.
            const auto listener = [call, path](std::string_view given) {
                call();
                EXPECT_EQ(given, path);
            };
            player.addFrameListener(listener, 1, path);
        }};

    std::unique_ptr<FlAnPlayer> player;
    std::unique_ptr<FlAnPlayer> other;
    // The harms delete, destroy or replace the player, switch the part to another length or kind,
    // or remove the running callback. Making `other` right after a switch can reuse states just
    // released, so that a stale pointer would meet someone else's data.
    const std::vector<std::function<void()>> harms = {
        [&] { player.reset(); },
        [&] { player->destroy(); },
        [&] { player = stoppedPlayer(); },
        [&] { player->gotoAndStop(2); },
        [&] { player->gotoAndStop(3); },
        [&] { player->gotoAndStop(3), other = stoppedPlayer(); },
        [&] { player->gotoAndStop(4), player->update(0), player->update(0), player->render(); },
        [&] { player->setImageList("", ""); },
        [&] { player->setCompleteListener({}, "kicker"), player->setDrawInterrupt({}, "kicker.frame"); }};

    // Hooks and harms are paired by division and remainder: with 9 harms, index 10 is hook 1 with
    // harm 1. Each pair runs on both paths.
    for (std::size_t index = 0; index < hooks.size() * harms.size(); ++index) {
        for (const std::string path : {"kicker", "flag"}) {
            SCOPED_TRACE("case " + std::to_string(index) + " on " + path);
            player = stoppedPlayer();
            // 99 is past the end and lands on the last frame, so that the single update below both
            // completes the timeline and enters frame 1.
            player->gotoAndPlay(99, path);
            player->addFrameListener(nullptr, 1, path);
            std::string calledFor;
            // `path` is captured by value and read after the harm, which touches the callback's
            // own storage when the player may already have dropped it.
            hooks[index / harms.size()](*player, path, [&, path] {
                harms[index % harms.size()]();
                calledFor = path;
            });
            player->update(FRAME_MS);
            // The callback may have deleted the player during the update.
            if (player) {
                player->render();
            }
            EXPECT_EQ(calledFor, path);
            // Both players must be gone before the pool is counted, or their live states would be
            // missing from it.
            player.reset();
            other.reset();
            EXPECT_EQ(FlAnPlayerTimelineState::poolSize(), FlAnPlayerTimelineState::BLOCK_STATES);
        }
    }
}

TEST(FlAnPlayer, StepGoesOnPastAStateThatAListenerRemovesAndSkipsOneItMakes) {
    ClipBuilder build;
    const FlAnLayer first = build.flipBook("first", 3);
    const FlAnLayer last = build.flipBook("last", 3);
    FlAnPlayer player(build.clip({{first, build.flipBook("middle", 3), last},
                                  {first, build.image("middle"), last, build.flipBook("newcomer", 3)}}));
    player.stop();
    // Going to root frame 2 in the middle of a step turns "middle" into an image, which removes
    // its timeline state from among those being stepped, and brings in "newcomer". "first" must
    // still advance exactly once, and the newcomer must wait for the next update.
    player.addFrameListener([&](std::string_view) { player.gotoAndStop(2); }, 2, "last");
    player.update(FRAME_MS);
    EXPECT_EQ(player.getCurrentFrame("first"), 2);
    EXPECT_EQ(player.getCurrentFrame("newcomer"), 1);
}

TEST(FlAnPlayer, TakesTheListOfAnAtlasOnlyIfItHoldsEveryImageThatTheAnimationShows) {
    struct Case {
        std::vector<std::string> pictures;
        int lowestImage = 0;   ///< The animation shows this one, and 1 and 2.
        std::string refused{}; ///< The picture named; empty for a list that is taken.
    };
    // The order of pictures and extra ones do not matter. "i+2" must not pass for picture 2,
    // although a lenient number parser would read it so.
    const std::vector<Case> cases{{{"i0", "i1", "i2"}},
                                  {{"i2", "i0", "i1", "i3"}},
                                  {{"i0", "i1"}, 0, "i2"},
                                  {{"i0", "i1", "i+2"}, 0, "i2"},
                                  {{"i0", "i1", "i2"}, -1, "i-1"}};
    const test::TempFolder folder;
    Folders::setInstall(folder.path());
    AssetManager::setAssetSource(std::make_unique<FileAssetSource>());
    test::TestHost host;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& each = cases[index];
        SCOPED_TRACE("case " + std::to_string(index));
        // A name per case keeps the atlases of earlier cases, which stay registered, out of the
        // way.
        const std::string atlas = "atlas" + std::to_string(index);
        std::string description = "<TextureAtlas>";
        for (const std::string& picture : each.pictures) {
            description += "<SubTexture name='" + picture + "' x='0' y='0' width='1' height='1'/>";
        }
        folder.write(atlas + ".xml", description + "</TextureAtlas>");
        folder.write(atlas + ".png", png::encode(Bitmap(1, 1)));
        TextureManager::addAtlas(atlas, atlas, {"i"});
        TextureManager::loadAtlas(atlas);
        // Loading finishes over the host's frames, so the atlas cannot be used straight after
        // loadAtlas.
        host.runFrames();
        ASSERT_TRUE(TextureManager::hasLoadedAtlas(atlas)) << TextureManager::getLoadError(atlas).value_or("");

        ClipBuilder build;
        // "high" starts on its first frame, yet a picture that only a later frame shows must be
        // missed at once, not when play gets there.
        const FlAnClipPtr clip = build.clip({{build.image("low", each.lowestImage), build.flipBook("high", 3)}});
        if (each.refused.empty()) {
            FlAnPlayer player(clip, atlas, "i");
            player.render();
            EXPECT_EQ(player.graphic->numQuads(), 2);
        } else {
            EXPECT_THAT([&] { FlAnPlayer(clip, atlas, "i"); },
                        testing::ThrowsMessage<FormatError>(
                            "The animation in memory cannot be played: it shows the picture " + each.refused +
                            ", which " + AssetManager::getSystemPath(atlas + ".xml") + " does not hold"));
            // A player that exists already must survive the refusal and stay drawable, just
            // without pictures.
            FlAnPlayer player(clip);
            EXPECT_THROW(player.setImageList(atlas, "i"), FormatError);
            player.render();
            EXPECT_EQ(player.graphic->numQuads(), 0) << "without the list, nothing is drawn";
        }
    }
    // The constructors that threw must have given their states back too.
    EXPECT_EQ(FlAnPlayerTimelineState::poolSize(), FlAnPlayerTimelineState::BLOCK_STATES);
}

} // namespace
} // namespace pm
