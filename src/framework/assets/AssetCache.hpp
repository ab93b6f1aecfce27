#pragma once

#include "platform/core/ByteArray.hpp"
#include "platform/core/StringMap.hpp"

#include <optional>

namespace pm {

/// Blocks by asset id. They are handed out as they are, never copied.
using AssetCache = StringMap<ByteArrayPtr>;

/// A cache file is one AMF3 dictionary of byte arrays by asset id.
[[nodiscard]] Bytes encodeAssetCache(const AssetCache& cache);

/// Reads from the block's start. None for a value that is no dictionary; throws `FormatError` for damaged bytes.
[[nodiscard]] std::optional<AssetCache> decodeAssetCache(ByteArray& block);

} // namespace pm
