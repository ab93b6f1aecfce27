/*
 * Everything that needs bytes goes through the virtual getByteArray, so a subclass that overrides
 * it feeds the caches, the sounds and the images alike. The base version finds nothing, and each
 * loader here treats that as a missing asset. The caches are optional members that stay unset
 * until a call fills them; findCached gives subclasses one lookup over both. Images are read at
 * once but decoded in a later event, and list loads gather the single answers into one map.
 */
#include "framework/assets/sources/AbstractAssetSource.hpp"

#include "platform/core/FormatError.hpp"
#include "platform/core/Lookup.hpp"
#include "platform/storage/Zlib.hpp"

namespace pm {
namespace {

LoadedAssetPtr decodeOrNone(ByteSpan bytes) {
    // Only FormatError becomes an empty result; any other exception still reaches the caller.
    try {
        return std::make_shared<LoadedAsset>(bytes);
    } catch (const FormatError&) {
        return nullptr;
    }
}

/// Runs `read` on an asset's block, if there is one, and names the asset in the error that it may throw.
template <typename Read>
void readCacheFile(AbstractAssetSource& source, std::string_view id, Read read) {
    try {
        // A missing block skips `read`, so the old cache stays. A std::system_error from the read
        // passes through unchanged, since only FormatError is caught here.
        if (const ByteArrayPtr block = source.getByteArray(id)) {
            read(*block);
        }
    } catch (const FormatError& error) {
        throw FormatError("Couldn't load the asset cache " + std::string(id) + ": " + error.what());
    }
}

} // namespace

// The pointer leads into the member itself, so it must not be kept across clearAssetCache.
const AssetCache* AbstractAssetSource::assetCache() const {
    return _assetCache ? &*_assetCache : nullptr;
}

const AssetCache* AbstractAssetSource::specialCache() const {
    return _specialCache ? &*_specialCache : nullptr;
}

std::string AbstractAssetSource::getAssetPath(std::string_view id) const {
    return std::string(id);
}

void AbstractAssetSource::cacheAsset(std::string_view id) {
    // The cache is created even when the asset then proves missing, so assetCache() is no longer
    // null after this call.
    AssetCache& cache = _assetCache ? *_assetCache : _assetCache.emplace();
    // A null entry counts as not cached and is looked up again.
    if (valueOr(cache, id, nullptr)) {
        return;
    }
    if (ByteArrayPtr block = getByteArray(id)) {
        cache[std::string(id)] = std::move(block);
    }
}

void AbstractAssetSource::uncacheAsset(std::string_view id) {
    if (_assetCache) {
        _assetCache->erase(std::string(id));
    }
}

void AbstractAssetSource::clearAssetCache() {
    _assetCache.reset();
}

void AbstractAssetSource::loadAssetCache(std::string_view id, bool compressed) {
    readCacheFile(*this, id, [&](ByteArray& block) { setAssetCacheBytes(block, compressed); });
}

void AbstractAssetSource::loadSpecialCache(std::string_view id) {
    // The assignment comes after the decoding, so a FormatError from a damaged file leaves the
    // former special cache in place.
    readCacheFile(*this, id, [&](ByteArray& block) { _specialCache = decodeAssetCache(block); });
}

void AbstractAssetSource::cacheAllAssetsInPath(std::string_view path, bool useType) {
    for (const std::string& id : listAssetsInPath(path, useType)) {
        cacheAsset(id);
    }
}

void AbstractAssetSource::setAssetCache(AssetCache cache) {
    _assetCache = std::move(cache);
}

void AbstractAssetSource::setAssetCacheBytes(ByteArray& block, bool compressed) {
    if (compressed) {
        block.bytes = zlib::decompress(block.bytes);
    }
    _assetCache = decodeAssetCache(block);
}

std::vector<std::string> AbstractAssetSource::listAssetsInPath(std::string_view /*path*/, bool /*useType*/) const {
    return {};
}

void AbstractAssetSource::addAssetTypeSource(std::string type, std::string source) {
    // The type is written without its dot, as "amf", and a second call for it replaces the folder.
    _assetTypeSources[std::move(type)] = std::move(source);
}

bool AbstractAssetSource::hasAsset(std::string_view /*id*/) const {
    return false;
}

ByteArrayPtr AbstractAssetSource::getByteArray(std::string_view /*id*/) {
    return nullptr;
}

sound::SoundPtr AbstractAssetSource::loadSound(std::string_view id) {
    const ByteArrayPtr block = getByteArray(id);
    if (!block) {
        return nullptr;
    }
    // The test is case-sensitive: "hit.wav" is read as raw samples, "hit.WAV" as compressed sound.
    return id.ends_with("wav") ? sound::Sound::fromRawSamples(block->bytes)
                               : sound::Sound::fromCompressed(block->bytes);
}

void AbstractAssetSource::loadImage(std::string_view id, ImageCallback onLoad, std::string name, bool assetPack) {
    const ByteArrayPtr block = getByteArray(id);
    if (!block) {
        onLoad(nullptr, name);
        return;
    }
    // The lambda holds its own pointer to the block, so uncaching the asset before the event does
    // not take the bytes away.
    _decodings.after(0, [this, block, onLoad = std::move(onLoad), name = std::move(name), assetPack] {
        const LoadedAssetPtr asset = decodeOrNone(block->bytes);
        if (asset && assetPack) {
            // Stored before the answer goes out, so that onLoad can already ask
            // getClassFromAssetPack for its classes.
            _assetPacks[name] = asset;
        }
        onLoad(asset, name);
    });
}

StringMap<sound::SoundPtr> AbstractAssetSource::loadSoundList(const AssetList& list) {
    StringMap<sound::SoundPtr> sounds;
    for (const auto& [name, id] : list) {
        // A missing sound keeps its name in the result, with a null value.
        sounds[name] = loadSound(id);
    }
    return sounds;
}

void AbstractAssetSource::loadImageList(const AssetList& list, ImageListCallback onLoad) {
    // Shared, because every loadImage call gets its own copy of `collect` and all copies must fill
    // the same map.
    const auto answers = std::make_shared<LoadedAssets>();
    const ImageCallback collect = [answers, count = list.size(), onLoad = std::move(onLoad)](LoadedAssetPtr asset,
                                                                                             const std::string& name) {
        answers->emplace(name, std::move(asset));
        // Missing images count too. With three entries of which one is missing, that one answers
        // during the call and makes the size 1; the last of the two later events makes it 3, and
        // onLoad gets all three names, one with null.
        if (answers->size() == count) {
            onLoad(std::move(*answers));
        }
    };
    // A copy, because an answer that comes during the call may change the caller's list.
    for (const auto& [name, id] : AssetList(list)) {
        loadImage(id, collect, name);
    }
}

void AbstractAssetSource::unloadAssetPack(std::string_view name) {
    if (const auto pack = _assetPacks.find(name); pack != _assetPacks.end()) {
        // Whoever received the asset in onLoad may still hold it, so dropping the entry alone need
        // not release it.
        pack->second->unload();
        _assetPacks.erase(pack);
    }
}

std::optional<AssetClass> AbstractAssetSource::getClassFromAssetPack(std::string_view name,
                                                                     std::string_view className) const {
    const LoadedAssetPtr pack = valueOr(_assetPacks, name, nullptr);
    return pack ? pack->findClass(className) : std::nullopt;
}

ByteArrayPtr AbstractAssetSource::findCached(std::string_view id) const {
    // The order gives the special cache precedence. An id that it lacks, or holds as null, falls
    // through to the asset cache.
    for (const AssetCache* cache : {specialCache(), assetCache()}) {
        if (ByteArrayPtr block = cache ? valueOr(*cache, id, nullptr) : nullptr) {
            return block;
        }
    }
    return nullptr;
}

} // namespace pm
