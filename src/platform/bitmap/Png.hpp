#pragma once

#include "platform/bitmap/Bitmap.hpp"
#include "platform/core/ByteArray.hpp"

namespace pm::png {

/// The same picture always gives the same bytes.
[[nodiscard]] Bytes encode(const Bitmap& bitmap);

/// Throws `FormatError` for damaged bytes.
[[nodiscard]] Bitmap decode(ByteSpan bytes);

} // namespace pm::png
