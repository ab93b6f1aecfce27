#pragma once

#include <functional>
#include <map>
#include <string>

namespace pm {

/// A map that can be searched with a `std::string_view`, without making a string.
template <typename Value>
using StringMap = std::map<std::string, Value, std::less<>>;

} // namespace pm
