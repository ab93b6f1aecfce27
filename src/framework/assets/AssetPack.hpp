#pragma once

#include "platform/core/ByteArray.hpp"
#include "platform/display/TimelineClip.hpp"

#include <string>
#include <vector>

namespace pm {

/// One class of an asset pack: a named series of pictures, from which any number of clips can be made.
struct AssetClass {
    std::string name;
    std::vector<std::shared_ptr<const Bitmap>> frames;

    /// A new clip, named after the class, that shows one picture on each frame.
    [[nodiscard]] display::TimelineClipPtr create() const;
};

/// A library of classes in one file. It is data and holds no code.
///
/// The file is the four characters "PMP1" and then one AMF3 dictionary, whose keys are the names of the classes and
/// whose values are arrays of byte arrays: one PNG file for each frame.
struct AssetPack {
    std::vector<AssetClass> classes;

    /// Whether the bytes begin as a pack does.
    [[nodiscard]] static bool isPack(ByteSpan bytes);

    /// Throws `FormatError` for damaged bytes.
    [[nodiscard]] static AssetPack decode(ByteSpan bytes);
    [[nodiscard]] Bytes encode() const;
};

} // namespace pm
