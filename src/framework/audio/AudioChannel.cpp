/*
 * Plays a sound on one playback at a time and passes on volume times level whenever either
 * changes. A start at offset 0 loops directly; any other start plays one pass, whose end signal
 * starts the looping playback. Fades advance only when the owner calls fadeUpdate.
 */
#include "framework/audio/AudioChannel.hpp"

#include <algorithm>
#include <utility>

namespace pm {

AudioChannel::~AudioChannel() {
    stop();
}

double AudioChannel::position() const {
    return _channel ? _channel->position() : 0;
}

void AudioChannel::setVolume(double volume) {
    if (_fadeTimeToGo > 0) {
        // Turned away from its target, the fade would count as having overshot it and jump there at once, so the value
        // becomes the target. Towards the target, the fade still stops there.
        if (!isTowardsTarget(volume)) {
            _volumeTarget = volume;
        }
        // At volume 0.4 with 2 s left towards 1, writing 0.7 gives a speed of 0.15 and ends at
        // 0.7, while writing 0.2 makes 0.2 the target with a speed of -0.1.
        _volumeSpeed = (volume - _volume) / _fadeTimeToGo;
    } else if (_channel) {
        _volume = volume;
        _channel->setTransform({heard(), _channel->transform().pan});
    }
}

void AudioChannel::setLevel(double level) {
    _level = level;
    if (_channel) {
        _channel->setTransform({heard(), _channel->transform().pan});
    }
}

void AudioChannel::play(sound::SoundPtr sound, double volume, int loops, double startTime, double resetStartTime) {
    // Must come before the sound changes: the end of the old first pass would otherwise start the
    // new sound.
    endFirstPlay();
    _sound = std::move(sound);
    _volume = volume;
    _loops = loops;
    _resetStartTime = resetStartTime;

    if (startTime == 0) {
        _channel = _sound->play(0, loops, {heard()});
    } else {
        _channel = _sound->play(startTime, 0, {heard()});
        beginFirstPlay();
    }
}

void AudioChannel::stop() {
    if (_channel) {
        _channel->stop();
    }
}

void AudioChannel::fadeToVolume(double newVolume, double fadeTime) {
    _fadeTimeToGo = fadeTime;
    // From 0.8 to 0.2 in 3 s the speed is -0.2. The test avoids a division by zero.
    _volumeSpeed = fadeTime > 0 ? (newVolume - _volume) / fadeTime : 0;
    _volumeTarget = newVolume;
}

bool AudioChannel::fadeUpdate(double frameTime) {
    // Without a playback the remaining time stands still.
    if (!(_fadeTimeToGo > 0 && _channel)) {
        return false;
    }
    _volume = std::max(_volume + _volumeSpeed * frameTime, 0.0);
    // A last frame longer than the time left would overshoot the target, so the volume is held
    // there.
    if (_volumeSpeed > 0) {
        _volume = std::min(_volume, _volumeTarget);
    } else if (_volumeSpeed < 0) {
        _volume = std::max(_volume, _volumeTarget);
    }
    _channel->setTransform({heard()});
    _fadeTimeToGo = std::max(_fadeTimeToGo - frameTime, 0.0);
    return true;
}

void AudioChannel::transferSoundFrom(AudioChannel& audioChannel) {
    // Both channels now refer to the same playback, until the other one plays something new.
    _channel = audioChannel._channel;
    if (!_channel) {
        return;
    }
    _volume = audioChannel._volume;
    _level = audioChannel._level;
    if (audioChannel.inFirstPlay) {
        // Disconnected there before it is connected here, or both channels would start the loop.
        audioChannel.endFirstPlay();
        _sound = audioChannel._sound;
        _loops = audioChannel._loops;
        _resetStartTime = audioChannel._resetStartTime;
        beginFirstPlay();
    }
}

bool AudioChannel::isTowardsTarget(double volume) const {
    // A fade that has reached its target early still runs the way it went.
    const double direction = _volumeTarget != _volume ? _volumeTarget - _volume : _volumeSpeed;
    if (direction > 0) {
        return volume >= _volume;
    }
    if (direction < 0) {
        return volume <= _volume;
    }
    return volume == _volume;
}

void AudioChannel::beginFirstPlay() {
    inFirstPlay = true;
    if (_channel) {
        _firstPlayEnded = _channel->ended.add([this] { onFirstPlayEnded(); });
    }
}

void AudioChannel::endFirstPlay() {
    inFirstPlay = false;
    _firstPlayEnded.disconnect();
}

void AudioChannel::onFirstPlayEnded() {
    endFirstPlay();
    // Starts at the current volume, so a fade that is under way carries on across the change of
    // playback.
    _channel = _sound->play(_resetStartTime, _loops, {heard()});
}

} // namespace pm
