#pragma once

#include "framework/assets/LoadedAsset.hpp"
#include "platform/display/BitmapView.hpp"
#include "platform/display/TimelineClip.hpp"
#include "platform/gpu/DisplayObject.hpp"

#include <functional>
#include <memory>

namespace pm {

class ScreenManager;

/// One state of the user interface, with the hooks that a swap calls and the loading of its assets.
/// A screen is always held by a `ScreenPtr`. An override calls its base first.
class AbstractScreen : public std::enable_shared_from_this<AbstractScreen> {
public:
    AbstractScreen() = default;
    AbstractScreen(const AbstractScreen&) = delete;
    AbstractScreen& operator=(const AbstractScreen&) = delete;
    virtual ~AbstractScreen() = default;

    // The hooks, in the order of a screen's life

    virtual void addToDisplay(bool /*addToTop*/ = true) {}

    /// Loads `_assetsToLoad`, and ends, now or later, by calling `onLoadCallback` once. Through the manager's loader
    /// when the screen has a manager, else straight through `AssetManager`.
    virtual void load();

    /// The assets are there: the place to build the content.
    virtual void enterStart(AbstractScreen* /*oldScreen*/) {}
    virtual void enterFinish(AbstractScreen* /*oldScreen*/) {}
    virtual void exitStart(AbstractScreen* /*newScreen*/) {}
    virtual void removeFromDisplay() {}

    /// The place to release what `enterStart` built.
    virtual void exitFinish(AbstractScreen* /*newScreen*/) {}
    virtual void unload();

    /// Also called while the screen loads or leaves, so an override works only while `isRunning`.
    virtual void update() {}
    virtual void onResize() {}
    virtual void transitionUpdate() {}

    /// What a transition may animate, if anything.
    [[nodiscard]] virtual gpu::DisplayObjectPtr tweenGraphic() const { return nullptr; }

    /// Set from the start of the swap that shows the screen until it has left.
    ScreenManager* screenManager = nullptr;

    /// Swaps load the screen before it enters and unload it after it leaves.
    bool shouldLoad = false;

    /// Swaps do neither: its owner loads it, and it is unloaded when it is removed from below the top of the stack.
    bool runInBackground = false;

    bool isRunning = false;

    /// Makes what is shown on the CPU layer while the screen loads.
    std::function<display::DisplayObjectPtr()> loadGraphicClass;
    display::DisplayObjectPtr loadGraphicCpu;

    std::function<void()> onLoadCallback;

protected:
    void showLoadGraphic();
    void hideLoadGraphic();
    virtual void onAssetsLoad(LoadedAssets assets);

    /// Hides the loading graphic and calls `onLoadCallback`.
    void finishLoad();

    /// The pack's whole content, or else its first child; null where that is not a timeline clip.
    [[nodiscard]] display::TimelineClipPtr getLoadedPack(std::string_view name, bool topLevel = false) const;

    /// Puts back a clip that was taken with `getLoadedPack`.
    void returnLoadedPack(std::string_view name, const display::TimelineClipPtr& clip);

    [[nodiscard]] std::shared_ptr<display::BitmapView> getLoadedBitmap(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<const Bitmap> getLoadedBitmapData(std::string_view name) const;

    /// Wraps the answer to a load, so that it is dropped should the screen be gone by then.
    template <typename Answer>
    [[nodiscard]] auto whileAlive(Answer answer) {
        return [screen = weak_from_this(), answer = std::move(answer)](auto&&... results) {
            if (const auto keptAlive = screen.lock()) {
                answer(std::forward<decltype(results)>(results)...);
            }
        };
    }

    AssetList _assetsToLoad;
    LoadedAssets _assetsLoaders;

private:
    [[nodiscard]] LoadedAssetPtr holderOf(std::string_view name) const;
    [[nodiscard]] display::DisplayObjectPtr contentOf(std::string_view name) const;
};

using ScreenPtr = std::shared_ptr<AbstractScreen>;

} // namespace pm
