/*
 * Checks that a slot ignores a call made from inside its own function, and stays filled and
 * callable after that function throws.
 */
#include "framework/utils/CallbackSlot.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pm {
namespace {

TEST(CallbackSlot, FunctionIsNotEnteredTwiceAndIsKeptWhenItThrows) {
    CallbackSlot<> slot;
    int calls = 0;
    slot = [&] {
        ++calls;
        slot();
        EXPECT_TRUE(slot);
        throw std::runtime_error("from the function");
    };

    EXPECT_THROW(slot(), std::runtime_error);
    EXPECT_THROW(slot(), std::runtime_error);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace pm
