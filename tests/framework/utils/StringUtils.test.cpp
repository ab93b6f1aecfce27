/*
 * Pins down padding and title case at their edges: padding counts é as one character, and a hyphen
 * does not start a new word.
 */
#include "framework/utils/StringUtils.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

TEST(StringUtils, PadsWithWholePieces) {
    EXPECT_EQ(StringUtils::addLeadingChars("7", "0", 4), "0007");
    // "ab7" is still short of 4, so another whole piece is added and the result has 5 characters.
    EXPECT_EQ(StringUtils::addLeadingChars("7", "ab", 4), "abab7");
    EXPECT_EQ(StringUtils::addLeadingChars("12345", "0", 4), "12345");
    EXPECT_EQ(StringUtils::addLeadingChars("é", "0", 2), "0é");
    EXPECT_EQ(StringUtils::addLeadingChars("7", "", 4), "7");
}

TEST(StringUtils, TitleCaseKeepsRunsOfSpaces) {
    EXPECT_EQ(StringUtils::toTitleCase("hello  WORLD-wide "), "Hello  World-wide ");
    EXPECT_EQ(StringUtils::toTitleCase(""), "");
}

} // namespace
} // namespace pm
