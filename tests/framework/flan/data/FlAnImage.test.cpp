/*
 * Shows that a name gets a four-digit number counted per path across pictures, so a second picture
 * given "menu.title" ends in 0002.
 */
#include "framework/flan/data/FlAnImage.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

TEST(FlAnImage, FullNamesCountEachPathOnItsOwn) {
    const auto named = [](const std::string& path) {
        FlAnImage picture;
        picture.setFullName(path);
        return picture.fullName();
    };
    EXPECT_EQ(named("menu.title"), "menu.title0001");
    EXPECT_EQ(named("ball"), "ball0001");
    EXPECT_EQ(named("menu.title"), "menu.title0002");
}

} // namespace
} // namespace pm
