#pragma once

#include "platform/core/Point.hpp"
#include "platform/core/StringMap.hpp"

#include <optional>
#include <string_view>

namespace pm {

/// The settings of one export. Most are set for a part of the authored tree, by its dotted path; "" is the root.
///
/// A cascading option holds for everything below its part, until a deeper entry replaces it. An entry for "part.*"
/// stands for each child of the part that has none of its own. The other options hold for the exact path only.
class FlAnExportOptions {
public:
    static constexpr int LAST_FRAME = 0;
    static constexpr int NO_FREEZE = -1;

    /// The size of the exported animation, relative to the authored one.
    double scale;

    /// The transparent margin, in pixels, on each side of a drawing before it is trimmed.
    int pngEdge;

    /// Apart from `scale` and `pngEdge`, the arguments become the root's entries.
    explicit FlAnExportOptions(double scale = 1, double quality = 1, int startFrame = 1, int endFrame = LAST_FRAME,
                               bool flattenLayers = false, bool optimiseScale = true, int pngEdge = 4,
                               bool optimiseRotation = false);

    // Cascading options.

    /// A factor on the resolution of pictures. Every entry along a path multiplies it.
    void addQuality(const std::string& path, double quality);
    [[nodiscard]] double getQuality(std::string_view path) const;

    /// Each still frame of the timeline becomes one picture.
    void addFlattenLayers(const std::string& path);
    [[nodiscard]] bool getFlattenLayers(std::string_view path) const;

    /// Pictures are drawn at the largest scale they are shown at, instead of at the export scale alone.
    void addOptimiseScale(const std::string& path, bool value = false);
    [[nodiscard]] bool getOptimiseScale(std::string_view path) const;

    /// Forces one redraw of a picture.
    void addOptimiseRotation(const std::string& path, bool value = true);
    [[nodiscard]] bool getOptimiseRotation(std::string_view path) const;

    /// Timelines at this depth or deeper are flattened. The root has depth 1.
    void addDepthLimit(const std::string& path, int limit);
    [[nodiscard]] int getDepthLimit(std::string_view path) const;

    /// Pictures are cut to their visible pixels and one more on each side.
    void addTrim(const std::string& path);
    [[nodiscard]] bool getTrim(std::string_view path) const;

    /// An object's own alpha goes into its layer instead of into its picture.
    void addAllowAlpha(const std::string& path, bool allow);
    [[nodiscard]] bool getAllowAlpha(std::string_view path) const;

    // Options for the exact path.

    /// The first source frame of the timeline.
    void addStartFrame(const std::string& path, int startFrame);
    [[nodiscard]] int getStartFrame(std::string_view path) const;

    /// The last source frame of the timeline. A fraction is dropped.
    void addEndFrame(const std::string& path, double endFrame);
    [[nodiscard]] int getEndFrame(std::string_view path) const;

    /// The timeline is exported as this one source frame.
    void addFreezeFrame(const std::string& path, int frame);
    [[nodiscard]] int getFreezeFrame(std::string_view path) const;

    /// The frames move forward by this many slots, wrapping round. The labels stay.
    void addFrameShift(const std::string& path, int shift);
    [[nodiscard]] int getFrameShift(std::string_view path) const;

    /// The clip stays a timeline even if it is still, and is not flattened.
    void addBreakApart(const std::string& path);
    [[nodiscard]] bool getBreakApart(std::string_view path) const;

    /// The part is left out, with everything below it.
    void addIgnore(const std::string& path);
    [[nodiscard]] bool getIgnore(std::string_view path) const;

    /// The part opens the next separator group.
    void addSeparator(const std::string& path, bool separate);
    [[nodiscard]] bool getSeparator(std::string_view path) const;

    /// The most pixels that a picture's content may have across (x) and down (y).
    void addMaxSize(const std::string& path, Point size);
    [[nodiscard]] std::optional<Point> getMaxSize(std::string_view path) const;

private:
    StringMap<double> _quality;
    StringMap<bool> _flattenLayers;
    StringMap<bool> _optimiseScale;
    StringMap<bool> _optimiseRotation;
    StringMap<int> _depthLimit;
    StringMap<bool> _trim;
    StringMap<bool> _allowAlpha;
    StringMap<int> _startFrame;
    StringMap<int> _endFrame;
    StringMap<int> _freezeFrame;
    StringMap<int> _frameShift;
    StringMap<bool> _breakApart;
    StringMap<bool> _ignore;
    StringMap<bool> _separator;
    StringMap<std::optional<Point>> _maxSize;
};

} // namespace pm
