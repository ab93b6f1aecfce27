#pragma once

#include "framework/flan/data/FlAnClip.hpp"
#include "platform/core/ByteArray.hpp"

#include <string>

namespace pm {

/// Turns a clip into an animation file and back: the records as AMF3 objects, in a zlib stream when `compressed`.
class FlAnFormatter {
public:
    /// Registers the records' class aliases. It must have run before a file is read or written.
    static void registerClasses();

    [[nodiscard]] static Bytes getAmfFile(const FlAnClip& clip, bool compressed = true);

    /// Throws `FormatError` unless the bytes hold a clip. Whether that clip can be played is for the player to check.
    [[nodiscard]] static FlAnClipPtr getFromAmfBytes(ByteSpan bytes, bool compressed = true);

    /// Reads an asset such as "ball/ball.amf". Throws a `FormatError` that names its file when it is missing, cannot
    /// be read or is damaged.
    [[nodiscard]] static FlAnClipPtr getFromAmfFile(const std::string& path, bool compressed = true);
};

} // namespace pm
