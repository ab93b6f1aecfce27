#pragma once

#include "platform/core/ByteArray.hpp"

#include <string_view>

namespace pm {

/// The MP3 file that the build made from the recipe of this name in `tools/synth`. There must be such a recipe.
[[nodiscard]] ByteSpan embeddedSound(std::string_view name);

} // namespace pm
