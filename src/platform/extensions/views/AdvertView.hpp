#pragma once

#include "platform/extensions/views/Card.hpp"

namespace pm::extensions {

/// An advert that comes with the program.
struct HouseAdvert {
    std::string headline;
    std::string message;
    std::string link;
};

/// A poster, with one button that follows its link and one that goes back to the game.
struct AdvertView {
    static constexpr std::size_t VISIT_BUTTON = 0;

    HouseAdvert advert;

    [[nodiscard]] Card operator()(Orientation orientation) const;
};

} // namespace pm::extensions
