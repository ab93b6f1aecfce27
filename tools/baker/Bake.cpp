/*
 * Puts together the game's three atlases from the picture sources. Each one collects its
 * animations, and for the player also the single textures, and is then written. Writing comes last
 * because it packs whatever has been collected by then. The Art object is shared, so a sheet used
 * by several rigs is read once.
 */
#include "tools/baker/Bake.hpp"

#include "tools/baker/Atlas.hpp"
#include "tools/baker/rigs/Rigs.hpp"

namespace pm::baker {
namespace {

/// The pictures that the game places by their pixels.
void addPitchTextures(Atlas& atlas, const Art& art) {
    // Undoes the sheet's usual density, so that one pixel covers one unit, as addTexture draws it.
    const Sheet sheet = art.sheet("pitch").magnified(1 / Sheet::PIXELS_PER_UNIT);
    const auto add = [&](const std::string& name, int width, int height) {
        // The name serves both as the group's id in the sheet and as the texture's name in the
        // atlas.
        atlas.addTexture(*sheet.picture(name), name, width, height);
    };
    add("goal", 72, 410);
    add("tee", 10, 18);
    for (int number = 1; number <= 5; ++number) {
        add("score" + std::to_string(number), 64, 120);
    }
    for (int number = 1; number <= 7; ++number) {
        add("turf" + std::to_string(number), 30, 30);
    }
}

} // namespace

void bake(const std::filesystem::path& artFolder, const std::filesystem::path& assetFolder) {
    const Art art(artFolder);

    Atlas loading(assetFolder, "loading/loading_en");
    loading.addAnimation(rigs::loading(art), "loading/loading_en", "lod");
    loading.write();

    Atlas player(assetFolder, "player/player");
    // Each animation numbers its pictures from 0, so the prefixes must differ within an atlas to
    // keep the names apart.
    player.addAnimation(rigs::kicker(art), "player/player", "ply");
    player.addAnimation(rigs::ball(art), "ball/ball", "bal");
    player.addAnimation(rigs::background(art), "background/background", "bck");
    addPitchTextures(player, art);
    player.write();

    Atlas hud(assetFolder, "hud/hud_en");
    hud.addAnimation(rigs::hud(art), "hud/hud_en", "hud");
    hud.addAnimation(rigs::arrow(art), "arrow/arrow", "arw");
    hud.write();
}

} // namespace pm::baker
