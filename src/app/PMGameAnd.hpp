#pragma once

#include "app/PMGame.hpp"

namespace pm {

/// What the Android editions share: the Back key quits.
class PMGameAnd : public PMGame {
protected:
    void setupControls() override;

private:
    Connection _backKey;
};

} // namespace pm
