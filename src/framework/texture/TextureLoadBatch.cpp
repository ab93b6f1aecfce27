#include "framework/texture/TextureLoadBatch.hpp"

#include "framework/texture/TextureData.hpp"

namespace pm {

TextureLoadBatch::TextureLoadBatch(std::vector<std::string> names, TextureManager::Callback onLoadCallback,
                                   bool forcedAsync)
    : _names(std::move(names)),
      _onLoadCallback(std::move(onLoadCallback)),
      _forcedAsync(forcedAsync),
      _leftToLoad(_names.size()) {}

void TextureLoadBatch::loadNextTexture() {
    TextureData* atlas = _leftToLoad > 0 ? TextureManager::find(_names[_names.size() - _leftToLoad--]) : nullptr;
    if (!atlas || atlas->hasLoaded()) {
        onLoadTexture();
        return;
    }
    // The signal also comes where a callback would not. The empty one only marks the load as awaited.
    _loadEnded = atlas->loadEnded.addOnce([this] { onLoadTexture(); });
    atlas->load([] {}, _forcedAsync);
}

void TextureLoadBatch::onLoadTexture() {
    if (_leftToLoad > 0) {
        _pause.start(TextureManager::BATCH_PAUSE_MS, [this] { loadNextTexture(); });
        return;
    }
    const TextureManager::Callback callback = std::move(_onLoadCallback);
    TextureManager::removeLoadBatch(*this);
    if (callback) {
        callback();
    }
}

} // namespace pm
