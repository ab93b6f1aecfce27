#pragma once

#include <functional>

namespace pm {

/// One piece of work in a `Sequence`.
class Step {
public:
    explicit Step(std::function<void()> work);
    virtual ~Step() = default;

    /// Does the work, and answers whether it did.
    virtual bool applyStep();

    std::function<void()> functionCall;
};

} // namespace pm
