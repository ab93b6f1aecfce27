#pragma once

#include "platform/extensions/RatePrompt.hpp"
#include "platform/extensions/views/Card.hpp"

namespace pm::extensions {

/// The rate prompt's question, under five stars, and its three answers.
struct RatePromptView {
    static constexpr std::size_t RATE_BUTTON = 0;
    static constexpr std::size_t NEVER_BUTTON = 2;

    RatePromptSettings settings;

    [[nodiscard]] Card operator()(Orientation orientation) const;
};

} // namespace pm::extensions
