/*
 * Checks that escaping a path and resolving its location under the install folder undo each other,
 * and that text which is no valid escape stays as it is.
 */
#include "platform/storage/Location.hpp"

#include "platform/storage/Folders.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

TEST(Location, EscapesByCodeUnitAndLeadsBackToTheSamePath) {
    Folders::setInstall("/game");
    // U+1F3C9 lies above U+FFFF, so it becomes the surrogates D83C and DFC9, each with its own %u.
    const std::pair<std::string, std::string> cases[] = {
        {"aZ9@*_+-./x", "aZ9@*_+-./x"}, {"a b~", "a%20b%7E"},           {"100%41", "100%2541"}, {"\u00E9", "%E9"},
        {"\u0416.png", "%u0416.png"},   {"\U0001F3C9", "%uD83C%uDFC9"},
    };
    for (const auto& [path, escaped] : cases) {
        EXPECT_EQ(location::escape(path), escaped);
        EXPECT_EQ(location::toPath(location::inInstallFolder(path)), "/game/" + path);
    }
}

TEST(Location, OnlyWellFormedEscapesBehindThePrefixAreUndone) {
    Folders::setInstall("/game");
    EXPECT_EQ(location::toPath("/native/a%20b"), "/native/a%20b");
    EXPECT_EQ(location::toPath("install://etc/%zz%u12%4"), "/game/etc/%zz%u12%4");
}

} // namespace
} // namespace pm
