/*
 * Turns a missing atlas or picture into a `std::runtime_error`, so that callers need no null
 * checks of their own.
 */
#include "app/Atlases.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/texture/TextureManager.hpp"

#include <stdexcept>

namespace pm::atlases {

void requireLoaded(std::string_view atlas) {
    if (!TextureManager::hasLoadedAtlas(atlas)) {
        // The recorded load error says more, so it is preferred; the plain message serves when
        // there is none.
        throw std::runtime_error(TextureManager::getLoadError(atlas).value_or("No atlas " + std::string(atlas)));
    }
}

gpu::TexturePtr worldPicture(std::string_view name) {
    gpu::TexturePtr texture = TextureManager::getTextureByName(PLAYER, name);
    if (!texture) {
        throw std::runtime_error(AssetManager::getSystemPath(std::string(PLAYER_FILE) + ".xml") + " has no picture " +
                                 std::string(name));
    }
    return texture;
}

} // namespace pm::atlases
