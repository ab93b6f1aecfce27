#include "framework/texture/TextureAddBatch.hpp"

namespace pm {

TextureAddBatch::TextureAddBatch(std::vector<std::string> names, std::vector<std::string> filenames,
                                 std::vector<AtlasPrefixes> prefixes, std::vector<double> scales,
                                 TextureManager::Callback onAddCallback, int timeAllowedMs)
    : _names(std::move(names)),
      _filenames(std::move(filenames)),
      _prefixes(std::move(prefixes)),
      _scales(std::move(scales)),
      _onAddCallback(std::move(onAddCallback)),
      _timeAllowedMs(timeAllowedMs),
      _leftToAdd(std::min(_names.size(), _filenames.size())) {
    _names.resize(_leftToAdd);
    _prefixes.resize(_leftToAdd);
    _scales.resize(_leftToAdd, 1);
}

void TextureAddBatch::addNextTexture() {
    const std::int64_t startMs = Clock::milliseconds();
    while (_leftToAdd > 0) {
        const std::size_t next = _names.size() - _leftToAdd--;
        TextureManager::addAtlas(_names[next], _filenames[next], std::move(_prefixes[next]), _scales[next]);
        if (_leftToAdd > 0 && Clock::milliseconds() - startMs >= _timeAllowedMs) {
            _pause.start(TextureManager::BATCH_PAUSE_MS, [this] { addNextTexture(); });
            return;
        }
    }
    const TextureManager::Callback callback = std::move(_onAddCallback);
    TextureManager::removeAddBatch(*this);
    if (callback) {
        callback();
    }
}

} // namespace pm
