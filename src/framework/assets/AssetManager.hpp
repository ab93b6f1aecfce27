#pragma once

#include "framework/assets/sources/AbstractAssetSource.hpp"

namespace pm {

/// The one way to the packaged assets. It forwards to the current source, where the operations are described.
/// Using it before a source is set throws `std::logic_error`.
class AssetManager {
public:
    static void setAssetSource(std::unique_ptr<AbstractAssetSource> source);

    [[nodiscard]] static const AssetCache* assetCache();
    [[nodiscard]] static std::string getAssetPath(std::string_view id);

    /// The asset's path as this system writes it, for messages about the asset: its file's path on disk where the
    /// source reads files.
    [[nodiscard]] static std::string getSystemPath(std::string_view id);

    static void cacheAsset(std::string_view id);
    static void uncacheAsset(std::string_view id);
    static void clearAssetCache();
    static void loadAssetCache(std::string_view id, bool compressed = false);
    static void loadSpecialCache(std::string_view id);
    static void cacheAllAssetsInPath(std::string_view path, bool useType = false);
    static void setAssetCache(AssetCache cache);
    static void setAssetCacheBytes(ByteArray& block, bool compressed = false);
    static void addAssetTypeSource(std::string type, std::string source);

    [[nodiscard]] static sound::SoundPtr loadSound(std::string_view id);
    static void loadImage(std::string_view id, AbstractAssetSource::ImageCallback onLoad, std::string name = {},
                          bool assetPack = false);
    static void loadImageList(const AssetList& list, AbstractAssetSource::ImageListCallback onLoad);

    [[nodiscard]] static bool hasAsset(std::string_view id);
    [[nodiscard]] static ByteArrayPtr getByteArray(std::string_view id);

    static void unloadAssetPack(std::string_view name);
    [[nodiscard]] static std::optional<AssetClass> getClassFromAssetPack(std::string_view name,
                                                                         std::string_view className);

    [[nodiscard]] static std::vector<std::string> listAssetsInPath(std::string_view path, bool useType = false);

    /// The whole asset as UTF-8 text, or none. Throws as `getByteArray` does.
    [[nodiscard]] static std::optional<std::string> getStringFromBytes(std::string_view id);

    /// A cache file, as a zlib stream when `compressed`.
    [[nodiscard]] static ByteArrayPtr getCacheBytes(const AssetCache& cache, bool compressed = false);

    /// Registers the aliases of the types that a cache file holds, once a run.
    static void registerClasses();

private:
    static AbstractAssetSource& current();

    static inline std::unique_ptr<AbstractAssetSource> _assetSource;
    static inline bool _registeredClasses = false;
};

} // namespace pm
