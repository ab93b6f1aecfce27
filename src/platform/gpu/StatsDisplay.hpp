#pragma once

#include "platform/core/Clock.hpp"
#include "platform/display/TextField.hpp"
#include "platform/host/Stage.hpp"

namespace pm::gpu {

/// The frame rate and the number of draw calls, renewed every second in the corner of a stage's overlay.
class StatsDisplay {
public:
    explicit StatsDisplay(Stage& stage);
    StatsDisplay(const StatsDisplay&) = delete;
    StatsDisplay& operator=(const StatsDisplay&) = delete;
    ~StatsDisplay();

private:
    void onFrame();

    std::shared_ptr<display::TextField> _text;
    Clock::Duration _countingSince = Clock::now();
    int _frames = 0;
    Connection _frameEntered;
};

} // namespace pm::gpu
