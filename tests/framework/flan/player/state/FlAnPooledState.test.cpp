/*
 * Checks the free lists from which image and timeline states are taken and to which they are
 * returned. Each type has a static pool that works as a stack, so tests can take a state back and
 * look at the very same object. Links, listeners and settings are cleared on the way, some on
 * return and some at the next use.
 */
#include "framework/flan/player/state/FlAnPlayerImageState.hpp"
#include "framework/flan/player/state/FlAnPlayerTimelineState.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

using ImageState = FlAnPlayerImageState;
using TimelineState = FlAnPlayerTimelineState;

// The counts need a pool that starts empty. The first request leaves 100 spare states and the
// second 99, so returning the list of two makes 101. The list is returned from its head, which
// puts the second state on top.
TEST(FlAnPooledState, PoolGrowsByBlocksAndReusesTheLastReturnedFirst) {
    ImageState* const first = ImageState::getFromPool();
    EXPECT_EQ(ImageState::poolSize(), 100);
    ImageState* const second = ImageState::getFromPool();
    first->next = second;
    second->prev = first;
    second->quadMod = true;

    ImageState::returnListToPool(first);
    ImageState::returnToPool(nullptr);
    EXPECT_EQ(ImageState::poolSize(), 101);
    ASSERT_EQ(ImageState::getFromPool(), second);
    EXPECT_EQ(second->prev, nullptr);
    EXPECT_TRUE(second->quadMod) << "quad modifiers are their setter's to clear";
    EXPECT_EQ(ImageState::getFromPool(), first);
}

TEST(FlAnPooledState, RecycledTimelineStateCarriesNothingOver) {
    const auto captured = std::make_shared<Point>();
    TimelineState* const state = TimelineState::getFromPool();
    state->currentFrameLabel = "run";
    state->loopingType = FlAnLooping::LOOPING_NONE;
    state->accumulator = 9;
    state->visible = false;
    state->transform = Matrix{};
    state->overridePosition = captured;
    state->completeListener = [captured] {};
    state->setFrameListener(2, [captured](std::string_view) {});

    TimelineState::returnToPool(state);
    // The captures are released on return, not at the next use; otherwise a pooled state would
    // keep its listeners' objects alive.
    EXPECT_EQ(captured.use_count(), 1);

    // The default is read when a state is taken, so a change made while it lies in the pool still
    // counts.
    TimelineState::defaultFrameLength = 20;
    ASSERT_EQ(TimelineState::getFromPool(), state);
    EXPECT_EQ(state->frameLength, 20);
    EXPECT_EQ(state->loopingType, FlAnLooping::LOOPING_LOOP);
    EXPECT_EQ(state->accumulator, 0);
    EXPECT_TRUE(state->visible);
    EXPECT_FALSE(state->currentFrameLabel || state->transform);
    EXPECT_FALSE(state->hasFrameListeners || state->hasCompleteListener());
}

#ifdef __SANITIZE_ADDRESS__
// A pooled state's memory is poisoned until it is taken again, so a stale pointer ends the process
// at its first use. Only a build with the address sanitizer can notice this.
TEST(FlAnPooledStateDeathTest, SanitizerReportsTheUseOfAPooledState) {
    TimelineState* const state = TimelineState::getFromPool();
    TimelineState::returnToPool(state);
    EXPECT_DEATH(state->step(16), "use-after-poison");
}
#endif

} // namespace
} // namespace pm
