#pragma once

#include "framework/screens/screens/AbstractScreen.hpp"
#include "framework/texture/TextureManager.hpp"
#include "platform/gpu/Sprite.hpp"

namespace pm {

/// A screen on the GPU layer. Its `load()` override declares the atlases it needs and then calls this one.
class GpuScreen : public AbstractScreen {
public:
    GpuScreen();

    void addToDisplay(bool addToTop = true) override;
    void enterFinish(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void removeFromDisplay() override;
    void unload() override;

    [[nodiscard]] gpu::DisplayObjectPtr tweenGraphic() const override { return graphic; }

    /// Holds all that the screen shows. It is touchable exactly while the screen runs.
    const gpu::SpritePtr graphic = std::make_shared<gpu::Sprite>();

protected:
    void addAtlasToAdd(const std::string& name, std::string filename, AtlasPrefixes prefixes = {}, double scale = 1,
                       bool destroyOnUnload = true);
    void addAtlasToLoad(const std::string& name, bool unloadOnUnload = true);

    void onAssetsLoad(LoadedAssets assets) override;
    virtual void onAtlasesAdded();
    virtual void onAtlasesLoaded();

private:
    struct AtlasLists {
        std::vector<std::string> toAddNames;
        std::vector<std::string> toAddFilenames;
        std::vector<AtlasPrefixes> toAddPrefixes;
        std::vector<double> toAddScales;
        std::vector<std::string> toLoadNames;
        std::vector<std::string> toUnload;
        std::vector<std::string> toDestroy;
    };

    AtlasLists _atlases;
};

} // namespace pm
