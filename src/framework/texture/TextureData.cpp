/*
 * Reads the descriptions of an atlas's pages, loads the page textures and finds pictures by name
 * or by prefix and number. The constructor reads the descriptions. load() picks one file suffix
 * for all pages, then reads compressed pages in place or starts a loader for each page; both ways
 * meet in finishLoad(), which fills the lookups or, after an error, disposes of every page. The
 * first error is kept in _loadError and decides the outcome. The object must be held by a shared
 * pointer, since _loading keeps it alive during a load.
 */
#include "framework/texture/TextureData.hpp"

#include "framework/assets/AssetManager.hpp"
#include "platform/core/FormatError.hpp"
#include "platform/core/Lookup.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <system_error>

namespace pm {
namespace {

constexpr std::string_view MISSING = "the file is missing";
constexpr std::string_view UNREADABLE = "the file cannot be read: ";
constexpr const char* DESCRIPTION_TYPE = ".xml";
constexpr const char* COMPRESSED_TYPE = ".atf";
constexpr const char* PNG_TYPE = ".png";

/// The lists of longer prefixes keep the order of the descriptions.
constexpr std::size_t MAX_SORTED_PREFIX_LENGTH = 4;

// One size in which a page may be stored. The half size of page "a0" as PNG is "a0HALF.png", with
// a scale of 0.5.
struct Tier {
    TextureSize size;
    std::string_view suffix;
    double scale;

