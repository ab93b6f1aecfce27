#pragma once

#include "framework/flan/control/FlAnArea.hpp"
#include "framework/utils/Lifetime.hpp"
#include "framework/utils/LinkedList.hpp"
#include "platform/core/Connection.hpp"
#include "platform/core/Point.hpp"
#include "platform/core/StringMap.hpp"
#include "platform/host/System.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pm {

class FlAnPlayer;
class Stage;
struct PointerEvent;

/// Turns parts of one animation into buttons: tests the pointer against hand-placed areas once a frame, shows each
/// part's off, over or down frame and calls its functions. Those may remove areas or destroy this or the player.
class FlAnClick {
public:
    using Callback = std::function<void(std::string_view path)>;

    /// While false, no instance updates.
    static inline bool enabled = true;

    /// A finger does not hover: an area never rests in the over state.
    static inline bool touchMode = false;

    // How far every area reaches beyond its sides, and beyond its top and bottom, in the graphic's units.
    static inline double paddingH = 0;
    static inline double paddingV = 0;

    /// The cursor that the areas ask for. An update only ever sets it to the button's; whoever applies it resets it.
    static inline std::string mouseCursor{System::CURSOR_AUTO};

    /// Without a player, or once it is destroyed, the areas lie in stage pixels and change no frames.
    FlAnClick(FlAnPlayer* player, Stage& stage);

    /// While false, this instance does not update. A press or release meanwhile counts as new afterwards.
    bool soloEnabled = true;

    /// Of the areas that hold the pointer, only the one with the nearest centre counts.
    bool onlyOverOne = true;

    /// Keeps a press on an enabled area from the stage's other listeners.
    bool absorbsMouseEvent = false;

    // Added to the pointer's position after it is wrapped.
    double offsetX = 0;
    double offsetY = 0;

    // When positive, the pointer's coordinate is wrapped into the range from 0 to this.
    double wrapX = 0;
    double wrapY = 0;

    // The frames that `addArea()` gives an area.
    int defaultOffFrame = 1;
    int defaultOverFrame = 2;
    int defaultDownFrame = 3;

    /// `scale` multiplies the rectangle. A path that has an area already gets it updated, in its old place in the list.
    void addArea(const std::string& path, Callback onClick, double x, double y, double w, double h, double degrees = 0,
                 double scale = 1, int selectionID = 0, Callback onDrag = nullptr);

    // The parts keep the frames they show.
    void removeArea(std::string_view path);
    void removeAllAreas();

    // Either way the part goes to its off frame.
    void setEnabled(std::string_view path, bool isEnabled);
    void setAllEnabled(bool isEnabled);

    // These show with the area's next change of state.
    void setOffFrame(std::string_view path, int frame);
    void setOverFrame(std::string_view path, int frame);
    void setDownFrame(std::string_view path, int frame);

    /// That of the area under the pointer at the last update, or 0.
    [[nodiscard]] int getSelectionID() const;

    /// The pointer in the graphic's space, as last computed.
    [[nodiscard]] Point mouse() const { return _mouse; }

    /// Call it once a frame, before the player is rendered.
    void update();

    /// Makes a release that comes before the next update click nothing.
    void cancel();

    /// Stops listening, and drops the player and the areas. Destruction does the same.
    void destroy();

private:
    using AreaPtr = std::shared_ptr<FlAnArea>;

    void onPointerDown(PointerEvent& event);
    void notePress(bool isPressed);

    [[nodiscard]] FlAnPlayer* player() const;
    [[nodiscard]] FlAnArea* findArea(std::string_view path) const;
    [[nodiscard]] Point pointerInGraphic() const;

    void findAreaUnderPointer();
    void chooseArea(FlAnArea& area);
    void updatePressed(FlAnArea& area);
    void updateReleased(FlAnArea& area);

    /// Calls one of an area's functions, then puts the area into a state. False, with nothing touched, when the call
    /// has removed the area or destroyed this.
    bool callAndShow(FlAnArea& area, CallbackSlot<std::string_view>& callback, FlAnArea::State state);

    void setAreaEnabled(FlAnArea& area, bool isEnabled);
    void setState(FlAnArea& area, FlAnArea::State state);
    void showFrame(const FlAnArea& area, int frame);

    FlAnPlayer* _player;
    Lifetime::Watch _playerWatch;
    Stage* _stage;

    /// Shared with a call under way, whose path must outlast the area's removal.
    StringMap<AreaPtr> _areasByPath;
    LinkedList<FlAnArea> _areas;
    FlAnArea* _overArea = nullptr;
    FlAnArea* _pressedArea = nullptr;

    Point _mouse;
    bool _isPressed = false;
    bool _hasPressChanged = false; ///< Since the last update that ran, like the next.
    bool _hasMoved = false;

    Connection _pointerDown;
    Connection _pointerMove;
    Connection _pointerUp;
    Lifetime _lifetime;
};

} // namespace pm
