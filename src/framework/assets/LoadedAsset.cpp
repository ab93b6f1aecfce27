/*
 * Decodes bytes as an asset pack if they carry its signature, or else as a PNG picture, and shows
 * the result as a child until `unload`. For a picture `_pack` stays empty, so `findClass` finds
 * nothing.
 */
#include "framework/assets/LoadedAsset.hpp"

#include "framework/utils/DisplayUtils.hpp"
#include "platform/bitmap/Png.hpp"
#include "platform/display/BitmapView.hpp"

#include <algorithm>

namespace pm {
namespace {

display::DisplayObjectPtr contentOf(const AssetPack& pack) {
    auto content = std::make_shared<display::TimelineClip>();
    for (const AssetClass& assetClass : pack.classes) {
        content->addChild(assetClass.create());
    }
    return content;
}

} // namespace

LoadedAsset::LoadedAsset(ByteSpan bytes) {
    if (AssetPack::isPack(bytes)) {
        _pack = AssetPack::decode(bytes);
        _content = contentOf(_pack);
    } else {
        _content = std::make_shared<display::BitmapView>(std::make_shared<Bitmap>(png::decode(bytes)));
    }
    addChild(_content);
}

std::optional<AssetClass> LoadedAsset::findClass(std::string_view name) const {
    const auto found = std::ranges::find(_pack.classes, name, &AssetClass::name);
    // The class is copied and shares ownership of its pictures, so it can still make clips after
    // `unload`.
    return found != _pack.classes.end() ? std::optional(*found) : std::nullopt;
}

void LoadedAsset::unload() {
    if (_content) {
        // A picture's content is no clip, so the cast gives null and there is nothing to stop.
        if (auto* clip = dynamic_cast<display::TimelineClip*>(_content.get())) {
            DisplayUtils::stopAllTimelineClips(*clip);
        }
        removeChild(*_content);
        // Reset only after the removal, which still needs the object; the null pointer then marks
        // this as unloaded.
        _content.reset();
        _pack = {};
    }
}

} // namespace pm
