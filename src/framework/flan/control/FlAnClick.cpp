/*
 * Collects pointer events as they arrive and acts on them once a frame. The stage listeners mostly
 * just set flags; update() then finds the area under the pointer, moves areas between off, over
 * and down, and runs their callbacks. A map owns the areas by path, while a linked list through
 * the same objects gives the order in which they are tested. A callback may remove areas or
 * destroy this object, so whatever follows one first checks that both are still there.
 */
#include "framework/flan/control/FlAnClick.hpp"

#include "framework/control/MouseControlManager.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "framework/maths/Vector2D.hpp"
#include "platform/host/Stage.hpp"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace pm {
namespace {

using enum FlAnArea::State;

/// Ahead of the stage's ordinary listeners, so that a press can be kept from them.
constexpr int POINTER_PRIORITY = 1;

/// Into the range from 0 to `period`, both included, by as few periods as it takes.
double wrapped(double value, double period) {
    // With a period of 360, 370 becomes 10 and -10 becomes 350. A period of 0 or less turns
    // wrapping off.
    if (period <= 0 || (value >= 0 && value <= period)) {
        return value;
    }
    const double rest = std::fmod(value, period);
    // fmod keeps the sign of the value, so a negative rest needs one more period. A positive
    // multiple leaves 0 and is moved to the upper end: 720 becomes 360, the nearest point in
    // range.
    const bool isShort = value < 0 ? rest < 0 : rest == 0;
    return isShort ? rest + period : rest;
}

/// The point from the area's corner, along the area's own sides; none when it lies outside.
std::optional<Point> hitTest(const FlAnArea& area, Point point) {
    // Moves the corner to the origin and turns the point into the area's axes, so a plain
    // rectangle test will do. The padding is inclusive: with a width of 100 and a paddingH of 5, x
    // may run from -5 to 105, so the point returned can be negative.
    Vector2D local{point.x - area.x, point.y - area.y};
    if (area.r != 0) {
        local.rotateMod(area.r, true);
    }
    if (local.x >= -FlAnClick::paddingH && local.x <= area.w + FlAnClick::paddingH && local.y >= -FlAnClick::paddingV &&
        local.y <= area.h + FlAnClick::paddingV) {
        return Point{local.x, local.y};
    }
    return std::nullopt;
}

} // namespace

// The listeners capture this, so the object must stay at its address while they are connected.
FlAnClick::FlAnClick(FlAnPlayer* player, Stage& stage)
    : _player(player),
      _playerWatch(player ? Lifetime::Watch(player->lifetime()) : Lifetime::Watch()),
      _stage(&stage),
      _pointerDown(stage.pointerDown.add([this](PointerEvent& event) { onPointerDown(event); }, POINTER_PRIORITY)),
      _pointerMove(stage.pointerMove.add([this](PointerEvent&) { _hasMoved = true; }, POINTER_PRIORITY)),
      _pointerUp(stage.pointerUp.add([this](PointerEvent&) { notePress(false); }, POINTER_PRIORITY)) {}

// An area that exists keeps its object, enabled flag and state; its rectangle, callbacks and
// frames are replaced, so frames set one by one return to the defaults. The path ID is looked up
// only on creation. Scale applies to position and size but not to the angle: x 10 at scale 2 is
// 20, while 90 degrees is about 1.571 radians either way.
void FlAnClick::addArea(const std::string& path, Callback onClick, double x, double y, double w, double h,
                        double degrees, double scale, int selectionID, Callback onDrag) {
    AreaPtr& area = _areasByPath[path];
    if (!area) {
        area = std::make_shared<FlAnArea>();
        area->path = path;
        area->pathID = player() ? player()->getPathID(path) : FlAnPlayer::NO_PATH;
        _areas.pushBack(*area);
    }
    area->x = x * scale;
    area->y = y * scale;
    area->w = w * scale;
    area->h = h * scale;
    area->r = degrees * std::numbers::pi / 180;
    area->selectionID = selectionID;
    area->onClick = std::move(onClick);
    area->onDrag = std::move(onDrag);
    area->offFrame = defaultOffFrame;
    area->overFrame = defaultOverFrame;
    area->downFrame = defaultDownFrame;
    showFrame(*area, area->offFrame);
}

// The plain pointers and the list link must go before the map entry, which may hold the last
// reference to the area. Clearing _overArea is also how callAndShow learns that a callback removed
// its own area.
void FlAnClick::removeArea(std::string_view path) {
    const auto found = _areasByPath.find(path);
    if (found == _areasByPath.end()) {
        return;
    }
    FlAnArea& area = *found->second;
    if (_overArea == &area) {
        _overArea = nullptr;
    }
    if (_pressedArea == &area) {
        _pressedArea = nullptr;
    }
    _areas.remove(area);
    _areasByPath.erase(found);
}

