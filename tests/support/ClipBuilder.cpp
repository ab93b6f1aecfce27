/*
 * Builds a clip in memory from the leaves up. `image` and `timeline` file paths and timelines in
 * `_clip` and give back layers that refer to them by index, for the caller to put in a parent's
 * frames. Children must come first, since `timeline` reads their library entries; `clip` adds the
 * root last.
 */
#include "support/ClipBuilder.hpp"

#include <algorithm>
#include <utility>

namespace pm::test {

FlAnLayer ClipBuilder::image(const std::string& path, int number, const Matrix& matrix) {
    return layer(FlAnLayer::IMAGE, number, path, matrix);
}

FlAnLayer ClipBuilder::timeline(const std::string& path, std::vector<Layers> frames, const Matrix& matrix,
                                StringMap<int> labels) {
    // Frame 0 is an empty filler that the count leaves out: two given frames become entries 1 and
    // 2 of a list of three.
    FlAnTimeline timeline{std::vector<FlAnFrame>(1), static_cast<int>(frames.size()), std::move(labels), 0};
    for (Layers& layers : frames) {
        int images = 0;
        for (const FlAnLayer& child : layers) {
            // A nested timeline counts with its own maximum, so an image beside a timeline of up
            // to 2 images makes 3.
            images += child.type == FlAnLayer::IMAGE ? 1 : _clip.timelineLibrary[child.libraryID].maxImages;
        }
        timeline.maxImages = std::max(timeline.maxImages, images);
        // Taken before the move below empties `layers`.
        const int layersNum = static_cast<int>(layers.size());
        timeline.frames.push_back({std::move(layers), layersNum});
    }
    _clip.timelineLibrary.push_back(std::move(timeline));
    return layer(FlAnLayer::TIMELINE, static_cast<int>(_clip.timelineLibrary.size()) - 1, path, matrix);
}

FlAnLayer ClipBuilder::flipBook(const std::string& path, int framesNum, StringMap<int> labels) {
    std::vector<Layers> frames(framesNum);
    for (int number = 0; number < framesNum; ++number) {
        frames[number] = {image(path + ".frame", number)};
    }
    return timeline(path, std::move(frames), {}, std::move(labels));
}

FlAnClipPtr ClipBuilder::clip(std::vector<Layers> frames) {
    _clip.root = timeline("", std::move(frames));
    _clip.maxRef = static_cast<int>(_clip.pathLibrary.size()) + 1;
    // A copy, so building further leaves this clip as it is.
    return std::make_shared<FlAnClip>(_clip);
}

FlAnLayer ClipBuilder::layer(FlAnLayer::Type type, int libraryID, const std::string& path, const Matrix& matrix) {
    const bool referencable = path.find("instance") == std::string::npos;
    std::vector<std::string>& paths = referencable ? _clip.pathLibrary : _nonReferencablePaths;
    // A new path gets the index at which it is then appended. The two lists number separately, so
    // a `pathID` has meaning only together with `referencable`.
    const int pathID = static_cast<int>(std::ranges::find(paths, path) - paths.begin());
    if (pathID == std::ssize(paths)) {
        paths.push_back(path);
    }
    return {.libraryID = libraryID, .type = type, .pathID = pathID, .referencable = referencable, .matrix = matrix};
}

std::vector<FlAnImage> squarePictures(int count) {
    std::vector<FlAnImage> pictures(count);
    for (int number = 0; number < count; ++number) {
        pictures[number].image.emplace(10 * (number + 1), 10 * (number + 1), 0xFFFFFFFF);
    }
    return pictures;
}

} // namespace pm::test