    // The file without a size suffix is allowed whatever the limit is.
    [[nodiscard]] bool isAllowed() const {
        return size == TextureManager::TEXTURE_SIZE_NONE || size >= TextureManager::maxAutoSizedTexture;
    }
};

/// Most wanted first.
constexpr std::array TIERS{
    Tier{TextureManager::TEXTURE_SIZE_FULL, "FULL", 1},
    Tier{TextureManager::TEXTURE_SIZE_HALF, "HALF", 0.5},
    Tier{TextureManager::TEXTURE_SIZE_QURT, "QURT", 0.25},
    Tier{TextureManager::TEXTURE_SIZE_NONE, "", 1},
};

/// None unless the whole text is a decimal number. One too large to hold is the largest that can be held, which lies
/// past the end of any list.
std::optional<std::uint64_t> plainNumber(std::string_view text) {
    std::uint64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // An overflowing number is still read to its end and passes this test, while "1a" and an empty
    // text do not.
    if (error == std::errc::invalid_argument || stop != end) {
        return std::nullopt;
    }
    return error == std::errc::result_out_of_range ? std::numeric_limits<std::uint64_t>::max() : number;
}

} // namespace

TextureData::TextureData(std::string atlasName, std::string atlasFilename, AtlasPrefixes atlasPrefixes,
                         double atlasScale)
    : name(std::move(atlasName)),
      filename(std::move(atlasFilename)),
      prefixes(std::move(atlasPrefixes)),
      scale(atlasScale) {
    readDescriptions();
}

void TextureData::load(Callback onLoadCallback, bool forcedAsync) {
    // While one callback waits, a further call returns here and its own callback is not kept.
    if (_onLoadCallback) {
        return;
    }
    if (_hasLoaded) {
        if (onLoadCallback) {
            onLoadCallback();
        }
        return;
    }
    _onLoadCallback = std::move(onLoadCallback);
    // A load that was started without a callback goes on and takes this one, rather than being
    // started twice.
    if (!_loading) {
        // Set before the start, because loadTextures() may finish, and clear it, within the call.
        _loading = shared_from_this();
        loadTextures(forcedAsync);
    }
}

void TextureData::unload() {
    disposeTextures();
    _textureNameLookup.clear();
    _texturePrefixLookup.clear();
    _imagePrefixLookup.clear();
    _hasLoaded = false;
    // A waiting callback is dropped without being called; whoever listens to loadEnded still hears
    // of the end.
    _onLoadCallback = nullptr;
    _uploads = {};
    _loaders.clear();
    _prepared.clear();
    if (const auto self = std::exchange(_loading, nullptr)) {
        loadEnded.dispatch();
    }
}

// Starts decoding PNG pages ahead of load(), to be collected by takeDecoding(). Compressed pages
// have nothing to prepare.
void TextureData::prepare() {
    if (_hasLoaded || _loading || _atlases.empty()) {
        return;
    }
    const std::string suffix = getSizedTextureSuffix(pageBase(0));
    if (!suffix.ends_with(PNG_TYPE)) {
        return;
    }
    for (std::size_t page = 0; page < _atlases.size(); ++page) {
        std::string id = pageBase(page) + suffix;
        if (!_prepared.contains(id)) {
            // Started before the insertion, which moves id away.
            PngDecoding decoding = PngDecoding::start(id);
            _prepared.emplace(std::move(id), std::move(decoding));
        }
    }
}

PngDecoding TextureData::takeDecoding(const std::string& id) {
    // The entry leaves the map, so a decoding is handed out once; an id that was not prepared
    // starts now.
    auto prepared = _prepared.extract(id);
    return prepared ? std::move(prepared.mapped()) : PngDecoding::start(id);
}

gpu::TexturePtr TextureData::getTextureByName(std::string_view textureName) const {
    return valueOr(_textureNameLookup, textureName, nullptr);
}

gpu::TexturePtr TextureData::getTextureByPrefixID(std::string_view prefix, int id) const {
    // The list goes by place, so "i" and 7 also find a picture called "i007". The fallback looks
    // for exactly "i7", which serves a prefix that has no list.
    const TextureList list = getTextureList(prefix);
    if (list && id >= 0 && std::cmp_less(id, list->size())) {
        return (*list)[id];
    }
    return getTextureByName(std::string(prefix) + std::to_string(id));
}

gpu::TexturePtr TextureData::getTextureByID(int id) const {
    return prefixes.empty() ? nullptr : getTextureByPrefixID(prefixes.front(), id);
}

TextureList TextureData::getTextureList(std::string_view prefix) const {
    return valueOr(_texturePrefixLookup, prefix, nullptr);
}

ImageList TextureData::getImageList(std::string_view prefix) const {
    return valueOr(_imagePrefixLookup, prefix, nullptr);
}

gpu::TexturePtr TextureData::getATFTexture(const std::string& id, TextureCallback onLoadATF) {
    // The lambda holds id by reference, which is sound because readTexture() runs it before
    // returning.
    gpu::TexturePtr texture = readTexture(id, [this, &id]() -> gpu::TexturePtr {
        const ByteArrayPtr file = AssetManager::getByteArray(id);
        if (!file) {
            return nullptr;
        }
        return gpu::Texture::fromCompressed(
            file->bytes, {.mipMaps = TextureManager::useMipMaps, .scale = TextureManager::scale * scale * localScale});
    });
    // The callback also gets a texture that is null after a failure, so the caller always has its
    // answer to count.
    if (onLoadATF) {
        _uploads.after(0, [texture, onLoad = std::move(onLoadATF)] { onLoad(texture); });
    }
    return texture;
}

std::string TextureData::getSizedTextureSuffix(const std::string& base) {
    // The type is the outer loop, so a compressed file of any allowed size wins over every PNG:
    // "HALF.atf" is taken before "FULL.png". The scale of the choice is left in localScale.
    for (const char* type : {COMPRESSED_TYPE, PNG_TYPE}) {
        for (const Tier& tier : TIERS) {
            std::string suffix = std::string(tier.suffix) + type;
            if (tier.isAllowed() && AssetManager::hasAsset(base + suffix)) {
                localScale = tier.scale;
                return suffix;
            }
        }
    }
    localScale = 1;
    // A suffix that was found has at least its type, so an empty one can only mean that no file
    // exists.
    return {};
}

void TextureData::readDescriptions() {
    // A file without a number makes the atlas a single page. Otherwise the pages count up from 0
    // until one is missing: with pages 0 and 1, the search asks for 0, 1 and 2.
    _isSingle = readDescription(filename + DESCRIPTION_TYPE);
    for (bool hasMore = !_isSingle; hasMore && !_loadError;) {
        hasMore = readDescription(pageBase(_atlases.size()) + DESCRIPTION_TYPE);
    }
    if (!_loadError) {
        checkNumbering();
    }
    // One bad description drops all the pages. loadTextures() then finds none and finishes at once
    // with this error.
    if (_loadError) {
        _atlases.clear();
    } else if (_atlases.empty()) {
        noteError(filename + DESCRIPTION_TYPE, MISSING);
    }
}

// Answers whether the file exists, not whether it could be used.
bool TextureData::readDescription(const std::string& id) {
    std::optional<std::string> description;
    try {
        description = AssetManager::getStringFromBytes(id);
        if (description) {
            _atlases.emplace_back(*description, scale);
        }
    } catch (const std::system_error& error) {
        noteError(id, std::string(UNREADABLE) + error.code().message());
        // The file is there though it could not be read, so it must not pass for the missing one
        // that ends the numbering.
        return true;
    } catch (const FormatError& error) {
        noteError(id, error.what());
    }
    return description.has_value();
}

// Makes sure that a picture's place in its prefix list equals its number, on which
// getTextureByPrefixID() relies. It walks the sorted names and expects 0, 1, 2 and so on.
void TextureData::checkNumbering() {
    for (const std::string& prefix : prefixes) {
        // These lists are not sorted by number, so their places promise nothing that could be
        // checked.
        if (prefix.empty() || prefix.size() > MAX_SORTED_PREFIX_LENGTH) {
            continue;
        }
        std::uint64_t next = 0;
        std::string_view previous;
        for (const std::string_view listed : numberedNames(prefix)) {
            const std::string description = pageBase(pageOf(listed)) + DESCRIPTION_TYPE;
            const std::optional<std::uint64_t> number = plainNumber(listed.substr(prefix.size()));
            if (!number) {
                noteError(description, "the picture " + std::string(listed) + " has a name that is not " + prefix +
                                           " and a number, so it has no place among the others");
                return;
            }
            // The names are sorted, so a number below the expected one repeats the previous: "i1"
            // followed by "i01".
            if (*number < next) {
                noteError(description, "the pictures " + std::string(previous) + " and " + std::string(listed) +
                                           " have the same number, so one of them would take the other's place");
                return;
            }
            // For i0, i1 and i3 the expected number is 2 when i3 comes, so i2 is reported.
            if (*number > next) {
                noteError(description, "the picture " + prefix + std::to_string(next) + " is missing, so " +
                                           std::string(listed) +
                                           " and those after it would each take the place of the one before");
                return;
            }
            next = *number + 1;
            previous = listed;
        }
    }
}

// Searches from the last page down, as the last page with a name is also the one whose texture
// cacheTextures() keeps. Page 0 is the answer when no later page has it. There must be at least
// one page.
std::size_t TextureData::pageOf(std::string_view textureName) const {
    std::size_t page = _atlases.size() - 1;
    while (page > 0 && std::ranges::find(_atlases[page].names(), textureName) == _atlases[page].names().end()) {
        --page;
    }
    return page;
}

// Names the first and last file of several, so pages 0 to 2 read as "0.xml to 2.xml" with their
// full paths.
std::string TextureData::descriptionPath() const {
    std::string path = AssetManager::getSystemPath(pageBase(0) + DESCRIPTION_TYPE);
    if (_atlases.size() > 1) {
        path += " to " + AssetManager::getSystemPath(pageBase(_atlases.size() - 1) + DESCRIPTION_TYPE);
    }
    return path;
}

std::string TextureData::pageBase(std::size_t page) const {
    return _isSingle ? filename : filename + std::to_string(page);
}

// Turns a null result or an exception from make into a noted error and a null texture, so that one
// bad page does not break off the caller's loop.
gpu::TexturePtr TextureData::readTexture(const std::string& id, const std::function<gpu::TexturePtr()>& make) {
    try {
        if (gpu::TexturePtr texture = make()) {
            return texture;
        }
        noteError(id, MISSING);
    } catch (const std::system_error& error) {
        // This handler must stay above the next one, because std::system_error is itself a
        // std::runtime_error.
        noteError(id, std::string(UNREADABLE) + error.code().message());
    } catch (const std::runtime_error& error) {
        noteError(id, error.what());
    }
    return nullptr;
}

void TextureData::noteError(const std::string& id, std::string_view reason) {
    // Later errors are often consequences of the first, so the first is kept.
    if (!_loadError) {
        _loadError = "Couldn't load texture " + AssetManager::getSystemPath(id) + ": " + std::string(reason);
    }
}

void TextureData::checkPages() {
    // A description measures the full-size page, whichever tier was loaded, in units of the atlas's scale. The
    // manager's scale makes the page's own units smaller.
    const double pixel = 1 / (scale * localScale);
    for (std::size_t page = 0; page < _atlases.size() && !_loadError; ++page) {
        const gpu::TextureAtlas& atlas = _atlases[page];
        if (!atlas.texture()) {
            continue;
        }
        const gpu::Texture& texture = *atlas.texture();
        const Point size{texture.width() * TextureManager::scale, texture.height() * TextureManager::scale};
        if (const std::optional<std::string> outside = atlas.findRegionOutside(size, pixel)) {
            // Converts back to pixels of the loaded file. A half-size page 512 pixels wide at
            // scale 1 measures 1024 units; one pixel is 1 / 0.5 = 2 units, which gives 512 again.
            const auto pixels = [&](double units) { return std::to_string(std::lround(units / pixel)); };
            noteError(pageBase(page) + _suffix, "the " + pixels(size.x) + " x " + pixels(size.y) +
                                                    " page does not hold the picture " + *outside + " of " +
                                                    AssetManager::getSystemPath(pageBase(page) + DESCRIPTION_TYPE));
        }
    }
}

void TextureData::loadTextures(bool forcedAsync) {
    // Comes before the reset below, so the error from reading the descriptions survives.
    if (_atlases.empty()) {
        finishLoad();
        return;
    }
    // An error of an earlier load is forgotten, so a failed load can be tried again.
    _loadError.reset();
    // Page 0 alone decides the suffix, and every other page has to exist in the same size and
    // type.
    _suffix = getSizedTextureSuffix(pageBase(0));
    if (_suffix.empty()) {
        noteError(pageBase(0) + PNG_TYPE, MISSING);
        finishLoad();
    } else if (forcedAsync || _suffix.ends_with(PNG_TYPE)) {
        startLoaders(_suffix);
    } else {
        for (std::size_t page = 0; page < _atlases.size(); ++page) {
            _atlases[page].setTexture(getATFTexture(pageBase(page) + _suffix));
        }
        finishLoad();
    }
}

void TextureData::startLoaders(const std::string& suffix) {
    // The full count is set before any loader starts, so an early answer cannot bring it to zero
    // while pages remain.
    _leftToLoad = _atlases.size();
    for (std::size_t page = 0; page < _atlases.size(); ++page) {
        TextureLoader& loader =
            _loaders.emplace_back(_atlases[page], scale, std::bind_front(&TextureData::onLoadTexture, this));
        if (suffix.ends_with(PNG_TYPE)) {
            loader.loadPNG(pageBase(page) + suffix, *this);
        } else {
            loader.loadATF(pageBase(page) + suffix, *this);
        }
    }
}

void TextureData::onLoadTexture(gpu::TexturePtr texture, gpu::TextureAtlas& page) {
    page.setTexture(std::move(texture));
    // A page that failed counts as well, or the load would never end.
    if (--_leftToLoad == 0) {
        finishLoad();
    }
}

void TextureData::finishLoad() {
    // Keeps this object alive to the end of the function, even if a listener or the callback lets
    // go of the last other owner.
    const auto self = std::exchange(_loading, nullptr);
    _loaders.clear();
    _prepared.clear(); // Of another tier, chosen while the load was waiting for its turn.
    if (!_loadError) {
        // This may note an error of its own, so the outcome is read only afterwards.
        checkPages();
    }
    _hasLoaded = !_loadError;
    if (_hasLoaded) {
        cacheTextures();
    } else {
        // Pages that did load are given up too: an atlas is loaded whole or not at all.
        disposeTextures();
    }
    // Taken out before it is called, so the callback may itself call load() or unload(). It runs
    // after a failure as well.
    const Callback callback = std::exchange(_onLoadCallback, nullptr);
    loadEnded.dispatch();
    if (callback) {
        callback();
    }
}

void TextureData::disposeTextures() {
    for (gpu::TextureAtlas& page : _atlases) {
        if (page.texture()) {
            page.texture()->dispose();
            // Clearing the page keeps a second call from disposing of the same texture again.
            page.setTexture(nullptr);
        }
    }
}

void TextureData::cacheTextures() {
    for (const gpu::TextureAtlas& page : _atlases) {
        for (const std::string& textureName : page.names()) {
            // For a name on several pages, the last page wins.
            _textureNameLookup[textureName] = page.getTexture(textureName);
        }
    }
    for (const std::string& prefix : prefixes) {
        auto textures = std::make_shared<std::vector<gpu::TexturePtr>>();
        auto images = std::make_shared<std::vector<gpu::ImagePtr>>();
        for (const std::string_view textureName : numberedNames(prefix)) {
            textures->push_back(getTextureByName(textureName));
            images->push_back(std::make_shared<gpu::Image>(textures->back()));
        }
        _texturePrefixLookup[prefix] = std::move(textures);
        _imagePrefixLookup[prefix] = std::move(images);
    }
}

std::vector<std::string_view> TextureData::numberedNames(std::string_view prefix) const {
    const std::size_t length = prefix.size();
    std::vector<std::string_view> names;
    std::set<std::string_view> met; // A picture that pages share is one picture, and has one place.
    for (const gpu::TextureAtlas& page : _atlases) {
        for (const std::string& textureName : page.names()) {
            // When the name is just the prefix, the index equals its length and reads the
            // terminating null character, which is no digit. The prefix "i" takes "i12" but not
            // "icon".
            if (textureName.starts_with(prefix) && textureName[length] >= '0' && textureName[length] <= '9' &&
                met.insert(textureName).second) {
                names.emplace_back(textureName);
            }
        }
    }
    if (length > 0 && length <= MAX_SORTED_PREFIX_LENGTH) {
        // Sorts by value, so i0, i10, i2 become i0, i2, i10. A name such as "i1a" counts as 0 here
        // and is left for checkNumbering() to report.
        std::ranges::stable_sort(
            names, {}, [length](std::string_view listed) { return plainNumber(listed.substr(length)).value_or(0); });
    }
    return names;
}

} // namespace pm
