/*
 * Keeps the registered atlases by name and passes requests on to the one that is named; an unknown
 * name gives null, false or no action. It also owns the batches that add or load several atlases
 * over time. A batch is put in its list, started at once, and calls back here to be removed when
 * it is done. The batches use the same registry, so they find an atlas by its name at each step.
 */
#include "framework/texture/TextureManager.hpp"

#include "framework/texture/TextureAddBatch.hpp"
#include "framework/texture/TextureData.hpp"
#include "framework/texture/TextureLoadBatch.hpp"

namespace pm {
namespace {

StringMap<std::shared_ptr<TextureData>> atlasDataLookup;
// Lists, because a running batch must keep its address: its timer and signal callbacks hold
// `this`, and other batches may come and go meanwhile.
std::list<TextureAddBatch> atlasAddBatches;
std::list<TextureLoadBatch> atlasLoadBatches;

} // namespace

void TextureManager::addAtlas(const std::string& name, const std::string& filename, AtlasPrefixes prefixes,
                              double atlasScale) {
    const TextureData* data = find(name);
    // For a name with the same file the old entry stays, and the new prefixes and scale are
    // ignored. Otherwise the registry lets go of the old atlas, which lives on while a load of its
    // own is under way.
    if (!data || data->filename != filename) {
        atlasDataLookup.insert_or_assign(
            name, std::make_shared<TextureData>(name, filename, std::move(prefixes), atlasScale));
    }
}

bool TextureManager::hasAddedAtlas(std::string_view name) {
    return find(name) != nullptr;
}

bool TextureManager::hasLoadedAtlas(std::string_view name) {
    const TextureData* data = find(name);
    return data && data->hasLoaded();
}

std::optional<std::string> TextureManager::getLoadError(std::string_view name) {
    const TextureData* data = find(name);
    // Empty both for an unknown name and for an atlas without an error, so `hasAddedAtlas` is
    // needed to tell them apart.
    return data ? data->loadError() : std::nullopt;
}

std::optional<std::string> TextureManager::getDescriptionPath(std::string_view name) {
    const TextureData* data = find(name);
    return data ? std::optional(data->descriptionPath()) : std::nullopt;
}

gpu::TexturePtr TextureManager::getTextureByName(std::string_view atlas, std::string_view name) {
    const TextureData* data = find(atlas);
    return data ? data->getTextureByName(name) : nullptr;
}

TextureList TextureManager::getTextureList(std::string_view atlas, std::string_view prefix) {
    const TextureData* data = find(atlas);
    return data ? data->getTextureList(prefix) : nullptr;
}

ImageList TextureManager::getImageList(std::string_view atlas, std::string_view prefix) {
    const TextureData* data = find(atlas);
    return data ? data->getImageList(prefix) : nullptr;
}

gpu::TexturePtr TextureManager::getTextureByPrefixID(std::string_view atlas, std::string_view prefix, int id) {
    const TextureData* data = find(atlas);
    return data ? data->getTextureByPrefixID(prefix, id) : nullptr;
}

gpu::TexturePtr TextureManager::getTextureByID(std::string_view atlas, int id) {
    const TextureData* data = find(atlas);
    return data ? data->getTextureByID(id) : nullptr;
}

void TextureManager::loadAtlas(std::string_view name, Callback onLoadCallback, bool forcedAsync) {
    if (TextureData* data = find(name)) {
        data->load(std::move(onLoadCallback), forcedAsync);
    }
}

void TextureManager::unloadAtlas(std::string_view name) {
    if (TextureData* data = find(name)) {
        data->unload();
    }
}

void TextureManager::destroyAtlas(std::string_view name) {
    // Taken out first: a batch that was waiting for it answers during the unload, and may register the name again.
    if (const auto entry = atlasDataLookup.find(name); entry != atlasDataLookup.end()) {
        // The extracted node is a temporary that lasts to the end of the statement, so it keeps
        // the atlas alive until `unload` has returned.
        atlasDataLookup.extract(entry).mapped()->unload();
    }
}

void TextureManager::addAtlasBatch(std::vector<std::string> names, std::vector<std::string> filenames,
                                   std::vector<AtlasPrefixes> prefixes, std::vector<double> scales,
                                   Callback onAddCallback, int timeAllowed) {
    atlasAddBatches
        .emplace_back(std::move(names), std::move(filenames), std::move(prefixes), std::move(scales),
                      std::move(onAddCallback), timeAllowed)
        .addNextTexture();
}

void TextureManager::loadAtlasBatch(std::vector<std::string> names, Callback onLoadCallback, bool forcedAsync) {
    // The batch may be gone when `loadNextTexture` returns, so nothing may use it afterwards. With
    // one name that is unknown or already loaded, `leftToLoad` falls from 1 to 0 and the batch
    // finishes within this call; an empty list finishes at once too.
    atlasLoadBatches.emplace_back(std::move(names), std::move(onLoadCallback), forcedAsync).loadNextTexture();
}

// The pointer does not own the atlas. Replacing or destroying the entry can leave it dangling, so
// look the name up again after anything that may run callbacks.
TextureData* TextureManager::find(std::string_view name) {
    const auto entry = atlasDataLookup.find(name);
    return entry != atlasDataLookup.end() ? entry->second.get() : nullptr;
}

void TextureManager::removeAddBatch(const TextureAddBatch& batch) {
    atlasAddBatches.remove_if([&](const TextureAddBatch& other) { return &other == &batch; });
}

void TextureManager::removeLoadBatch(const TextureLoadBatch& batch) {
    // Compared by address, since two batches may hold the same names. This destroys the batch that
    // is calling, which is why it moves its callback out beforehand.
    atlasLoadBatches.remove_if([&](const TextureLoadBatch& other) { return &other == &batch; });
}

} // namespace pm
