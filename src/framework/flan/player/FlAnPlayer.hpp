#pragma once

#include "framework/flan/data/FlAnClip.hpp"
#include "framework/flan/player/FlAnClipCheck.hpp"
#include "framework/flan/player/FlAnStateTree.hpp"
#include "framework/texture/TextureManager.hpp"
#include "framework/utils/CallbackSlot.hpp"
#include "framework/utils/Lifetime.hpp"
#include "platform/gpu/QuadBatch.hpp"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pm {

class FlAnImage;

/// Plays one clip into one quad batch. `FlAnPlayerController` updates it, and its owner renders it.
///
/// A part of the animation is named by its dotted path, "" being the whole, or by that path's ID, which spares
/// the look-up. Frames count from 1. A command for a part that is not there does nothing, and a query gives
/// false, -1 or null. Listeners and draw interrupts may use, make and destroy any player, their own included.
class FlAnPlayer final {
public:
    using enum FlAnLooping;
    using Callback = std::function<void()>;
    using FrameListener = FlAnPlayerTimelineState::FrameListener;

    static constexpr int NO_PATH = -1;

    /// Throws `FormatError` for a clip that cannot be played. Without an atlas name nothing is drawn.
    explicit FlAnPlayer(FlAnClipPtr clip, const std::string& textureName = "", const std::string& prefix = "i");

    /// Throws a `FormatError` that names the file when it is missing, damaged or cannot be played, also with the
    /// pictures of the atlas given.
    explicit FlAnPlayer(const std::string& file, const std::string& textureName = "", const std::string& prefix = "i",
                        bool compressed = true);

    FlAnPlayer(const FlAnPlayer&) = delete;
    FlAnPlayer& operator=(const FlAnPlayer&) = delete;
    ~FlAnPlayer();

    /// While false, an update steps nothing.
    bool enabled = true;

    /// The most images that one frame of the animation draws.
    int maxImages = 0;

    /// The batch that `render()` fills. It is not touchable.
    const gpu::QuadBatchPtr graphic = std::make_shared<gpu::QuadBatch>();

    /// When another timeline takes a path's place: true starts it at frame 1, false keeps the frame number, wrapped.
    bool resetTimelineOnSwitch = true;

    /// Whether `render()` leaves the batch alone unless something has changed since the last update began.
    bool onlyRenderWhenDirty = true;

    /// Whether a goto that is not forced moves only to another frame or label.
    bool checkForChangeOnGoto = true;

    [[nodiscard]] const FlAnClipPtr& flAnClip() const { return _flAnClip; }

    /// Draws from these images of a loaded atlas. Without any, the batch keeps what it holds. Throws a `FormatError`
    /// that names the animation and the atlas's description when the list lacks an image that the animation shows.
    void setImageList(const std::string& textureName, const std::string& prefix);

    /// Draws from an exporter's pictures, without an atlas.
    void setTestImages(std::span<const FlAnImage> library);

    /// Moves every playing timeline on by one frame at most; further time is worked off by later updates.
    void update(double elapsedMs);

    /// Fills the batch with the frames on show, through `base`.
    void render(const Matrix& base = {});

    /// Gives up the states, the clip and the batch's quads, and leaves the clock. The destructor does the same.
    void destroy();

    /// Ends with `destroy()`.
    [[nodiscard]] const Lifetime& lifetime() const { return _lifetime; }

    /// `NO_PATH` for a path that is unknown or not referencable.
    [[nodiscard]] int getPathID(std::string_view path) const;

    /// The paths of the referencable parts in a timeline's frame, less the timeline's own: "menu" gives ".title".
    [[nodiscard]] std::optional<std::vector<std::string>> getChildrenNames(std::string_view path) const;

    // Playback. Playing and stopping drop the time gathered towards the next frame.

    void play(std::string_view path = "");
    void playByID(int pathID);
    void stop(std::string_view path = "");
    void stopByID(int pathID);
    void stopAll();
    [[nodiscard]] bool isPlaying(std::string_view path = "") const;
    [[nodiscard]] bool isPlayingByID(int pathID) const;
    void setFramerate(int framesPerSecond, std::string_view path = "");
    void setFramerateByID(int framesPerSecond, int pathID);
    void setLooping(FlAnLooping looping, std::string_view path = "");
    void setLoopingByID(FlAnLooping looping, int pathID);

    // Gotos. Each plays or stops the timeline and answers whether it also moved; the parts of the new frame can be
    // addressed at once. A frame past the end is the last, and an unknown label is frame 0, which shows nothing.
    // A random goto is no change in itself: see `checkForChangeOnGoto`.

    bool gotoAndPlay(int frame, std::string_view path = "", bool force = false);
    bool gotoAndPlayByID(int frame, int pathID, bool force = false);
    bool gotoAndStop(int frame, std::string_view path = "", bool force = false);
    bool gotoAndStopByID(int frame, int pathID, bool force = false);
    bool gotoAndPlayLabel(std::string_view label, std::string_view path = "", bool force = false);
    bool gotoAndPlayLabelByID(std::string_view label, int pathID, bool force = false);
    bool gotoAndStopLabel(std::string_view label, std::string_view path = "", bool force = false);
    bool gotoAndStopLabelByID(std::string_view label, int pathID, bool force = false);
    bool gotoAndPlayRandom(std::string_view path = "", bool force = false);
    bool gotoAndPlayRandomByID(int pathID, bool force = false);
    bool gotoAndStopRandom(std::string_view path = "", bool force = false);
    bool gotoAndStopRandomByID(int pathID, bool force = false);

