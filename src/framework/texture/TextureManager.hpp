#pragma once

#include "platform/gpu/Image.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pm {

class TextureAddBatch;
class TextureData;
class TextureLoadBatch;

enum class TextureType { TEXTURE_TYPE_ATF = 1, TEXTURE_TYPE_PNG = 2 };

/// The size tiers of a page image. A higher number is a smaller picture.
enum class TextureSize { TEXTURE_SIZE_NONE = 0, TEXTURE_SIZE_FULL = 1, TEXTURE_SIZE_HALF = 2, TEXTURE_SIZE_QURT = 3 };

/// The pictures of one name prefix in the order of their numbers, shared by all who ask; null for none.
using TextureList = std::shared_ptr<const std::vector<gpu::TexturePtr>>;
using ImageList = std::shared_ptr<const std::vector<gpu::ImagePtr>>;

/// The name prefixes for which an atlas builds lists.
using AtlasPrefixes = std::vector<std::string>;

/// The process-wide registry of texture atlases. Lookups in an atlas that is unknown or not loaded give null.
///
/// A load that fails answers all the same: `hasLoadedAtlas` then stays false, and `getLoadError` says why.
class TextureManager {
public:
    using enum TextureType;
    using enum TextureSize;
    using Callback = std::function<void()>;

    static constexpr int DEFAULT_SLICE_MS = 10;

    /// Multiplied into the scale of every page.
    static inline double scale = 1;
    static inline bool useMipMaps = false;

    /// The largest tier that may be loaded. Files without a tier always may.
    static inline TextureSize maxAutoSizedTexture = TEXTURE_SIZE_NONE;

    /// For callers only: the type that is loaded follows from the files that are there.
    static inline TextureType defaultTextureType = TEXTURE_TYPE_ATF;

    /// Reads the descriptions of the asset `filename`, which has no extension. Nothing happens when the name already
    /// stands for that file; an atlas of another file is replaced, and what was taken from it stays valid.
    static void addAtlas(const std::string& name, const std::string& filename, AtlasPrefixes prefixes = {},
                         double atlasScale = 1);

    [[nodiscard]] static bool hasAddedAtlas(std::string_view name);
    [[nodiscard]] static bool hasLoadedAtlas(std::string_view name);

    /// One line that names the file on which the atlas's last load failed.
    [[nodiscard]] static std::optional<std::string> getLoadError(std::string_view name);

    /// Where the atlas's description lies on disk, for lines about what it lacks.
    [[nodiscard]] static std::optional<std::string> getDescriptionPath(std::string_view name);

    [[nodiscard]] static gpu::TexturePtr getTextureByName(std::string_view atlas, std::string_view name);
    [[nodiscard]] static TextureList getTextureList(std::string_view atlas, std::string_view prefix);
    [[nodiscard]] static ImageList getImageList(std::string_view atlas, std::string_view prefix);
    [[nodiscard]] static gpu::TexturePtr getTextureByPrefixID(std::string_view atlas, std::string_view prefix, int id);

    /// With the atlas's first prefix.
    [[nodiscard]] static gpu::TexturePtr getTextureByID(std::string_view atlas, int id);

    /// No answer comes for an unknown name, while a load with a callback is under way, or once it is unloaded.
    static void loadAtlas(std::string_view name, Callback onLoadCallback = {}, bool forcedAsync = false);
    static void unloadAtlas(std::string_view name);

    /// Unloads the atlas and forgets its name.
    static void destroyAtlas(std::string_view name);

    /// Adds one atlas for each name, in slices of `timeAllowed` ms with pauses between. The first runs in this call.
    static void addAtlasBatch(std::vector<std::string> names, std::vector<std::string> filenames,
                              std::vector<AtlasPrefixes> prefixes, std::vector<double> scales, Callback onAddCallback,
                              int timeAllowed = DEFAULT_SLICE_MS);

    /// Loads the atlases one after another with pauses between, and answers once whatever becomes of them.
    /// The pictures of all of them start decoding at once, on other threads.
    static void loadAtlasBatch(std::vector<std::string> names, Callback onLoadCallback, bool forcedAsync = false);

private:
    friend class TextureAddBatch;
    friend class TextureLoadBatch;

    static constexpr int BATCH_PAUSE_MS = 20;

    [[nodiscard]] static TextureData* find(std::string_view name);
    static void removeAddBatch(const TextureAddBatch& batch);
    static void removeLoadBatch(const TextureLoadBatch& batch);
};

} // namespace pm
