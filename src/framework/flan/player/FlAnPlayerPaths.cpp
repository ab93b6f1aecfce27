// The forms by path. Each looks its path up and leaves the rest to the form by ID.

#include "framework/flan/player/FlAnPlayer.hpp"
#include "platform/core/Lookup.hpp"

#include <utility>

namespace pm {

// A path that the lookup does not hold gives NO_PATH instead of an error. The forms below hand
// that value on unchecked, so a misspelt path has no effect that is reported here.
int FlAnPlayer::getPathID(std::string_view path) const {
    return valueOr(_pathIDLookup, path, NO_PATH);
}

void FlAnPlayer::play(std::string_view path) {
    playByID(getPathID(path));
}

void FlAnPlayer::stop(std::string_view path) {
    stopByID(getPathID(path));
}

bool FlAnPlayer::isPlaying(std::string_view path) const {
    return isPlayingByID(getPathID(path));
}

// The rate is stored as a frame length in milliseconds: 25 frames per second gives 40.
void FlAnPlayer::setFramerate(int framesPerSecond, std::string_view path) {
    setFramerateByID(framesPerSecond, getPathID(path));
}

void FlAnPlayer::setLooping(FlAnLooping looping, std::string_view path) {
    setLoopingByID(looping, getPathID(path));
}

// The result tells whether the goto was carried out. One that is refused because the frame is
// already on show has still set the timeline playing.
bool FlAnPlayer::gotoAndPlay(int frame, std::string_view path, bool force) {
    return gotoAndPlayByID(frame, getPathID(path), force);
}

bool FlAnPlayer::gotoAndStop(int frame, std::string_view path, bool force) {
    return gotoAndStopByID(frame, getPathID(path), force);
}

// A label that the timeline lacks is not refused: it leads to frame 0, which shows nothing. Ask
// hasFrameLabel first when in doubt.
bool FlAnPlayer::gotoAndPlayLabel(std::string_view label, std::string_view path, bool force) {
    return gotoAndPlayLabelByID(label, getPathID(path), force);
}

bool FlAnPlayer::gotoAndStopLabel(std::string_view label, std::string_view path, bool force) {
    return gotoAndStopLabelByID(label, getPathID(path), force);
}

bool FlAnPlayer::gotoAndPlayRandom(std::string_view path, bool force) {
    return gotoAndPlayRandomByID(getPathID(path), force);
}

bool FlAnPlayer::gotoAndStopRandom(std::string_view path, bool force) {
    return gotoAndStopRandomByID(getPathID(path), force);
}

// Gives -1 for a path without a timeline state, such as that of an image.
int FlAnPlayer::getCurrentFrame(std::string_view path) const {
    return getCurrentFrameByID(getPathID(path));
}

std::optional<std::string> FlAnPlayer::getCurrentFrameLabel(std::string_view path) const {
    return getCurrentFrameLabelByID(getPathID(path));
}

bool FlAnPlayer::hasFrameLabel(std::string_view label, std::string_view path) const {
    return hasFrameLabelByID(label, getPathID(path));
}

// The listener is kept in the timeline's playback state, so it is dropped if the path has none at
// the time of the call.
void FlAnPlayer::addFrameListener(FrameListener listener, int frame, std::string_view path) {
    addFrameListenerByID(std::move(listener), frame, getPathID(path));
}

void FlAnPlayer::setCompleteListener(Callback listener, std::string_view path) {
    setCompleteListenerByID(std::move(listener), getPathID(path));
}

// Unlike the listeners, an interrupt is kept by path ID in the player and not in a playback state,
// so it can be set before the part is on show.
void FlAnPlayer::setDrawInterrupt(Callback interrupt, std::string_view path) {
    setDrawInterruptByID(std::move(interrupt), getPathID(path));
}

bool FlAnPlayer::contains(std::string_view path) const {
    return containsByID(getPathID(path));
}

FlAnPlayerAbstractState* FlAnPlayer::getState(std::string_view path) const {
    return getStateByID(getPathID(path));
}

FlAnPlayerTimelineState* FlAnPlayer::getTimelineState(std::string_view path) const {
    return getTimelineStateByID(getPathID(path));
}

FlAnPlayerImageState* FlAnPlayer::getImageState(std::string_view path) const {
    return getImageStateByID(getPathID(path));
}

Matrix* FlAnPlayer::getStateMatrix(std::string_view path) const {
    return getStateMatrixByID(getPathID(path));
}

// The matrix is copied, so later changes to the caller's own have no effect, unlike those to the
// point given to setOverridePosition.
void FlAnPlayer::setTransform(const Matrix& transform, std::string_view path) {
    setTransformByID(transform, getPathID(path));
}

Matrix* FlAnPlayer::getTransform(std::string_view path) const {
    return getTransformByID(getPathID(path));
}

// A null position takes the override off again.
void FlAnPlayer::setOverridePosition(std::shared_ptr<Point> position, std::string_view path) {
    setOverridePositionByID(std::move(position), getPathID(path));
}

std::shared_ptr<Point> FlAnPlayer::getOverridePosition(std::string_view path) const {
    return getOverridePositionByID(getPathID(path));
}

void FlAnPlayer::setVisible(bool visible, std::string_view path) {
    setVisibleByID(visible, getPathID(path));
}

// False also for a path without a state, so it does not prove that a part was hidden.
bool FlAnPlayer::getVisible(std::string_view path) const {
    return getVisibleByID(getPathID(path));
}

} // namespace pm