// The list is released first, because clearing the map can free the areas that it links.
void FlAnClick::removeAllAreas() {
    _overArea = _pressedArea = nullptr;
    _areas.release();
    _areasByPath.clear();
}

void FlAnClick::setEnabled(std::string_view path, bool isEnabled) {
    if (FlAnArea* const area = findArea(path)) {
        setAreaEnabled(*area, isEnabled);
    }
}

void FlAnClick::setAllEnabled(bool isEnabled) {
    for (FlAnArea* area = _areas.head(); area; area = area->next) {
        setAreaEnabled(*area, isEnabled);
    }
}

void FlAnClick::setOffFrame(std::string_view path, int frame) {
    if (FlAnArea* const area = findArea(path)) {
        area->offFrame = frame;
    }
}

void FlAnClick::setOverFrame(std::string_view path, int frame) {
    if (FlAnArea* const area = findArea(path)) {
        area->overFrame = frame;
    }
}

void FlAnClick::setDownFrame(std::string_view path, int frame) {
    if (FlAnArea* const area = findArea(path)) {
        area->downFrame = frame;
    }
}

// 0 is also the default ID, so callers who must tell an area from none should give their areas
// other numbers.
int FlAnClick::getSelectionID() const {
    return _overArea ? _overArea->selectionID : 0;
}

// An early return leaves the press and move flags standing, which is how a press made while
// disabled still counts later. After destroy() the stage is null and nothing runs.
void FlAnClick::update() {
    if (!enabled || !MouseControlManager::mouseActive() || !soloEnabled || !_stage) {
        return;
    }
    const Point pointer = pointerInGraphic();
    // Wrapping comes before the offset, so the result can pass the period: with wrapX 360 and
    // offsetX 10, a pointer at 370 gives 20.
    _mouse = {wrapped(pointer.x, wrapX) + offsetX, wrapped(pointer.y, wrapY) + offsetY};
    findAreaUnderPointer();

    // The watch is a local made before any callback runs, so it can still be asked once this
    // object is gone. If it has ended, no member may be touched.
    const Lifetime::Watch self(_lifetime);
    if (_overArea && _isPressed) {
        updatePressed(*_overArea);
    } else if (_overArea) {
        updateReleased(*_overArea);
    }
    if (self.hasEnded()) {
        return;
    }
    // Tested afresh, since a callback may have removed the area.
    if (_overArea) {
        mouseCursor = System::CURSOR_BUTTON;
    }
    _hasPressChanged = _hasMoved = false;
}

// A click needs the down state, so switching it off is enough to lose the click. The frame is left
// as it is. If the pointer is still held at the next update, updatePressed sets the area down
// again and a later release can click.
void FlAnClick::cancel() {
    for (FlAnArea* const area : {_pressedArea, _overArea}) {
        if (area) {
            area->state = STATE_OFF;
        }
    }
}

// The listeners go first, as onPointerDown uses the stage pointer that is cleared next.
void FlAnClick::destroy() {
    _pointerDown.disconnect();
    _pointerMove.disconnect();
    _pointerUp.disconnect();
    _stage = nullptr;
    _player = nullptr;
    removeAllAreas();
}

// Tests the areas at once instead of waiting for update(), since an event can be stopped only
// while it is being delivered. Any enabled area that is hit will do, so the first ends the search.
void FlAnClick::onPointerDown(PointerEvent& event) {
    notePress(true);
    if (!absorbsMouseEvent) {
        return;
    }
    _mouse = pointerInGraphic();
    for (const FlAnArea* area = _areas.head(); area; area = area->next) {
        if (area->enabled && hitTest(*area, _mouse)) {
            event.stop();
            event.preventDefault();
            return;
        }
    }
}

void FlAnClick::notePress(bool isPressed) {
    _isPressed = isPressed;
    _hasPressChanged = true;
}

// Each use of the stored player goes through here, so a destroyed one is seen as null and never
// followed.
FlAnPlayer* FlAnClick::player() const {
    return _playerWatch.hasEnded() ? nullptr : _player;
}

FlAnArea* FlAnClick::findArea(std::string_view path) const {
    const auto found = _areasByPath.find(path);
    return found != _areasByPath.end() ? found->second.get() : nullptr;
}

