/*
 * Walks a clip tree frame by frame and builds the exported clip: getTimeline turns a clip into a
 * timeline, walkFrames and walkFrame go through its frames, and processFrameLayer sends each child
 * to getImage or back to getTimeline. The authored clips are moved from frame to frame, so
 * children are read only after the clip stands on the right one. The member _group counts the
 * separators met so far and decides what belongs to the exported group. Layers are scaled in a
 * last pass, when the final size of each picture is known.
 */
#include "framework/flan/export/TimelineWalker.hpp"

#include "framework/utils/DisplayUtils.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/display/TextField.hpp"

#include <algorithm>

namespace pm {
namespace {

/// Automatic names contain it. Nobody could know them, so parts with one in their path cannot be addressed.
constexpr std::string_view AUTOMATIC_NAME_MARK = "instance";

// Declared ahead because the two checks call each other, one level of nesting at a time.
bool isTimelineClipStill(const display::TimelineClip& clip);

// A frame without child clips is still, and so is an empty one. Looking at the current frame is
// enough for nested clips, since a clip with more than one frame already fails.
bool isFrameStill(const display::TimelineClip& clip) {
    return std::ranges::all_of(clip.children(), [](const display::DisplayObjectPtr& child) {
        const auto* childClip = dynamic_cast<const display::TimelineClip*>(child.get());
        return !childClip || isTimelineClipStill(*childClip);
    });
}

bool isTimelineClipStill(const display::TimelineClip& clip) {
    return clip.totalFrames() == 1 && isFrameStill(clip);
}

// Both ends are included, and frames count from 1.
struct FrameRange {
    int first = 1;
    int last = 1;
};

/// Never empty: a number outside the clip stands for the nearest frame, and an end before the start for the start.
FrameRange sourceFrames(const display::TimelineClip& clip, const std::string& path, const FlAnExportOptions& options) {
    const int total = clip.totalFrames();
    // A freeze frame overrides the start and end. The special values are tested before clamping,
    // which would turn them into ordinary frames. In a clip of 10 frames, a freeze at 15 gives
    // frame 10, and a start of 4 with an end of 2 gives 4 to 4.
    if (const int freeze = options.getFreezeFrame(path); freeze != FlAnExportOptions::NO_FREEZE) {
        const int frame = std::clamp(freeze, 1, total);
        return {frame, frame};
    }
    const int first = std::clamp(options.getStartFrame(path), 1, total);
    const int end = options.getEndFrame(path);
    return {first, end == FlAnExportOptions::LAST_FRAME ? total : std::clamp(end, first, total)};
}

void shiftFrames(FlAnTimeline& timeline, int shift) {
    // Brings a shift of any sign into 0 to framesNum - 1. Frames A B C D E become D E A B C with a
    // shift of 2, and B C D E A with -1, which wraps to 4. Slot 0 stays in place. framesNum must
    // not be 0, which the never empty range of sourceFrames ensures.
    const int wrapping = (shift % timeline.framesNum + timeline.framesNum) % timeline.framesNum;
    std::rotate(timeline.frames.begin() + 1, timeline.frames.end() - wrapping, timeline.frames.end());
}

} // namespace

TimelineWalker::TimelineWalker(FlAnExporter::ImageLibrary& library, const FlAnExportOptions& options,
                               bool reusesTimelines, int exportedGroup)
    : _options(options),
      _reusesTimelines(reusesTimelines),
      _exportedGroup(exportedGroup),
      _pictures(library, options) {}

FlAnClip TimelineWalker::exportClip(display::TimelineClip& root) && {
    _clip.originalTransform = root.matrix();
    _clip.root = getTimeline(root, {.path = ""});
    // Waits for the whole walk, since a later frame may still show a picture larger and change its
    // scale and bounds.
    scaleClip();
    _clip.maxRef = static_cast<int>(_clip.pathLibrary.size()) + 1;
    _clip.maxNonRef = FlAnExporter::getMaxPathID(_clip);
    return std::move(_clip);
}

std::optional<FlAnLayer> TimelineWalker::getImage(const display::DisplayObject& object, const std::string& path,
                                                  const Matrix& transform) {
    // Tested before collecting, so that objects of other groups add no picture to the library.
    if (!isInExportedGroup() || object.bounds().isEmpty()) {
        return std::nullopt;
    }
    if (const auto* field = dynamic_cast<const display::TextField*>(&object)) {
        Diagnostics::print("[FlanExporter.getImage] Static text: ", field->text());
    }
    FlAnLayer layer = makeLayer(FlAnLayer::IMAGE, _pictures.collect(object, path, transform, _group), object, path);
    // coloursOf receives the same option as its drawFullAlpha argument, so an allowed alpha goes
    // into the layer instead of the picture.
    if (_options.getAllowAlpha(path)) {
        layer.alpha = object.alpha();
    }
    return layer;
}

// Gives "body.arm" for "arm" inside "body". FlAnExporter::findSeperatedLayers builds its paths
// here too, so separators are matched against the same spelling.
std::string TimelineWalker::childPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "." + name;
}

