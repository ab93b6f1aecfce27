#pragma once

#include "platform/gpu/Texture.hpp"

#include <string_view>

/// The game's texture atlases. It cannot run without them, so what is missing throws an error that names the file.
namespace pm::atlases {

constexpr const char* LOADING = "loading";
constexpr const char* PLAYER = "player";
constexpr const char* HUD = "hud";

constexpr const char* PLAYER_FILE = "player/player";

void requireLoaded(std::string_view atlas);

/// One of the single pictures in the atlas `PLAYER`.
[[nodiscard]] gpu::TexturePtr worldPicture(std::string_view name);

} // namespace pm::atlases
