#include "framework/texture/TextureLoadBatch.hpp"

#include "framework/texture/TextureData.hpp"

namespace pm {

TextureLoadBatch::TextureLoadBatch(std::vector<std::string> names, TextureManager::Callback onLoadCallback,
                                   bool forcedAsync)
    : names(std::move(names)),
      forcedAsync(forcedAsync),
      leftToLoad(this->names.size()),
      onLoadCallback(std::move(onLoadCallback)) {
    // Each atlas still loads in its turn; the pictures of all decode meanwhile.
    for (const std::string& name : this->names) {
        if (TextureData* atlas = TextureManager::find(name)) {
            atlas->prepare();
        }
    }
}

void TextureLoadBatch::loadNextTexture() {
    if (names.empty()) {
        finish();
        return;
    }
    _lastName = std::move(names.front());
    names.erase(names.begin());

    TextureData* atlas = TextureManager::find(_lastName);
    if (!atlas || atlas->hasLoaded()) {
        onLoadTexture();
        return;
    }
    // The signal also comes where a callback would not. The empty one only marks the load as awaited.
    _loadEnded = atlas->loadEnded.addOnce([this] { onLoadTexture(); });
    atlas->load([] {}, forcedAsync);
}

void TextureLoadBatch::onLoadTexture() {
    if (--leftToLoad > 0) {
        _pause.start(TextureManager::BATCH_PAUSE_MS, [this] { loadNextTexture(); });
    } else {
        finish();
    }
}

void TextureLoadBatch::finish() {
    const TextureManager::Callback callback = std::move(onLoadCallback);
    TextureManager::removeLoadBatch(*this);
    if (callback) {
        callback();
    }
}

} // namespace pm
