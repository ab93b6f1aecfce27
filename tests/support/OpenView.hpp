#pragma once

#include "support/TestHost.hpp"

#include <string_view>

/// Reads and works the view that is open over the game, as a player would.
namespace pm::test {

/// In the order in which they are drawn. None when no view is open.
[[nodiscard]] std::vector<std::string> textsInView(TestHost& host);

/// Where a text is on the stage. Throws when the view does not show it.
[[nodiscard]] Point placeInView(TestHost& host, std::string_view text);

inline void tapInView(TestHost& host, std::string_view text) {
    host.tap(placeInView(host, text));
}

} // namespace pm::test
