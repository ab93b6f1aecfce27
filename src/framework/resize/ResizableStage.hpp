#pragma once

#include "framework/resize/LetterboxBars.hpp"
#include "framework/sequence/NamedFlags.hpp"
#include "platform/display/TextField.hpp"
#include "platform/host/Application.hpp"

#include <optional>

namespace pm {

/// The application's root display object. It fits a designed area to the stage with one uniform scale, publishes the
/// result for the whole process, and relays resizes and changes of focus.
///
/// Design coordinates have their origin at the centre of the screen, and all rectangles here are centred on it.
class ResizableStage : public Application, public NamedFlags {
public:
    static inline ResizableStage* resizableStage = nullptr;

    /// When set, its size is fitted in place of the stage's.
    static inline std::optional<Rectangle> overrideStageArea;

    static inline Rectangle stageArea;      ///< Stage pixels.
    static inline Point stageCentre;        ///< Stage pixels from the top left.
    static inline Rectangle viewport;       ///< What is visible of the designed area, in design units.
    static inline Rectangle viewportScaled; ///< The same in stage pixels.
    static inline Rectangle minArea;        ///< Always inside the viewport.
    static inline Rectangle maxArea;        ///< Always around the viewport.
    static inline double scale = 1;         ///< Pixels to a design unit.
    static inline double amountWider = 0;   ///< The viewport's width beyond the minimum.
    static inline double amountTaller = 0;  ///< The viewport's height beyond the minimum.

    static inline Signal<> resize;
    static inline Signal<> deactivate;
    static inline Signal<> reactivate;

    /// With `showCorners` the maximum area is fitted, so that its corners show, in place of the minimum area.
    ResizableStage(double minWidth, double minHeight, double maxWidth, double maxHeight, bool showBlackBars = false,
                   bool showCorners = false, bool startsFullScreen = true);
    ~ResizableStage() override;

    /// From the first stage resize on.
    bool isScreenSizeSet = false;

    [[nodiscard]] bool flag(std::string_view name) const override;

    [[nodiscard]] bool showBlackBars() const { return _showBlackBars; }
    void setShowBlackBars(bool show);

    [[nodiscard]] bool fullscreen() const;
    void setFullscreen(bool isFullscreen);

    /// The stage's size in inches.
    [[nodiscard]] double physWidth() const;
    [[nodiscard]] double physHeight() const;

    /// Does nothing before `initDebugText()`.
    void addDebugLine(std::string_view line);

protected:
    void onAddedToStage() override;

    virtual void onReactivate();
    virtual void onDeactivate();
    virtual void onStageResize();

    /// Called once, after the first resize.
    virtual void onScreenSizeSet() {}

    /// Called by the resize that follows a switch of full screen, before the new fitting.
    virtual void onChangeFullscreen() {}

    virtual void updateScales(double stageWidth, double stageHeight);

    /// Puts the bars, if they are on the display, above everything else again.
    void relayerBlackBars();

    void initDebugText();

    bool _justChangedFullscreen = false;

    /// Multiplies every scale that is computed.
    double _hackScale = 1;

private:
    struct Fit {
        double scale = 1;
        double width = 0;
        double height = 0;
        bool needsBars = false;
    };

    [[nodiscard]] Fit fit(double width, double height) const;
    void fitToStage();

    double _minRatio;
    double _maxRatio;
    double _maxWidthRatio;  ///< The widest screen that the maximum area fills.
    double _maxHeightRatio; ///< The tallest screen that the maximum area fills.
    bool _showBlackBars;
    bool _showCorners;
    bool _startsFullScreen;
    bool _needBlackBars = false;

    std::shared_ptr<LetterboxBars> _blackBars = std::make_shared<LetterboxBars>();
    std::shared_ptr<display::TextField> _debugText;
    std::vector<Connection> _stageEvents;
};

} // namespace pm
