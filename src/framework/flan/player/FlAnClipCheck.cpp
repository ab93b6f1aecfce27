#include "framework/flan/player/FlAnClipCheck.hpp"

#include "platform/core/FormatError.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace pm {
namespace {

void require(bool condition, const char* fault) {
    if (!condition) {
        throw FormatError(fault);
    }
}

bool isWithin(int value, std::ptrdiff_t first, std::ptrdiff_t last) {
    return value >= first && value <= last;
}

/// False for a number that is not finite.
bool isFiniteWithin(double value, double largest) {
    return std::abs(value) <= largest;
}

void checkMatrix(const Matrix& matrix, const char* fault) {
    constexpr double FACTOR = FlAnClipCheck::MAX_FACTOR;
    constexpr double POSITION = FlAnClipCheck::MAX_POSITION;
    require(isFiniteWithin(matrix.a, FACTOR) && isFiniteWithin(matrix.b, FACTOR) && isFiniteWithin(matrix.c, FACTOR) &&
                isFiniteWithin(matrix.d, FACTOR) && isFiniteWithin(matrix.tx, POSITION) &&
                isFiniteWithin(matrix.ty, POSITION),
            fault);
}

/// Image numbers are checked against the atlas that the player draws from, once it has one.
void checkLayer(const FlAnClip& clip, const FlAnLayer& layer) {
    checkMatrix(layer.matrix, "a layer's matrix is not finite, or too large for any picture");
    require(isFiniteWithin(layer.pivotX, FlAnClipCheck::MAX_POSITION) &&
                isFiniteWithin(layer.pivotY, FlAnClipCheck::MAX_POSITION),
            "a layer's pivot is not finite, or too far off for any picture");
    require(isFiniteWithin(layer.alpha, FlAnClipCheck::MAX_FACTOR), "a layer's opacity is not finite, or too large");
    require(layer.type == FlAnLayer::IMAGE || layer.type == FlAnLayer::TIMELINE, "a layer is of no known type");
    require(layer.type == FlAnLayer::IMAGE || isWithin(layer.libraryID, 0, std::ssize(clip.timelineLibrary) - 1),
            "a layer's timeline is not in the library");
    require(isWithin(layer.pathID, 0, layer.referencable ? std::ssize(clip.pathLibrary) - 1 : clip.maxNonRef),
            "a layer's path ID is outside its table");
}

void checkTimeline(const FlAnClip& clip, const FlAnTimeline& timeline) {
    require(timeline.framesNum >= 1, "a timeline has no frames");
    require(timeline.framesNum == std::ssize(timeline.frames) - 1, "a timeline's frame count is wrong");
    for (const FlAnFrame& frame : timeline.frames) {
        require(frame.layersNum == std::ssize(frame.layers), "a frame's layer count is wrong");
    }
    for (const auto& [label, frame] : timeline.frameLabels) {
        require(isWithin(frame, 1, timeline.framesNum), "a label's frame is outside its timeline");
    }
    forEachLayer(timeline, [&](const FlAnLayer& layer) { checkLayer(clip, layer); });
}

void checkTables(const FlAnClip& clip) {
    require(std::ssize(clip.pathLibrary) <= FlAnClipCheck::MAX_PATH_ID &&
                isWithin(clip.maxNonRef, 0, FlAnClipCheck::MAX_PATH_ID),
            "a table of paths has an absurd size");
    require(clip.root.type == FlAnLayer::TIMELINE && clip.root.referencable, "the root is no referencable timeline");
    checkMatrix(clip.originalTransform, "its original transform is not finite, or too large for any picture");
    checkLayer(clip, clip.root);
    for (const FlAnTimeline& timeline : clip.timelineLibrary) {
        checkTimeline(clip, timeline);
    }
}

/// How much a placement can scale what it places, and how far it can move it, along either axis.
struct Reach {
    double factor = 1;
    double offset = 0; ///< In the units of the space that it places into.

    /// Of a layer. An image's offset is where its first pixel lands, the pivot taken off.
    explicit Reach(const FlAnLayer& layer) {
        const Matrix& matrix = layer.matrix;
        const bool isImage = layer.type == FlAnLayer::IMAGE;
        const double x = isImage ? layer.pivotX : 0;
        const double y = isImage ? layer.pivotY : 0;
        factor = std::max(std::abs(matrix.a) + std::abs(matrix.c), std::abs(matrix.b) + std::abs(matrix.d));
        offset = std::max(std::abs(matrix.tx - matrix.a * x - matrix.c * y),
                          std::abs(matrix.ty - matrix.b * x - matrix.d * y));
    }

    Reach() = default;

    void widen(const Reach& other) {
        factor = std::max(factor, other.factor);
        offset = std::max(offset, other.offset);
    }

    /// Of what `inner` places, once this placement places that in turn.
    [[nodiscard]] Reach around(const Reach& inner) const {
        Reach outer;
        outer.factor = factor * inner.factor;
        outer.offset = factor * inner.offset + offset;
        return outer;
    }

