/*
 * Registers the newest output as the current one, and does the arithmetic of looped passages.
 */
#include "platform/sound/Output.hpp"

namespace pm::sound {
namespace {

Output* currentOutput = nullptr;

} // namespace

std::size_t Passage::totalFrames() const {
    return frames.size() * (static_cast<std::size_t>(loops) + 1);
}

double Passage::positionAfter(std::size_t playedFrames) const {
    // An empty passage has a total of 0, so the remainder by its size is never taken.
    return framesToMs(firstFrame + (playedFrames < totalFrames() ? playedFrames % frames.size() : frames.size()));
}

Output::Output() {
    currentOutput = this;
}

Output::~Output() {
    if (currentOutput == this) {
        currentOutput = nullptr;
    }
}

Output* Output::current() {
    return currentOutput;
}

} // namespace pm::sound
