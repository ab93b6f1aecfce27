/*
 * Turns a cache of asset blocks into AMF bytes and back, with one dictionary entry for each block.
 */
#include "framework/assets/AssetCache.hpp"

#include "platform/amf/Amf.hpp"

namespace pm {

Bytes encodeAssetCache(const AssetCache& cache) {
    amf::Dictionary dictionary;
    for (const auto& [id, block] : cache) {
        dictionary.entries.push_back({id, block});
    }
    return amf::encode(std::move(dictionary));
}

std::optional<AssetCache> decodeAssetCache(ByteArray& block) {
    // The block may have been read before, and reading would go on from where that stopped.
    block.position = 0;
    const amf::Value value = amf::read(block);
    const amf::Dictionary* dictionary = value.ifDictionary();
    if (!dictionary) {
        return std::nullopt;
    }
    AssetCache cache;
    for (const amf::Member& entry : dictionary->entries) {
        cache.emplace(entry.name, entry.value.ifBytes());
    }
    return cache;
}

} // namespace pm
