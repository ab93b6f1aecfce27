#pragma once

namespace pm::physics {

/// Describes regions of the plane by a function of the point: negative inside, positive outside.
class IsoFunction {
public:
    virtual ~IsoFunction() = default;

    [[nodiscard]] virtual double iso(double x, double y) const = 0;
};

} // namespace pm::physics
