#pragma once

#include "framework/texture/TextureLoader.hpp"
#include "framework/texture/TextureManager.hpp"
#include "platform/core/TimerGroup.hpp"

#include <list>

namespace pm {

/// One registered atlas: its description pages, their textures while it is loaded, and the lookups into them.
///
/// The atlas F is described by "F.xml", or page by page by "F0.xml", "F1.xml" and so on. A page's image has the same
/// name with a size tier, if any, and ".atf" or ".png" in place of ".xml". It must be owned by a `std::shared_ptr`.
class TextureData : public std::enable_shared_from_this<TextureData> {
public:
    using Callback = TextureManager::Callback;
    using TextureCallback = std::function<void(gpu::TexturePtr)>;

    /// Reads the descriptions. If they are missing, damaged or cannot be read, or if a prefix's list is sorted and its
    /// pictures are not numbered from 0 without a gap or a repeat, every load fails. So does a load whose pages do not
    /// hold every picture that their descriptions place on them.
    TextureData(std::string atlasName, std::string atlasFilename, AtlasPrefixes atlasPrefixes = {},
                double atlasScale = 1);

    const std::string name;
    const std::string filename;
    const AtlasPrefixes prefixes;
    const double scale;
    double localScale = 1; ///< Of the tier that was chosen last.

    /// A load has succeeded, has failed, or was cut short by `unload`.
    Signal<> loadEnded;

    [[nodiscard]] bool hasLoaded() const { return _hasLoaded; }
    [[nodiscard]] const std::optional<std::string>& loadError() const { return _loadError; }

    /// The description's path on disk; for an atlas of several pages, the first page's and the last's.
    [[nodiscard]] std::string descriptionPath() const;

    /// Answers during the call when the atlas is loaded already, and for compressed pages without `forcedAsync`.
    /// It joins a load that is under way without a callback, and is ignored during one that has a callback.
    void load(Callback onLoadCallback = {}, bool forcedAsync = false);

    /// Also cancels a load that is under way, whose callback is then never called.
    void unload();

    /// Starts decoding the page pictures on other threads, so that the next load finds them done or nearly.
    /// Nothing happens while the atlas is loaded or loading, or when its pages are compressed.
    void prepare();

    [[nodiscard]] gpu::TexturePtr getTextureByName(std::string_view textureName) const;

    /// By its place in the prefix's list, or failing that by the number in its name.
    [[nodiscard]] gpu::TexturePtr getTextureByPrefixID(std::string_view prefix, int id) const;
    [[nodiscard]] gpu::TexturePtr getTextureByID(int id) const;
    [[nodiscard]] TextureList getTextureList(std::string_view prefix) const;
    [[nodiscard]] ImageList getImageList(std::string_view prefix) const;

    /// Null when the asset cannot be loaded. `onLoadATF` is given the same with a later event.
    gpu::TexturePtr getATFTexture(const std::string& id, TextureCallback onLoadATF = {});

    /// The best image that exists and is allowed, such as "HALF.png"; empty when there is none. Sets `localScale`.
    std::string getSizedTextureSuffix(const std::string& base);

private:
    friend class TextureLoader;

    void readDescriptions();
    bool readDescription(const std::string& id);
    [[nodiscard]] std::string pageBase(std::size_t page) const;

    /// Notes an error for the first sorted list whose names are not its prefix and a decimal number, or whose numbers
    /// skip one or repeat. An image number is a place in the list, so after a gap every picture would show in the
    /// place of the one before; the exporter numbers them from 0 on.
    void checkNumbering();

    /// The last page that has the picture.
    [[nodiscard]] std::size_t pageOf(std::string_view textureName) const;

    /// Null when `make` gives null, for a missing file, or throws, which is noted as the load's error.
    gpu::TexturePtr readTexture(const std::string& id, const std::function<gpu::TexturePtr()>& make);
    void noteError(const std::string& id, std::string_view reason);

    /// Notes an error for the first page that does not hold every picture of its description.
    void checkPages();

    /// The prepared decoding of the page picture, or one that starts now.
    [[nodiscard]] PngDecoding takeDecoding(const std::string& id);

    void loadTextures(bool forcedAsync);
    void startLoaders(const std::string& suffix);
    void onLoadTexture(gpu::TexturePtr texture, gpu::TextureAtlas& page);
    void finishLoad();
    void disposeTextures();

    void cacheTextures();

    /// Those that begin with the prefix and a digit, each once, in the order of their numbers where the list is sorted.
    [[nodiscard]] std::vector<std::string_view> numberedNames(std::string_view prefix) const;

    bool _isSingle = false;
    std::string _suffix; ///< Of the page pictures, as chosen at the last load.
    std::vector<gpu::TextureAtlas> _atlases;
    StringMap<gpu::TexturePtr> _textureNameLookup;
    StringMap<TextureList> _texturePrefixLookup;
    StringMap<ImageList> _imagePrefixLookup;

    bool _hasLoaded = false;
    std::optional<std::string> _loadError;
    Callback _onLoadCallback;
    std::size_t _leftToLoad = 0;
    std::list<TextureLoader> _loaders;
    StringMap<PngDecoding> _prepared; ///< By asset id.
    TimerGroup _uploads;

    /// Set while a load is under way, so that it still answers after the registry has replaced the atlas.
    std::shared_ptr<TextureData> _loading;
};

} // namespace pm
