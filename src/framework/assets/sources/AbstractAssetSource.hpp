#pragma once

#include "framework/assets/AssetCache.hpp"
#include "framework/assets/LoadedAsset.hpp"
#include "platform/core/TimerGroup.hpp"
#include "platform/sound/Sound.hpp"

#include <functional>

namespace pm {

/// What every source of assets shares: the two caches, the type folders, the decoding of sounds and images, and the
/// loaded packs. It has no files of its own, and so serves nothing until a subclass says where an id leads.
///
/// An asset id is a relative path such as "ball/ball.amf"; its type is the text after its last ".".
class AbstractAssetSource {
public:
    using ImageCallback = std::function<void(LoadedAssetPtr asset, const std::string& name)>;
    using ImageListCallback = std::function<void(LoadedAssets assets)>;

    virtual ~AbstractAssetSource() = default;

    /// None until something creates or loads it. The special cache comes before everything else.
    [[nodiscard]] virtual const AssetCache* assetCache() const;
    [[nodiscard]] virtual const AssetCache* specialCache() const;

    [[nodiscard]] virtual std::string getAssetPath(std::string_view id) const;

    virtual void cacheAsset(std::string_view id);
    virtual void uncacheAsset(std::string_view id);
    virtual void clearAssetCache();

    /// Each replaces a cache by the one in a cache file. A missing file changes nothing; a damaged one throws
    /// `FormatError`.
    virtual void loadAssetCache(std::string_view id, bool compressed = false);
    virtual void loadSpecialCache(std::string_view id);

    virtual void cacheAllAssetsInPath(std::string_view path, bool useType = false);
    virtual void setAssetCache(AssetCache cache);

    /// A compressed block is inflated in place.
    virtual void setAssetCacheBytes(ByteArray& block, bool compressed = false);

    /// The files below a folder, relative to it. With `useType` the folder is looked for in every type folder.
    [[nodiscard]] virtual std::vector<std::string> listAssetsInPath(std::string_view path, bool useType = false) const;

    /// `source` is put in front of every id of the type.
    virtual void addAssetTypeSource(std::string type, std::string source);

    /// Also true for an asset that is there but cannot be read.
    [[nodiscard]] virtual bool hasAsset(std::string_view id) const;

    /// The whole asset at position 0, or none. A cached block is the same object on every call. An asset that is
    /// there but cannot be read throws `std::system_error`, whose text names its file, and so does every operation
    /// that reads one.
    [[nodiscard]] virtual ByteArrayPtr getByteArray(std::string_view id);

    /// An id that ends in "wav" is taken as raw samples, any other as compressed sound. None for a missing asset.
    [[nodiscard]] virtual sound::SoundPtr loadSound(std::string_view id);

    /// Answers once: during the call and with none for a missing asset, otherwise with a later event,
    /// and then with none for bytes that cannot be decoded. With `assetPack` it is kept as the pack `name`.
    virtual void loadImage(std::string_view id, ImageCallback onLoad, std::string name = {}, bool assetPack = false);

    [[nodiscard]] virtual StringMap<sound::SoundPtr> loadSoundList(const AssetList& list);

    /// Answers once every entry has. An empty list is never answered.
    virtual void loadImageList(const AssetList& list, ImageListCallback onLoad);

    virtual void unloadAssetPack(std::string_view name);

    /// None for an unknown pack or class.
    [[nodiscard]] virtual std::optional<AssetClass> getClassFromAssetPack(std::string_view name,
                                                                          std::string_view className) const;

protected:
    /// The block that one of the caches holds for the id, or none.
    [[nodiscard]] ByteArrayPtr findCached(std::string_view id) const;

    std::optional<AssetCache> _assetCache;
    std::optional<AssetCache> _specialCache;
    LoadedAssets _assetPacks;
    StringMap<std::string> _assetTypeSources;

private:
    TimerGroup _decodings;
};

} // namespace pm
