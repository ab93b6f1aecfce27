/*
 * Puts a screen's sprite on the GPU layer and adds atlases to the loading. The load is a chain:
 * onAssetsLoad() registers the atlases, onAtlasesAdded() loads them and onAtlasesLoaded()
 * finishes. A stage with an empty list passes straight on to the next. Touch is let through only
 * between enterFinish() and exitStart().
 */
#include "framework/screens/screens/GpuScreen.hpp"

#include "framework/screens/ScreenManager.hpp"

#include <utility>

namespace pm {

GpuScreen::GpuScreen() {
    graphic->touchable = false;
}

void GpuScreen::addToDisplay(bool addToTop) {
    screenManager->display.addToGpu(graphic, !addToTop);
}

void GpuScreen::enterFinish(AbstractScreen* oldScreen) {
    AbstractScreen::enterFinish(oldScreen);
    graphic->touchable = true;
}

void GpuScreen::exitStart(AbstractScreen* newScreen) {
    AbstractScreen::exitStart(newScreen);
    graphic->touchable = false;
}

void GpuScreen::removeFromDisplay() {
    graphic->removeFromParent();
}

void GpuScreen::unload() {
    AbstractScreen::unload();
    // All the lists are emptied, those for adding too, so the next load() declares its atlases
    // afresh and none is registered twice.
    const AtlasLists atlases = std::exchange(_atlases, {});
    for (const std::string& name : atlases.toUnload) {
        TextureManager::unloadAtlas(name);
    }
    for (const std::string& name : atlases.toDestroy) {
        TextureManager::destroyAtlas(name);
    }
}

void GpuScreen::addAtlasToAdd(const std::string& name, std::string filename, AtlasPrefixes prefixes, double scale,
                              bool destroyOnUnload) {
    // The four lists run in parallel: element i of each describes the same atlas.
    _atlases.toAddNames.push_back(name);
    _atlases.toAddFilenames.push_back(std::move(filename));
    _atlases.toAddPrefixes.push_back(std::move(prefixes));
    _atlases.toAddScales.push_back(scale);
    if (destroyOnUnload) {
        _atlases.toDestroy.push_back(name);
    }
}

void GpuScreen::addAtlasToLoad(const std::string& name, bool unloadOnUnload) {
    _atlases.toLoadNames.push_back(name);
    if (unloadOnUnload) {
        _atlases.toUnload.push_back(name);
    }
}

void GpuScreen::onAssetsLoad(LoadedAssets assets) {
    // The base version is not called, because it would finish the load before the atlases are
    // there.
    _assetsLoaders = std::move(assets);
    if (_atlases.toAddNames.empty()) {
        onAtlasesAdded();
    } else {
        TextureManager::addAtlasBatch(_atlases.toAddNames, _atlases.toAddFilenames, _atlases.toAddPrefixes,
                                      _atlases.toAddScales, whileAlive([this] { onAtlasesAdded(); }));
    }
}

void GpuScreen::onAtlasesAdded() {
    if (_atlases.toLoadNames.empty()) {
        onAtlasesLoaded();
    } else {
        // The names are taken out of the member, so they are handed over for loading once.
        TextureManager::loadAtlasBatch(std::exchange(_atlases.toLoadNames, {}),
                                       whileAlive([this] { onAtlasesLoaded(); }));
    }
}

void GpuScreen::onAtlasesLoaded() {
    finishLoad();
}

} // namespace pm
