#pragma once

#include "framework/flan/export/AtlasPage.hpp"
#include "platform/core/ByteArray.hpp"

namespace pm {

/// Writes where the pictures of a page lie, as UTF-8 lines that end in CR LF. The page's file is `name` + ".png".
class AtlasDescription {
public:
    [[nodiscard]] static Bytes xml(const AtlasPage& page, const std::string& name);

    /// Each sprite is named by `spriteName` and its picture's index in the library.
    [[nodiscard]] static Bytes spriteSheet(const AtlasPage& page, const std::string& name,
                                           const std::string& spriteName);
};

} // namespace pm
