/*
 * Turns a pack of picture classes into bytes and back, and makes clips from a class. Both
 * directions keep a map for the length of the call, so that a picture shared by several frames is
 * converted once: `decode` goes by the byte block, `encode` by the bitmap.
 */
#include "framework/assets/AssetPack.hpp"

#include "platform/amf/Amf.hpp"
#include "platform/bitmap/Png.hpp"
#include "platform/core/FormatError.hpp"
#include "platform/display/BitmapView.hpp"

#include <map>

namespace pm {
namespace {

constexpr std::string_view SIGNATURE = "PMP1";

} // namespace

display::TimelineClipPtr AssetClass::create() const {
    auto clip = std::make_shared<display::TimelineClip>();
    clip->setName(name);
    for (const auto& picture : frames) {
        // Each clip gets views of its own, but the pictures are shared with the class.
        clip->addFrame({{std::make_shared<display::BitmapView>(picture)}});
    }
    return clip;
}

bool AssetPack::isPack(ByteSpan bytes) {
    // Input shorter than the signature, even empty, is simply no pack.
    return asText(bytes).starts_with(SIGNATURE);
}

AssetPack AssetPack::decode(ByteSpan bytes) {
    // This also ensures that the signature's four bytes are there to be skipped below.
    if (!isPack(bytes)) {
        throw FormatError("the bytes are not an asset pack");
    }
    const amf::Value library = amf::decode(bytes.subspan(SIGNATURE.size()));

    // A file that several frames refer to is decoded once, or two bytes could stand for a whole picture.
    std::map<ByteArrayPtr, std::shared_ptr<const Bitmap>> pictures;
    AssetPack pack;
    for (const amf::Member& entry : library.asDictionary().entries) {
        AssetClass& assetClass = pack.classes.emplace_back(AssetClass{entry.name, {}});
        for (const amf::Value& frame : entry.value.asArray().items) {
            // A block met for the first time gets an empty pointer here, which is then filled.
            auto& picture = pictures[frame.asBytes()];
            if (!picture) {
                picture = std::make_shared<Bitmap>(png::decode(frame.asBytes()->bytes));
            }
            assetClass.frames.push_back(picture);
        }
    }
    return pack;
}

Bytes AssetPack::encode() const {
    // The keys are addresses, so equal pictures in two separate bitmaps are encoded twice.
    // `classes` keeps the bitmaps alive meanwhile.
    std::map<const Bitmap*, ByteArrayPtr> files;
    amf::Dictionary library;
    for (const AssetClass& assetClass : classes) {
        amf::Array frames;
        for (const auto& picture : assetClass.frames) {
            ByteArrayPtr& file = files[picture.get()];
            if (!file) {
                file = blockOf(png::encode(*picture));
            }
            frames.items.emplace_back(file);
        }
        library.entries.push_back({assetClass.name, std::move(frames)});
    }
    Bytes bytes(SIGNATURE.begin(), SIGNATURE.end());
    amf::write(bytes, std::move(library));
    return bytes;
}

} // namespace pm
