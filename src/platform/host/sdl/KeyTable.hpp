#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace pm {

/// The code under which `Keys` lists one of SDL's keys; none for a key that the host does not report.
[[nodiscard]] std::optional<std::uint32_t> keyCodeOf(const SDL_Keysym& key);

} // namespace pm
