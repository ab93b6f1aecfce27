#pragma once

namespace pm {

/// A copy of what the map holds under the key. Unlike `operator[]`, it never adds an entry.
template <typename Map, typename Key>
[[nodiscard]] typename Map::mapped_type valueOr(const Map& map, const Key& key,
                                                const typename Map::mapped_type& otherwise) {
    const auto entry = map.find(key);
    return entry != map.end() ? entry->second : otherwise;
}

} // namespace pm
