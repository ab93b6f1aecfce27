#include "framework/flan/player/FlAnClipCheck.hpp"

#include "platform/core/FormatError.hpp"

#include <algorithm>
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

/// Image numbers are left alone: they index an atlas, and one that it lacks draws nothing.
void checkLayer(const FlAnClip& clip, const FlAnLayer& layer) {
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
    checkLayer(clip, clip.root);
    for (const FlAnTimeline& timeline : clip.timelineLibrary) {
        checkTimeline(clip, timeline);
    }
}

/// Follows every way down from the root, through all frames at once.
class NestingCheck {
public:
    explicit NestingCheck(const FlAnClip& clip) : _clip(clip), _contents(clip.timelineLibrary.size()) {
        for (std::size_t index = 0; index < _contents.size(); ++index) {
            Contents& contents = _contents[index];
            forEachLayer(clip.timelineLibrary[index], [&](const FlAnLayer& layer) {
                contents.slots.insert(slotOf(layer));
                if (layer.type == FlAnLayer::TIMELINE) {
                    contents.timelines.insert({layer.libraryID, slotOf(layer)});
                }
            });
        }
    }

    void run() {
        descend({_clip.root.libraryID, slotOf(_clip.root)});
        countLayersOnShow(_clip.root.libraryID);
    }

private:
    /// A path ID, and whether it is a referencable one.
    using Slot = std::pair<int, bool>;

    /// A timeline's index, and the slot in which it plays.
    using Placement = std::pair<int, Slot>;

    struct Contents {
        std::set<Slot> slots;
        std::set<Placement> timelines;
        std::optional<int> layersOnShow;
    };

    static Slot slotOf(const FlAnLayer& layer) { return {layer.pathID, layer.referencable}; }

    void descend(const Placement& placement) {
        require(++_timelinesMet <= FlAnClipCheck::MAX_NESTED_TIMELINES, "it nests too many timelines");
        require(std::ssize(_ancestors) < FlAnClipCheck::MAX_DEPTH, "its timelines are nested too deeply");
        _ancestors.push_back(placement);
        const Contents& contents = _contents[placement.first];
        for (const auto& [timelineID, slot] : _ancestors) {
            const auto nested = contents.timelines.lower_bound({timelineID, {}});
            require(nested == contents.timelines.end() || nested->first != timelineID, "a timeline contains itself");
            require(!contents.slots.contains(slot), "a part has the path ID of one that contains it");
        }
        for (const Placement& child : contents.timelines) {
            descend(child);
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
