#pragma once

#include "framework/flan/data/FlAnClip.hpp"
#include "framework/flan/data/FlAnImage.hpp"

#include <string>
#include <vector>

namespace pm::test {

/// Puts a clip together by hand, children first. As in an export, a path with "instance" in it is not referencable.
class ClipBuilder {
public:
    using Layers = std::vector<FlAnLayer>;

    [[nodiscard]] FlAnLayer image(const std::string& path, int number = 0, const Matrix& matrix = {});

    /// Adds a timeline to the library, and gives the layer that places it.
    [[nodiscard]] FlAnLayer timeline(const std::string& path, std::vector<Layers> frames, const Matrix& matrix = {},
                                     StringMap<int> labels = {});

    /// A timeline whose frame n shows image n - 1 alone, as the part "frame".
    [[nodiscard]] FlAnLayer flipBook(const std::string& path, int framesNum, StringMap<int> labels = {});

    /// Ends the clip with its root timeline.
    [[nodiscard]] FlAnClipPtr clip(std::vector<Layers> frames);

private:
    [[nodiscard]] FlAnLayer layer(FlAnLayer::Type type, int libraryID, const std::string& path, const Matrix& matrix);

    FlAnClip _clip;
    std::vector<std::string> _nonReferencablePaths;
};

/// Pictures that their size tells apart: number n is a square of 10 (n + 1) pixels.
[[nodiscard]] std::vector<FlAnImage> squarePictures(int count);

} // namespace pm::test