FlAnLayer TimelineWalker::getTimeline(display::TimelineClip& clip, const Place& place) {
    const int shift = _options.getFrameShift(place.path);
    // A clip with a frame shift is walked at every place, because its shift belongs to the path
    // and not to the clip.
    if (!_reusesTimelines || shift != 0 || !_timelineIndices.contains(&clip)) {
        FlAnTimeline timeline = walkFrames(clip, place);
        shiftFrames(timeline, shift);
        // The index is read after the walk, as nested clips have added their own timelines by
        // then. Children therefore stand before their parents in the library, which imageCount
        // relies on.
        _timelineIndices[&clip] = static_cast<int>(_clip.timelineLibrary.size());
        _clip.timelineLibrary.push_back(std::move(timeline));
    }
    return makeLayer(FlAnLayer::TIMELINE, _timelineIndices[&clip], clip, place.path);
}

FlAnTimeline TimelineWalker::walkFrames(display::TimelineClip& clip, const Place& place) {
    const int openingGroup = _group;
    const FrameRange range = sourceFrames(clip, place.path, _options);
    FlAnTimeline timeline;
    // Fills slot 0, so that a frame's number is also its index.
    timeline.frames.emplace_back();
    for (int source = range.first; source <= range.last; ++source) {
        clip.gotoAndStop(source);
        ++timeline.framesNum;
        if (const auto label = clip.currentFrameLabel()) {
            // Labels get the exported number: with a range of 5 to 8, a label on frame 6 is stored
            // as 2. try_emplace keeps the first frame if a label is repeated.
            timeline.frameLabels.try_emplace(*label, timeline.framesNum);
        }
        timeline.frames.push_back(walkFrame(clip, place));
        timeline.maxImages = std::max(timeline.maxImages, imageCount(timeline.frames.back()));
        // Separators count within one frame, so each frame starts again from the group in which
        // the clip was entered.
        _group = openingGroup;
    }
    return timeline;
}

FlAnFrame TimelineWalker::walkFrame(display::TimelineClip& clip, const Place& place) {
    // Breaking apart overrides the flatten option but not the depth limit. A frame with moving
    // parts is walked child by child in either case, since a single picture would lose their
    // motion.
    const bool flattens = (_options.getFlattenLayers(place.path) && !_options.getBreakApart(place.path)) ||
                          place.depth >= _options.getDepthLimit(place.path);
    FlAnFrame frame;
    if (!flattens || !isFrameStill(clip)) {
        frame.layers = getChildLayers(clip, place);
    } else if (const auto layer = getFlattenedFrame(clip, place)) {
        frame.layers = {*layer};
    }
    frame.layersNum = static_cast<int>(frame.layers.size());
    return frame;
}

std::optional<FlAnLayer> TimelineWalker::getFlattenedFrame(const display::TimelineClip& clip, const Place& place) {
    // The added "frame" gives the flattened picture a path of its own, such as "body.frame", under
    // which it can be ignored or act as a separator.
    const std::string path = childPath(place.path, "frame");
    if (_options.getIgnore(path)) {
        return std::nullopt;
    }
    _group += _options.getSeparator(path) ? 1 : 0;
    auto layer = getImage(clip, path, place.transform);
    if (layer) {
        layer->matrix = {}; // The timeline's own layer already places the clip.
    }
    return layer;
}

