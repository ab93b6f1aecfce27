/*
 * Forwards asset requests to the one source that the whole program shares, and adds conversions to
 * text, system paths and cache files. Requests for assets reach the source through `current`,
 * which throws while none is set, so `setAssetSource` has to come first. `getCacheBytes` and
 * `registerClasses` need no source.
 */
#include "framework/assets/AssetManager.hpp"

#include "platform/amf/Value.hpp"
#include "platform/storage/Location.hpp"
#include "platform/storage/Zlib.hpp"

#include <stdexcept>
#include <system_error>
#include <utility>

namespace pm {

void AssetManager::setAssetSource(std::unique_ptr<AbstractAssetSource> source) {
    // The earlier source is destroyed here, so a pointer that `assetCache` gave out before may no
    // longer be valid. Setting a null source makes later requests throw again.
    _assetSource = std::move(source);
}

const AssetCache* AssetManager::assetCache() {
    return current().assetCache();
}

std::string AssetManager::getAssetPath(std::string_view id) {
    return current().getAssetPath(id);
}

std::string AssetManager::getSystemPath(std::string_view id) {
    // Asked for outside the `try`, so that an exception from the source itself still reaches the
    // caller.
    std::string path = getAssetPath(id);
    try {
        return location::toPath(path).string();
    } catch (const std::system_error&) {
        // The result is meant for messages, so a path that cannot be converted is given as the
        // source wrote it instead of failing.
        return path;
    }
}

void AssetManager::cacheAsset(std::string_view id) {
    current().cacheAsset(id);
}

void AssetManager::uncacheAsset(std::string_view id) {
    current().uncacheAsset(id);
}

void AssetManager::clearAssetCache() {
    current().clearAssetCache();
}

void AssetManager::loadAssetCache(std::string_view id, bool compressed) {
    current().loadAssetCache(id, compressed);
}

void AssetManager::loadSpecialCache(std::string_view id) {
    current().loadSpecialCache(id);
}

void AssetManager::cacheAllAssetsInPath(std::string_view path, bool useType) {
    current().cacheAllAssetsInPath(path, useType);
}

void AssetManager::setAssetCache(AssetCache cache) {
    // The map is moved on rather than copied a second time; a caller that wants to keep its own
    // passes a copy.
    current().setAssetCache(std::move(cache));
}

void AssetManager::setAssetCacheBytes(ByteArray& block, bool compressed) {
    current().setAssetCacheBytes(block, compressed);
}

void AssetManager::addAssetTypeSource(std::string type, std::string source) {
    current().addAssetTypeSource(std::move(type), std::move(source));
}

sound::SoundPtr AssetManager::loadSound(std::string_view id) {
    return current().loadSound(id);
}

void AssetManager::loadImage(std::string_view id, AbstractAssetSource::ImageCallback onLoad, std::string name,
                             bool assetPack) {
    current().loadImage(id, std::move(onLoad), std::move(name), assetPack);
}

void AssetManager::loadImageList(const AssetList& list, AbstractAssetSource::ImageListCallback onLoad) {
    current().loadImageList(list, std::move(onLoad));
}

bool AssetManager::hasAsset(std::string_view id) {
    return current().hasAsset(id);
}

ByteArrayPtr AssetManager::getByteArray(std::string_view id) {
    return current().getByteArray(id);
}

void AssetManager::unloadAssetPack(std::string_view name) {
    current().unloadAssetPack(name);
}

std::optional<AssetClass> AssetManager::getClassFromAssetPack(std::string_view name, std::string_view className) {
    return current().getClassFromAssetPack(name, className);
}

std::vector<std::string> AssetManager::listAssetsInPath(std::string_view path, bool useType) {
    return current().listAssetsInPath(path, useType);
}

std::optional<std::string> AssetManager::getStringFromBytes(std::string_view id) {
    const ByteArrayPtr block = getByteArray(id);
    // A missing asset gives none, which differs from an empty text. The text is a copy without the
    // byte order mark, so it stays valid when the block is let go.
    return block ? std::optional<std::string>(withoutByteOrderMark(block->bytes)) : std::nullopt;
}

ByteArrayPtr AssetManager::getCacheBytes(const AssetCache& cache, bool compressed) {
    Bytes bytes = encodeAssetCache(cache);
    // Nothing is added here to mark which form was made, so the reader has to know:
    // `loadAssetCache` and `setAssetCacheBytes` take a `compressed` flag for it.
    return blockOf(compressed ? zlib::compress(bytes) : std::move(bytes));
}

void AssetManager::registerClasses() {
    // The exchange sets the flag and returns its old value: false on the first call, which goes on
    // to register, and true on later ones, which return.
    if (std::exchange(_registeredClasses, true)) {
        return;
    }
    using amf::ClassAliases;
    ClassAliases::add<amf::Dictionary>(ClassAliases::DICTIONARY);
    ClassAliases::add<ByteArray>(ClassAliases::BYTE_ARRAY);
    ClassAliases::add<std::string>(ClassAliases::STRING);
}

AbstractAssetSource& AssetManager::current() {
    if (!_assetSource) {
        // A missing source is a mistake in the order of startup, hence a `logic_error` and not an
        // empty result.
        throw std::logic_error("An asset was asked for before the asset source was set");
    }
    return *_assetSource;
}

} // namespace pm
