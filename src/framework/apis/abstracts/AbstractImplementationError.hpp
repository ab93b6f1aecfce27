#pragma once

#include <stdexcept>
#include <string>

namespace pm {

/// An operation that a concrete service has to supply was called on its base.
class AbstractImplementationError : public std::logic_error {
public:
    /// The operation is named as "Class.operation".
    explicit AbstractImplementationError(const std::string& operation)
        : std::logic_error("[" + operation + "] Abstract implementation") {}
};

} // namespace pm