// Needs a stage, so it must not be called after destroy().
Point FlAnClick::pointerInGraphic() const {
    const Point onStage = _stage->pointerPosition();
    return player() ? player()->graphic->globalToLocal(onStage) : onStage;
}

// Starts afresh each time and visits every area, so those that the pointer has left go off in the
// same pass. A disabled area counts as left even under the pointer, and it forgets its press, so
// enabling it again before the release brings no click.
void FlAnClick::findAreaUnderPointer() {
    _overArea = nullptr;
    for (FlAnArea* area = _areas.head(); area; area = area->next) {
        if (!area->enabled && area == _pressedArea) {
            _pressedArea = nullptr;
        }
        if (const auto hit = area->enabled ? hitTest(*area, _mouse) : std::nullopt) {
            // Squared distances are enough for comparing. A hit at (30, 10) in a 40 by 20 area is
            // (10, 0) from the centre, which gives 100.
            const Point fromCentre = *hit - Point{area->w, area->h} / 2;
            area->distSqrdToCenter = fromCentre.x * fromCentre.x + fromCentre.y * fromCentre.y;
            chooseArea(*area);
        } else if (area->state != STATE_OFF) {
            setState(*area, STATE_OFF);
        }
    }
}

// The loser goes off at once. On equal distances the area later in the list wins. Without
// onlyOverOne, the last area hit is kept and the earlier ones are not switched off.
void FlAnClick::chooseArea(FlAnArea& area) {
    if (_overArea && onlyOverOne) {
        if (area.distSqrdToCenter > _overArea->distSqrdToCenter) {
            setState(area, STATE_OFF);
            return;
        }
        setState(*_overArea, STATE_OFF);
    }
    _overArea = &area;
}

// Only a fresh press makes an area the pressed one; sliding onto it with the button held shows it
// down but does not prepare a click. onDrag runs at the press and again if the pointer has moved,
// so one update can call it twice.
void FlAnClick::updatePressed(FlAnArea& area) {
    if (_hasPressChanged) {
        _pressedArea = &area;
        if (area.onDrag && !callAndShow(area, area.onDrag, STATE_DOWN)) {
            return;
        }
    }
    if (area.state != STATE_DOWN) {
        setState(area, STATE_DOWN);
    }
    if (area.onDrag && _hasMoved) {
        callAndShow(area, area.onDrag, STATE_DOWN);
    }
}

void FlAnClick::updateReleased(FlAnArea& area) {
    if (onlyOverOne) {
        for (FlAnArea* other = _areas.head(); other; other = other->next) {
            if (other != &area) {
                setState(*other, STATE_OFF);
            }
        }
    }
    // The press is forgotten whether or not it becomes a click. The down state is required too,
    // because leaving the area or calling cancel() switches it off.
    const bool wasPressedHere = std::exchange(_pressedArea, nullptr) == &area;
    if (wasPressedHere && area.state == STATE_DOWN && _hasPressChanged &&
        !callAndShow(area, area.onClick, STATE_OVER)) {
        return;
    }
    // After a click in touch mode the area passes through over and settles on off within the same
    // update.
    const FlAnArea::State atRest = touchMode ? STATE_OFF : STATE_OVER;
    if (area.state != atRest) {
        setState(area, atRest);
    }
}

bool FlAnClick::callAndShow(FlAnArea& area, CallbackSlot<std::string_view>& callback, FlAnArea::State state) {
    // This reference keeps the area, its callback and the path string alive even if the callback
    // removes the area.
    const AreaPtr held = _areasByPath.at(area.path);
    const Lifetime::Watch self(_lifetime);
    callback(held->path);
    // The lifetime must be tested first, since _overArea is itself a member of this object.
    if (self.hasEnded() || _overArea != &area) {
        return false;
    }
    setState(area, state);
    return true;
}

// Leaves the state alone; for a disabled area, the next update sets it to off.
void FlAnClick::setAreaEnabled(FlAnArea& area, bool isEnabled) {
    area.enabled = isEnabled;
    showFrame(area, area.offFrame);
}

// The state is recorded even when there is no player to show its frame.
void FlAnClick::setState(FlAnArea& area, FlAnArea::State state) {
    area.state = state;
    showFrame(area, state == STATE_OFF ? area.offFrame : (state == STATE_OVER ? area.overFrame : area.downFrame));
}

void FlAnClick::showFrame(const FlAnArea& area, int frame) {
    if (FlAnPlayer* const target = player()) {
        target->gotoAndStopByID(frame, area.pathID);
    }
}

} // namespace pm
