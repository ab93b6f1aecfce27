#pragma once

#include <stdexcept>

namespace pm::physics {

/// A value that cannot be simulated was refused. Nothing has changed.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pm::physics
