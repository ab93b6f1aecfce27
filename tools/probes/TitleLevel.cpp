// The real game, up to the first frame of the running title level that has been presented.
#include "Report.hpp"
#include "app/DeviceProviders.hpp"
#include "app/PMGameAndPlay.hpp"
#include "app/screens/GameScreen.hpp"
#include "platform/host/FramePacer.hpp"
#include "platform/host/Launch.hpp"

namespace pm {
namespace {

class TitleProbe : public PMGameAndPlay {
protected:
    void setupScreenManager() override {
        PMGameAndPlay::setupScreenManager();
        _frames = stage().frameEntered.add([this] { onFrame(); });
    }

private:
    void onFrame() {
        const auto* screen = dynamic_cast<GameScreen*>(_screenManager->currentScreen().get());

        // A host that is behind leaves some frames undrawn, but never more than these.
        if (screen && screen->isRunning && _runningFrames++ > FramePacer::MAX_FRAMES_BEHIND) {
            probes::reportAndExit();
        }
    }

    Connection _frames;
    int _runningFrames = 0;
};

} // namespace
} // namespace pm

int main() {
    return pm::launch<pm::TitleProbe, pm::DeviceProviders>();
}