    /// False for one that is not finite.
    [[nodiscard]] bool isModest() const {
        return factor <= FlAnClipCheck::MAX_FACTOR && offset <= FlAnClipCheck::MAX_POSITION;
    }
};

/// Follows every way down from the root, through all frames at once.
class NestingCheck {
public:
    explicit NestingCheck(const FlAnClip& clip) : _clip(clip), _contents(clip.timelineLibrary.size()) {
        for (std::size_t index = 0; index < _contents.size(); ++index) {
            Contents& contents = _contents[index];
            forEachLayer(clip.timelineLibrary[index], [&](const FlAnLayer& layer) {
                contents.slots.insert(slotOf(layer));
                const Reach reach(layer);
                if (layer.type == FlAnLayer::TIMELINE) {
                    const auto [placed, isNew] =
                        contents.timelines.try_emplace({layer.libraryID, slotOf(layer)}, reach);
                    if (!isNew) {
                        placed->second.widen(reach);
                    }
                } else if (contents.images) {
                    contents.images->widen(reach);
                } else {
                    contents.images = reach;
                }
            });
        }
    }

    void run() {
        descend({_clip.root.libraryID, slotOf(_clip.root)}, {});
        countLayersOnShow(_clip.root.libraryID);
    }

private:
    /// A path ID, and whether it is a referencable one.
    using Slot = std::pair<int, bool>;

    /// A timeline's index, and the slot in which it plays.
    using Placement = std::pair<int, Slot>;

    struct Contents {
        std::set<Slot> slots;
        std::map<Placement, Reach> timelines; ///< With the widest reach of the layers that place each.
        std::optional<Reach> images;          ///< The widest of all its image layers.
        std::optional<int> layersOnShow;
    };

    static Slot slotOf(const FlAnLayer& layer) { return {layer.pathID, layer.referencable}; }

    /// `reach` places the timeline in the root's space. Each number of a layer is modest, but a picture within many
    /// timelines is placed by all of them, so it is their product that must stay within bounds.
    void descend(const Placement& placement, const Reach& reach) {
        require(++_timelinesMet <= FlAnClipCheck::MAX_NESTED_TIMELINES, "it nests too many timelines");
        require(std::ssize(_ancestors) < FlAnClipCheck::MAX_DEPTH, "its timelines are nested too deeply");
        _ancestors.push_back(placement);
        const Contents& contents = _contents[placement.first];
        for (const auto& [timelineID, slot] : _ancestors) {
            const auto nested = contents.timelines.lower_bound({timelineID, {}});
            require(nested == contents.timelines.end() || nested->first.first != timelineID,
                    "a timeline contains itself");
            require(!contents.slots.contains(slot), "a part has the path ID of one that contains it");
        }
        require(!contents.images || reach.around(*contents.images).isModest(),
                "the timelines around a picture place it too far off, or make it too large, for it ever to show");
        for (const auto& [child, childReach] : contents.timelines) {
            descend(child, reach.around(childReach));
        }
        _ancestors.pop_back();
    }

    /// The most layers that a timeline and those below it can show at one time.
    int countLayersOnShow(int timelineID) {
        std::optional<int>& most = _contents[timelineID].layersOnShow;
        if (!most) {
            most = 0;
            for (const FlAnFrame& frame : _clip.timelineLibrary[timelineID].frames) {
                int count = 0;
                for (const FlAnLayer& layer : frame.layers) {
                    count += 1 + (layer.type == FlAnLayer::TIMELINE ? countLayersOnShow(layer.libraryID) : 0);
                    require(count <= FlAnClipCheck::MAX_LAYERS_ON_SHOW, "it shows too many layers at once");
                }
                most = std::max(*most, count);
            }
        }
        return *most;
    }

    const FlAnClip& _clip;
    std::vector<Contents> _contents; ///< By timeline index.
    std::vector<Placement> _ancestors;
    int _timelinesMet = 0;
};

} // namespace

std::optional<FlAnClipCheck::ImageNumbers> FlAnClipCheck::imageNumbers(const FlAnClip& clip) {
    std::optional<ImageNumbers> numbers;
    for (const FlAnTimeline& timeline : clip.timelineLibrary) {
        forEachLayer(timeline, [&](const FlAnLayer& layer) {
            if (layer.type == FlAnLayer::IMAGE) {
                numbers = numbers ? ImageNumbers{std::min(numbers->lowest, layer.libraryID),
                                                 std::max(numbers->highest, layer.libraryID)}
                                  : ImageNumbers{layer.libraryID, layer.libraryID};
            }
        });
    }
    return numbers;
}

void FlAnClipCheck::prepare(FlAnClip& clip, const std::string& name) {
    if (clip.maxNonRef == FlAnClip::UNSET) {
        clip.maxNonRef = largestPathID(clip);
    }
    try {
        checkTables(clip);
        NestingCheck(clip).run();
    } catch (const FormatError& error) {
        throw FormatError("The animation " + name + " cannot be played: " + error.what());
    }
}

} // namespace pm
