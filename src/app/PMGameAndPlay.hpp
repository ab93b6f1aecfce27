#pragma once

#include "app/PMGameAnd.hpp"

namespace pm {

/// The edition for the phone platform's store: its identifiers and its game services.
class PMGameAndPlay : public PMGameAnd {
public:
    PMGameAndPlay();

protected:
    /// Leaves it to the first stage resize to go on with the start-up.
    void setupAPI() override;

    void createAchievements(AbstractAchievements& service) override;
};

} // namespace pm
