#pragma once

#include "framework/flan/export/PictureCollector.hpp"

#include <map>

namespace pm {

/// One export: visits every frame of every timeline of an authored tree, and builds the clip's records.
class TimelineWalker {
public:
    TimelineWalker(FlAnExporter::ImageLibrary& library, const FlAnExportOptions& options, bool reusesTimelines,
                   int exportedGroup);

    [[nodiscard]] FlAnClip exportClip(display::TimelineClip& root) &&;

    /// The layer that shows an object as one picture, unless it is empty or in another separator group.
    /// `transform` leads from the object's space to the root's.
    std::optional<FlAnLayer> getImage(const display::DisplayObject& object, const std::string& path,
                                      const Matrix& transform);

    [[nodiscard]] static std::string childPath(const std::string& parentPath, const std::string& name);

private:
    /// Where the walk meets an object.
    struct Place {
        std::string path;
        int depth = 1;
        Matrix transform{}; ///< From the object's space to the root's.
    };

    FlAnLayer getTimeline(display::TimelineClip& clip, const Place& place);
    FlAnTimeline walkFrames(display::TimelineClip& clip, const Place& place);
    FlAnFrame walkFrame(display::TimelineClip& clip, const Place& place);
    std::optional<FlAnLayer> getFlattenedFrame(const display::TimelineClip& clip, const Place& place);
    std::vector<FlAnLayer> getChildLayers(const display::TimelineClip& clip, const Place& place);
    std::optional<FlAnLayer> processFrameLayer(display::DisplayObject& child, const Place& place);

    FlAnLayer makeLayer(FlAnLayer::Type type, int libraryID, const display::DisplayObject& object,
                        const std::string& path);
    int getPathID(const std::string& path, bool referencable);
    void scaleClip();

    [[nodiscard]] bool isInExportedGroup() const;
    [[nodiscard]] int imageCount(const FlAnFrame& frame) const;

    const FlAnExportOptions& _options;
    bool _reusesTimelines;
    int _exportedGroup;

    PictureCollector _pictures;
    FlAnClip _clip;
    int _group = 0;
    std::vector<std::string> _nonReferencablePaths;
    std::map<const display::TimelineClip*, int> _timelineIndices;
};

} // namespace pm
