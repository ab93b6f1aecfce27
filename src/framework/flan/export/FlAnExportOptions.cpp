/*
 * Keeps a table from path to value for each option, and answers lookups in two ways. Cascading
 * options walk from the root's entry down the path, replacing the value at each level that has an
 * entry, or multiplying it for quality; they need a root entry, which the constructor supplies.
 * The others look up the exact path and fall back on a fixed default. Adding to the same path
 * again replaces the earlier entry.
 */
#include "framework/flan/export/FlAnExportOptions.hpp"

#include "platform/core/Lookup.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pm {
namespace {

/// Starts from the root's entry, and combines it with the entry of each level on the way down to the path.
template <typename Value, typename Combine>
Value cascade(const StringMap<Value>& table, std::string_view path, Combine combine) {
    // For the root itself the loop does not run, and this is the answer. A table without a root
    // entry makes `at` throw.
    Value value = table.at("");
    for (std::size_t nameStart = 0; nameStart < path.size();) {
        // For "a.b.c" the prefixes are "a", "a.b" and "a.b.c"; when no dot follows, the name ends
        // with the path.
        const std::size_t nameEnd = std::min(path.find('.', nameStart), path.size());
        auto entry = table.find(path.substr(0, nameEnd));
        // A level's own entry hides the wildcard, so the two are not combined. For "a.b" the
        // wildcard is "a.*"; the first level has none, so "*" is not tried for "a".
        if (entry == table.end() && nameStart > 0) {
            entry = table.find(std::string(path.substr(0, nameStart)) + "*");
        }
        if (entry != table.end()) {
            value = combine(value, entry->second);
        }
        nameStart = nameEnd + 1;
    }
    return value;
}

template <typename Value>
Value deepestEntry(const StringMap<Value>& table, std::string_view path) {
    return cascade(table, path, [](Value /*inherited*/, Value own) { return own; });
}

int wholePart(double value) {
    constexpr double LARGEST = std::numeric_limits<int>::max();
    // Casting a NaN or a value outside the range of int is undefined. Here 12.9 gives 12, infinity
    // gives 2147483647, and a NaN gives 0, which as an end frame equals `LAST_FRAME`.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -LARGEST, LARGEST));
}

} // namespace

// The start frame, end frame and break-apart entries reach the root only: a child without entries
// starts at 1, ends at `LAST_FRAME` and is not broken apart.
FlAnExportOptions::FlAnExportOptions(double scale, double quality, int startFrame, int endFrame, bool flattenLayers,
                                     bool optimiseScale, int pngEdge, bool optimiseRotation)
    : scale(scale),
      pngEdge(pngEdge),
      _quality{{"", quality}},
      _flattenLayers{{"", flattenLayers}},
      _optimiseScale{{"", optimiseScale}},
      _optimiseRotation{{"", optimiseRotation}},
      _depthLimit{{"", std::numeric_limits<int>::max()}},
      _trim{{"", false}},
      _allowAlpha{{"", false}},
      _startFrame{{"", startFrame}},
      _endFrame{{"", endFrame}},
      _breakApart{{"", true}} {}

void FlAnExportOptions::addQuality(const std::string& path, double quality) {
    _quality[path] = quality;
}

double FlAnExportOptions::getQuality(std::string_view path) const {
    // With 2 at the root, 0.5 at "a" and 3 at "a.b", the path "a.b" gets 2 * 0.5 * 3 = 3.
    return cascade(_quality, path, std::multiplies<>());
}

void FlAnExportOptions::addFlattenLayers(const std::string& path) {
    // Only true can be added, so no part below this path can be excepted. The same goes for
    // trimming.
    _flattenLayers[path] = true;
}

bool FlAnExportOptions::getFlattenLayers(std::string_view path) const {
    return deepestEntry(_flattenLayers, path);
}

void FlAnExportOptions::addOptimiseScale(const std::string& path, bool value) {
    _optimiseScale[path] = value;
}

bool FlAnExportOptions::getOptimiseScale(std::string_view path) const {
    return deepestEntry(_optimiseScale, path);
}

void FlAnExportOptions::addOptimiseRotation(const std::string& path, bool value) {
    _optimiseRotation[path] = value;
}

bool FlAnExportOptions::getOptimiseRotation(std::string_view path) const {
    return deepestEntry(_optimiseRotation, path);
}

void FlAnExportOptions::addDepthLimit(const std::string& path, int limit) {
    _depthLimit[path] = limit;
}

int FlAnExportOptions::getDepthLimit(std::string_view path) const {
    // Until a limit is added, this is the largest int.
    return deepestEntry(_depthLimit, path);
}

void FlAnExportOptions::addTrim(const std::string& path) {
    _trim[path] = true;
}

bool FlAnExportOptions::getTrim(std::string_view path) const {
    return deepestEntry(_trim, path);
}

void FlAnExportOptions::addAllowAlpha(const std::string& path, bool allow) {
    _allowAlpha[path] = allow;
}

bool FlAnExportOptions::getAllowAlpha(std::string_view path) const {
    return deepestEntry(_allowAlpha, path);
}

void FlAnExportOptions::addStartFrame(const std::string& path, int startFrame) {
    _startFrame[path] = startFrame;
}

int FlAnExportOptions::getStartFrame(std::string_view path) const {
    return valueOr(_startFrame, path, 1);
}

void FlAnExportOptions::addEndFrame(const std::string& path, double endFrame) {
    _endFrame[path] = wholePart(endFrame);
}

int FlAnExportOptions::getEndFrame(std::string_view path) const {
    return valueOr(_endFrame, path, LAST_FRAME);
}

void FlAnExportOptions::addFreezeFrame(const std::string& path, int frame) {
    _freezeFrame[path] = frame;
}

int FlAnExportOptions::getFreezeFrame(std::string_view path) const {
    // A frame added as -1 reads the same as no entry.
    return valueOr(_freezeFrame, path, NO_FREEZE);
}

void FlAnExportOptions::addFrameShift(const std::string& path, int shift) {
    _frameShift[path] = shift;
}

int FlAnExportOptions::getFrameShift(std::string_view path) const {
    return valueOr(_frameShift, path, 0);
}

void FlAnExportOptions::addBreakApart(const std::string& path) {
    _breakApart[path] = true;
}

bool FlAnExportOptions::getBreakApart(std::string_view path) const {
    return valueOr(_breakApart, path, false);
}

void FlAnExportOptions::addIgnore(const std::string& path) {
    _ignore[path] = true;
}

bool FlAnExportOptions::getIgnore(std::string_view path) const {
    return valueOr(_ignore, path, false);
}

void FlAnExportOptions::addSeparator(const std::string& path, bool separate) {
    _separator[path] = separate;
}

bool FlAnExportOptions::getSeparator(std::string_view path) const {
    return valueOr(_separator, path, false);
}

void FlAnExportOptions::addMaxSize(const std::string& path, Point size) {
    _maxSize[path] = size;
}

std::optional<Point> FlAnExportOptions::getMaxSize(std::string_view path) const {
    // An empty answer means that no size was set for this very path; a parent's size is not
    // inherited.
    return valueOr(_maxSize, path, std::nullopt);
}

} // namespace pm
