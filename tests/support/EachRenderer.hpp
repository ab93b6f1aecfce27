#pragma once

#include "support/TestHost.hpp"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace pm::test {

/// For a fixture whose pictures are drawn through each renderer in turn, so that a picture that only one of them gets
/// right fails. Its file instantiates it with
/// `INSTANTIATE_TEST_SUITE_P(Renderers, Fixture, test::EACH_RENDERER, test::nameOfRenderer);`.
class OnEachRenderer : public testing::WithParamInterface<Renderer> {
public:
    /// These options, drawn through the real renderer of this run.
    [[nodiscard]] static HostOptions drawn(HostOptions options = {}) {
        options.rendering = Rendering::REAL;
        options.renderer = GetParam();
        return options;
    }

    /// Whether this run's renderer mixes the pixels of a picture around each sample, or shows the one under it.
    [[nodiscard]] static bool filters() { return GetParam() == Renderer::OPENGL; }
};

inline constexpr std::array RENDERERS{Renderer::OPENGL, Renderer::SOFTWARE};
inline const auto EACH_RENDERER = testing::ValuesIn(RENDERERS);

[[nodiscard]] inline std::string nameOfRenderer(const testing::TestParamInfo<Renderer>& run) {
    return run.param == Renderer::SOFTWARE ? "software" : "opengl";
}

inline void PrintTo(Renderer renderer, std::ostream* out) {
    *out << nameOfRenderer({renderer, 0});
}

} // namespace pm::test