std::vector<FlAnLayer> TimelineWalker::getChildLayers(const display::TimelineClip& clip, const Place& place) {
    const int openingGroup = _group;
    std::vector<FlAnLayer> layers;
    for (const auto& child : DisplayUtils::getChildren(clip)) {
        // The child's matrix is applied before that of its parents, so the collector sees the full
        // scale at which a nested picture is shown.
        const Place inner{childPath(place.path, child->name()), place.depth + 1, child->matrix().then(place.transform)};
        if (_options.getIgnore(inner.path)) {
            continue;
        }
        // Raised before the child is processed, so a separator belongs to the group it opens. An
        // ignored child was skipped above and opens none.
        _group += _options.getSeparator(inner.path) ? 1 : 0;

        // A timeline before the frame's first separator is kept in any case, since it may open the exported group.
        const auto layer = processFrameLayer(*child, inner);
        // When group 1 is exported and the children are an image, a separator image and a
        // timeline, their groups are 0, 1 and 1: getImage has already dropped the first, and the
        // others stay. walkFrames restores _group, so it still holds the child's group here.
        if (layer && (isInExportedGroup() || _group == openingGroup)) {
            layers.push_back(*layer);
        }
    }
    return layers;
}

std::optional<FlAnLayer> TimelineWalker::processFrameLayer(display::DisplayObject& child, const Place& place) {
    auto* clip = dynamic_cast<display::TimelineClip*>(&child);
    // A still clip becomes one picture with everything inside it, unless it is to be broken apart;
    // a moving one needs a timeline.
    if (clip && (!isTimelineClipStill(*clip) || _options.getBreakApart(place.path))) {
        return getTimeline(*clip, place);
    }
    return getImage(child, place.path, place.transform);
}

FlAnLayer TimelineWalker::makeLayer(FlAnLayer::Type type, int libraryID, const display::DisplayObject& object,
                                    const std::string& path) {
    const bool referencable = path.find(AUTOMATIC_NAME_MARK) == std::string::npos;
    FlAnLayer layer{.libraryID = libraryID,
                    .type = type,
                    .pathID = getPathID(path, referencable),
                    .referencable = referencable,
                    .matrix = object.matrix()};
    // Only the position is scaled, because the pictures are already drawn at the export scale;
    // scaling a to d as well would apply it twice.
    layer.matrix.tx *= _options.scale;
    layer.matrix.ty *= _options.scale;
    return layer;
}

int TimelineWalker::getPathID(const std::string& path, bool referencable) {
    // Both lists number from 0, so an ID is unique only together with the referencable flag. A
    // path met again keeps its first ID.
    auto& paths = referencable ? _clip.pathLibrary : _nonReferencablePaths;
    const auto id = static_cast<std::size_t>(std::ranges::find(paths, path) - paths.begin());
    if (id == paths.size()) {
        paths.push_back(path);
    }
    return static_cast<int>(id);
}

void TimelineWalker::scaleClip() {
    for (FlAnTimeline& timeline : _clip.timelineLibrary) {
        forEachLayer(timeline, [this](FlAnLayer& layer) { _pictures.scaleFrameLayer(layer); });
    }
}

bool TimelineWalker::isInExportedGroup() const {
    return _exportedGroup == FlAnExporter::ALL_GROUPS || _exportedGroup == _group;
}

int TimelineWalker::imageCount(const FlAnFrame& frame) const {
    int count = 0;
    for (const FlAnLayer& layer : frame.layers) {
        // A nested timeline may stand on any of its frames, so its largest count is added: two
        // images beside a timeline with a maximum of 3 give 5.
        count += layer.type == FlAnLayer::IMAGE ? 1 : _clip.timelineLibrary[layer.libraryID].maxImages;
    }
    return count;
}

} // namespace pm
