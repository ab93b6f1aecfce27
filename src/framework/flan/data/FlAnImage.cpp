/*
 * Names pictures by path and a process-wide count, raised before use, so numbers start at 1.
 */
#include "framework/flan/data/FlAnImage.hpp"

#include "framework/utils/StringUtils.hpp"

namespace pm {

void FlAnImage::setFullName(const std::string& path) {
    constexpr std::size_t COUNT_DIGITS = 4;
    _fullName = path + StringUtils::addLeadingChars(std::to_string(++fullNameCounts[path]), "0", COUNT_DIGITS);
}

} // namespace pm
