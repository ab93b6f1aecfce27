#pragma once

#include "framework/flan/control/FlAnClick.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "framework/screens/screens/GpuScreen.hpp"

#include <memory>
#include <optional>
#include <string>

namespace pm {

/// A screen whose whole content is one animation, with click areas over it.
/// A subclass sets `shouldLoad`, so that the atlas is loaded, and adds its areas after this `enterStart()`.
class FlAnScreen : public GpuScreen {
public:
    /// The atlas is called `name`, and it and the animation are the assets "name/subName". Unless they are given,
    /// the one prefix is "i" and `subName` is `name`. The player draws from the first prefix.
    explicit FlAnScreen(std::string name, std::optional<AtlasPrefixes> prefixes = std::nullopt,
                        std::optional<std::string> subName = std::nullopt);

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;

protected:
    // For a subclass with further click areas or players.
    virtual void updateFlAnClicks();
    virtual void renderFlAnPlayers();

    // Both exist from `enterStart()` to `exitFinish()`.
    std::unique_ptr<FlAnPlayer> _flAnPlayer;
    std::unique_ptr<FlAnClick> _flAnClick;

    std::string _name;
    std::string _subName;
    AtlasPrefixes _prefixes;

private:
    /// Without an extension.
    [[nodiscard]] std::string assetPath() const { return _name + "/" + _subName; }
};

} // namespace pm
