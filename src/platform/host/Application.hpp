#pragma once

#include "platform/display/Container.hpp"
#include "platform/host/Stage.hpp"

namespace pm {

/// The root display object of a program. The host puts it on the stage and then starts it.
class Application : public display::Container {
public:
    /// For the host.
    void start(Stage& stage) {
        _stage = &stage;
        onAddedToStage();
    }

    /// Only after the start.
    [[nodiscard]] Stage& stage() const { return *_stage; }

protected:
    virtual void onAddedToStage() = 0;

private:
    Stage* _stage = nullptr;
};

} // namespace pm
