#pragma once

#include <string>

namespace pm {

/// The shortest decimal text that reads back as the same real: no exponent, no point in a whole number,
/// "0" for negative zero, and "NaN", "Infinity" and "-Infinity" for what is not finite.
[[nodiscard]] std::string numberText(double value);

} // namespace pm