    // Frames and labels. The current label is that of the last goto by label: none before it, "" without a timeline.

    [[nodiscard]] int getCurrentFrame(std::string_view path = "") const;
    [[nodiscard]] int getCurrentFrameByID(int pathID) const;
    [[nodiscard]] std::optional<std::string> getCurrentFrameLabel(std::string_view path = "") const;
    [[nodiscard]] std::optional<std::string> getCurrentFrameLabelByID(int pathID) const;
    [[nodiscard]] bool hasFrameLabel(std::string_view label, std::string_view path = "") const;
    [[nodiscard]] bool hasFrameLabelByID(std::string_view label, int pathID) const;

    // Listeners; an empty one clears. A frame listener is called once, when an update enters its frame. A draw
    // interrupt is called right after its part is drawn, and alone of the three outlasts the part's time on show.

    void addFrameListener(FrameListener listener, int frame, std::string_view path = "");
    void addFrameListenerByID(FrameListener listener, int frame, int pathID);
    void setCompleteListener(Callback listener, std::string_view path = "");
    void setCompleteListenerByID(Callback listener, int pathID);
    void setDrawInterrupt(Callback interrupt, std::string_view path = "");
    void setDrawInterruptByID(Callback interrupt, int pathID);

    // States, of timelines or of images. What is handed out is valid until the next update or goto.

    [[nodiscard]] bool contains(std::string_view path) const;
    [[nodiscard]] bool containsByID(int pathID) const;
    [[nodiscard]] FlAnPlayerAbstractState* getState(std::string_view path = "") const;
    [[nodiscard]] FlAnPlayerAbstractState* getStateByID(int pathID) const;
    [[nodiscard]] FlAnPlayerTimelineState* getTimelineState(std::string_view path = "") const;
    [[nodiscard]] FlAnPlayerTimelineState* getTimelineStateByID(int pathID) const;
    [[nodiscard]] FlAnPlayerImageState* getImageState(std::string_view path = "") const;
    [[nodiscard]] FlAnPlayerImageState* getImageStateByID(int pathID) const;
    [[nodiscard]] Matrix* getStateMatrix(std::string_view path) const;
    [[nodiscard]] Matrix* getStateMatrixByID(int pathID) const;

    // Placement and visibility, as `FlAnPlayerAbstractState` describes them.

    void setTransform(const Matrix& transform, std::string_view path = "");
    void setTransformByID(const Matrix& transform, int pathID);
    [[nodiscard]] Matrix* getTransform(std::string_view path = "") const;
    [[nodiscard]] Matrix* getTransformByID(int pathID) const;
    void setOverridePosition(std::shared_ptr<Point> position, std::string_view path = "");
    void setOverridePositionByID(std::shared_ptr<Point> position, int pathID);
    [[nodiscard]] std::shared_ptr<Point> getOverridePosition(std::string_view path = "") const;
    [[nodiscard]] std::shared_ptr<Point> getOverridePositionByID(int pathID) const;
    void setVisible(bool visible, std::string_view path = "");
    void setVisibleByID(bool visible, int pathID);
    [[nodiscard]] bool getVisible(std::string_view path = "") const;
    [[nodiscard]] bool getVisibleByID(int pathID) const;

private:
    friend class FlAnPlayerController;

    struct CheckedClip;

    FlAnPlayer(CheckedClip checked, const std::string& textureName, const std::string& prefix);

    void stepTimeline(const FlAnStateTree::TimelineList::Walk& walk, double elapsedMs);

    void renderTimeline(int timelineID, int pathID, Matrix matrix, bool referencable);
    void renderImage(const FlAnLayer& layer, Matrix matrix);
    void addQuad(const FlAnLayer& layer, Matrix matrix, const FlAnPlayerImageState* state);
    void callDrawInterrupt(int pathID, bool referencable);

    bool gotoFrame(int frame, int pathID, bool shouldPlay, bool force);
    bool gotoLabel(std::string_view label, int pathID, bool shouldPlay, bool force);
    bool gotoRandom(int pathID, bool shouldPlay, bool force);

    /// The rules that all gotos share. `isChange` and `move` take the timeline's state; `move` gives the new frame.
    template <typename IsChange, typename Move>
    bool applyGoto(int pathID, bool shouldPlay, bool force, IsChange isChange, Move move);

    /// 0 when the timeline has no such label.
    [[nodiscard]] int frameOfLabel(const FlAnPlayerTimelineState& state, std::string_view label) const;

    /// The part's state, if it has one; the player then counts as changed.
    [[nodiscard]] FlAnPlayerAbstractState* stateToChange(int pathID);

    std::string _name; ///< Of the animation, for lines about it.
    FlAnClipPtr _flAnClip;
    std::optional<FlAnClipCheck::ImageNumbers> _imageNumbers;
    FlAnStateTree _states;
    StringMap<int> _pathIDLookup;
    ImageList _imageList;
    std::vector<CallbackSlot<>> _drawInterrupts; ///< By path ID; empty until the first is set.
    bool _isDisplayListDirty = false;
    bool _doneFirstRender = false;
    Lifetime _lifetime;

    // The links in the clock's list.
    FlAnPlayer* _nextPlayer = nullptr;
    FlAnPlayer* _prevPlayer = nullptr;
};

} // namespace pm
