// The real game, up to the first frame of the running title level that has been presented.
#include "Report.hpp"
#include "app/DeviceProviders.hpp"
#include "app/PMGameAndPlay.hpp"
#include "app/screens/GameScreen.hpp"
#include "platform/host/Launch.hpp"

namespace pm {
namespace {

/// Shows nothing, and notes that it was asked to.
class Witness final : public gpu::Sprite {
public:
    mutable bool wasDrawn = false;

private:
    void renderContent(gpu::Renderer& /*renderer*/, const Matrix& /*toWindow*/, double /*opacity*/) const override {
        wasDrawn = true;
    }
};

class TitleProbe : public PMGameAndPlay {
protected:
    void setupScreenManager() override {
        PMGameAndPlay::setupScreenManager();
        _frames = stage().frameEntered.add([this] { onFrame(); });
    }

private:
    void onFrame() {
        if (_witness->wasDrawn) {
            probes::reportAndExit();
        }
        const auto* screen = dynamic_cast<GameScreen*>(_screenManager->currentScreen().get());
        if (screen && screen->isRunning) {
            screen->graphic->addChild(_witness);
        }
    }

    std::shared_ptr<Witness> _witness = std::make_shared<Witness>();
    Connection _frames;
};

} // namespace
} // namespace pm

int main() {
    return pm::launch<pm::TitleProbe, pm::DeviceProviders>();
}
