/*
 * Adds atlases to the registry one by one, pausing whenever a slice of time is used up, and
 * reports once after the last.
 */
#include "framework/texture/TextureAddBatch.hpp"

#include <algorithm>

namespace pm {
namespace {

template <typename Element>
Element takeFirst(std::vector<Element>& list, Element otherwise = {}) {
    if (list.empty()) {
        return otherwise;
    }
    Element first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

} // namespace

// Names without a file are not counted: 3 names and 2 files leave 2 to add.
TextureAddBatch::TextureAddBatch(std::vector<std::string> names, std::vector<std::string> filenames,
                                 std::vector<AtlasPrefixes> prefixes, std::vector<double> scales,
                                 TextureManager::Callback onAddCallback, int timeAllowed)
    : names(std::move(names)),
      filenames(std::move(filenames)),
      prefixes(std::move(prefixes)),
      scales(std::move(scales)),
      timeAllowed(timeAllowed),
      leftToAdd(std::min(this->names.size(), this->filenames.size())),
      onAddCallback(std::move(onAddCallback)) {}

void TextureAddBatch::addNextTexture() {
    const std::int64_t startMs = Clock::milliseconds();
    while (leftToAdd > 0) {
        TextureManager::addAtlas(takeFirst(names), takeFirst(filenames), takeFirst(prefixes), takeFirst(scales, 1.0));
        --leftToAdd;
        // The clock is read after an atlas is added. With 10 ms allowed and 4 ms for each, the
        // slice ends after the third, at 12 ms.
        if (leftToAdd > 0 && Clock::milliseconds() - startMs >= timeAllowed) {
            _pause.start(TextureManager::BATCH_PAUSE_MS, [this] { addNextTexture(); });
            return;
        }
    }
    // Removing the batch destroys it, so the callback is moved to a local first and no member is
    // touched afterwards.
    const TextureManager::Callback callback = std::move(onAddCallback);
    TextureManager::removeAddBatch(*this);
    if (callback) {
        callback();
    }
}

} // namespace pm
