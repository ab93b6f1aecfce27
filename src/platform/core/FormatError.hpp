#pragma once

#include <stdexcept>

namespace pm {

/// Stored bytes are not what their format requires.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pm
