/*
 * Loads a screen's listed assets, finds them again by name and releases them. load() ends in
 * onAssetsLoad(), which keeps the holders and runs finishLoad(); the pack and bitmap getters then
 * search those holders until unload() empties them. The loading graphic goes up as load() starts
 * and comes down just before the callback runs.
 */
#include "framework/screens/screens/AbstractScreen.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/screens/ScreenManager.hpp"
#include "platform/core/Lookup.hpp"

#include <utility>

namespace pm {

void AbstractScreen::load() {
    showLoadGraphic();
    if (_assetsToLoad.empty()) {
        // With nothing to fetch the answer comes at once, so onLoadCallback runs before load()
        // returns.
        onAssetsLoad({});
        return;
    }
    auto answer = whileAlive([this](LoadedAssets assets) { onAssetsLoad(std::move(assets)); });
    if (screenManager) {
        screenManager->loadAssetList(_assetsToLoad, std::move(answer));
    } else {
        // A screen that runs in the background is loaded by its owner, before any manager shows it.
        AssetManager::loadImageList(_assetsToLoad, std::move(answer));
    }
}

void AbstractScreen::unload() {
    // The member is emptied before the first holder unloads, so a lookup from then on finds null.
    // A holder may itself be null.
    for (const auto& [name, holder] : std::exchange(_assetsLoaders, {})) {
        if (holder) {
            holder->unload();
        }
    }
    // The list does not outlast an unload, so it has to be filled again before the next load().
    _assetsToLoad.clear();
}

void AbstractScreen::showLoadGraphic() {
    if (loadGraphicClass && screenManager) {
        loadGraphicCpu = loadGraphicClass();
        screenManager->display.addToCpu(loadGraphicCpu);
    }
}

void AbstractScreen::hideLoadGraphic() {
    // Taking the pointer out first makes a second call do nothing.
    const display::DisplayObjectPtr shown = std::exchange(loadGraphicCpu, nullptr);
    if (shown && shown->parent()) {
        shown->parent()->removeChild(*shown);
    }
}

void AbstractScreen::onAssetsLoad(LoadedAssets assets) {
    _assetsLoaders = std::move(assets);
    finishLoad();
}

void AbstractScreen::finishLoad() {
    hideLoadGraphic();
    if (onLoadCallback) {
        onLoadCallback();
    }
}

display::TimelineClipPtr AbstractScreen::getLoadedPack(std::string_view name, bool topLevel) const {
    auto content = std::dynamic_pointer_cast<display::TimelineClip>(contentOf(name));
    if (topLevel || !content) {
        return content;
    }
    const auto children = content->children();
    return children.empty() ? nullptr : std::dynamic_pointer_cast<display::TimelineClip>(children.front());
}

void AbstractScreen::returnLoadedPack(std::string_view name, const display::TimelineClipPtr& clip) {
    // Finding content here also proves that the holder exists, so the holder needs no check of its
    // own below.
    if (const display::TimelineClipPtr content = getLoadedPack(name, true)) {
        if (clip == content) {
            holderOf(name)->addChild(clip);
        } else {
            content->addChild(clip);
        }
    }
}

std::shared_ptr<display::BitmapView> AbstractScreen::getLoadedBitmap(std::string_view name) const {
    return std::dynamic_pointer_cast<display::BitmapView>(contentOf(name));
}

std::shared_ptr<const Bitmap> AbstractScreen::getLoadedBitmapData(std::string_view name) const {
    const auto view = getLoadedBitmap(name);
    return view ? view->bitmap() : nullptr;
}

LoadedAssetPtr AbstractScreen::holderOf(std::string_view name) const {
    return valueOr(_assetsLoaders, name, nullptr);
}

display::DisplayObjectPtr AbstractScreen::contentOf(std::string_view name) const {
    const LoadedAssetPtr holder = holderOf(name);
    return holder ? holder->content() : nullptr;
}

} // namespace pm
