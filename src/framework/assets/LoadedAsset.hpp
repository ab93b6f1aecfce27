#pragma once

#include "framework/assets/AssetPack.hpp"
#include "platform/core/StringMap.hpp"

#include <optional>

namespace pm {

/// Holds a decoded image or asset pack, with its content as its one child.
/// An image's content is a `BitmapView`. A pack's is a `TimelineClip` whose children are one clip of each class.
class LoadedAsset final : public display::Container {
public:
    /// Takes a PNG file or an asset pack, and throws `FormatError` for anything else.
    explicit LoadedAsset(ByteSpan bytes);

    /// None after `unload`. It stays the content when it is added to another container.
    [[nodiscard]] const display::DisplayObjectPtr& content() const { return _content; }

    /// None unless this is a pack that defines the class.
    [[nodiscard]] std::optional<AssetClass> findClass(std::string_view name) const;

    /// Stops the clips of the content and lets go of it. A second call does nothing.
    void unload();

private:
    AssetPack _pack;
    display::DisplayObjectPtr _content;
};

using LoadedAssetPtr = std::shared_ptr<LoadedAsset>;

/// Asset ids, by the names under which they are to be delivered.
using AssetList = StringMap<std::string>;

/// What a list delivered, by name: none for an asset that is missing or cannot be decoded.
using LoadedAssets = StringMap<LoadedAssetPtr>;

} // namespace pm
