#pragma once

namespace pm::physics {

/// What a shape is made of. Where two meet, elasticities mix by their mean and frictions by their geometric mean.
struct Material {
    double elasticity = 0;
    double dynamicFriction = 1;
    double staticFriction = 2;
    /// Mass per 1000 square units.
    double density = 1;
    /// A length: rolling is resisted as if the force between the two shapes acted on an arm this long.
    double rollingFriction = 0.001;

    [[nodiscard]] static constexpr Material steel() { return {0.2, 0.57, 0.74, 7.8, 0.001}; }

    friend constexpr bool operator==(const Material&, const Material&) = default;
};

} // namespace pm::physics
