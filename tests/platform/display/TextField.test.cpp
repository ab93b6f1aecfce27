/*
 * Draws text fields into bitmaps and compares their ink, bounds or whole pictures with each other,
 * so no reference picture is needed. Most tests go through one helper that draws a box 100 wide on
 * a larger bitmap, where text escaping the box would show.
 */
#include "platform/display/TextField.hpp"

#include "support/Authoring.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace pm {
namespace {

using namespace display;
using namespace test;

TextFormat spartan(FontWeight weight = FontWeight::REGULAR, TextAlign align = TextAlign::LEFT) {
    return {.font = "League Spartan", .size = 40, .colour = BLUE, .weight = weight, .align = align};
}

Bitmap drawBoxed(const std::string& text, double height, TextAlign align = TextAlign::LEFT) {
    TextField field(spartan(FontWeight::REGULAR, align), text);
    field.setSize(100, height);
    return draw(field, 200, 200);
}

TEST(TextField, HeavierWeightsPutDownMoreInk) {
    const auto ink = [](FontWeight weight) {
        const Bitmap picture = draw(TextField(spartan(weight), "Goal"), 200, 60);
        // Only pixels of exactly the text colour count, so blended edges do not.
        return std::ranges::count(picture.pixels(), BLUE);
    };
    EXPECT_GT(ink(FontWeight::REGULAR), 0);
    EXPECT_GT(ink(FontWeight::BOLD), ink(FontWeight::REGULAR));
    EXPECT_GT(ink(FontWeight::BLACK), ink(FontWeight::BOLD));
}

TEST(TextField, WrapsAlignsAndClipsInItsBox) {
    EXPECT_EQ(drawBoxed("HH HH HH", 200), drawBoxed("HH\nHH\nHH", 200));
    // The three wrapped lines need more than 50 at size 40, so ink ending at exactly 50 proves the
    // cut.
    EXPECT_EQ(drawBoxed("HH HH HH", 50).visibleBounds().bottom(), 50);
    EXPECT_NEAR(drawBoxed("H", 50, TextAlign::CENTRE).visibleBounds().centre().x, 50, 1);
    EXPECT_NEAR(drawBoxed("H", 50, TextAlign::RIGHT).visibleBounds().right(), 97, 3);
}

TEST(TextField, ScrollsToItsLastLine) {
    TextField log(spartan(), "HHH\nHH\n");
    log.setSize(100, 30);
    log.appendText("H");
    const double firstLineWidth = draw(log, 100, 30).visibleBounds().width;

    log.scrollToEnd();
    EXPECT_GT(draw(log, 100, 30).visibleBounds().width, 0);
    // One H is narrower than a third of HHH, whose width includes two gaps. HH would be wider, so
    // only the last line passes.
    EXPECT_LT(draw(log, 100, 30).visibleBounds().width, firstLineWidth / 3);
}

TEST(TextField, ALineThatIsNotUtf8DoesNotSpoilTheOthers) {
    EXPECT_EQ(drawBoxed("\xFF\nH", 200), drawBoxed("\nH", 200));
    // Without this, two blank pictures would pass as equal.
    EXPECT_FALSE(drawBoxed("\xFF\nH", 200).visibleBounds().isEmpty());
}

} // namespace
} // namespace pm
