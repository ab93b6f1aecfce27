/*
 * Turns the stage's size into one scale and a visible design area, and keeps both current as the
 * stage resizes. Being added to the stage causes the first fit, and the stage's resize signal the
 * later ones. In a fit, `fitToStage` has `updateScales` store the result of `fit` in static
 * fields, then places the bars from them. Handlers of `resize` run after that, so they read the
 * new values.
 */
#include "framework/resize/ResizableStage.hpp"

#include "platform/host/System.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pm {
namespace {

constexpr double DEBUG_TEXT_SIZE_PIXELS = 40;
constexpr double DEBUG_TEXT_MARGIN_PIXELS = 60;
constexpr Point DEBUG_TEXT_POSITION{-400, -300};
constexpr Argb DEBUG_TEXT_COLOUR = 0xFFFFFFFF;
constexpr display::GlowFilter DEBUG_TEXT_GLOW{.colour = 0xFF000000, .blurX = 8, .blurY = 8, .strength = 5};

double zeroIfNaN(double value) {
    return std::isnan(value) ? 0 : value;
}

} // namespace

// The widest screen without bars pairs the maximum width with the minimum height, and the tallest
// does the reverse: for 800 by 600 up to 1000 by 700 the limits are 1000 / 600 = 1.67 and 800 /
// 700 = 1.14. The heights are divisors, so they must not be 0.
ResizableStage::ResizableStage(double minWidth, double minHeight, double maxWidth, double maxHeight, bool showBlackBars,
                               bool showCorners, bool startsFullScreen)
    : _minRatio(minWidth / minHeight),
      _maxRatio(maxWidth / maxHeight),
      _maxWidthRatio(maxWidth / minHeight),
      _maxHeightRatio(minWidth / maxHeight),
      _showBlackBars(showBlackBars),
      _showCorners(showCorners),
      _startsFullScreen(startsFullScreen) {
    stageArea = viewport = viewportScaled = {};
    stageCentre = {};
    minArea = Rectangle::centred(minWidth, minHeight);
    maxArea = Rectangle::centred(maxWidth, maxHeight);
    scale = 1;
}

ResizableStage::~ResizableStage() {
    // If another stage has taken over the pointer since, it is left alone.
    if (resizableStage == this) {
        resizableStage = nullptr;
    }
}

bool ResizableStage::flag(std::string_view name) const {
    return name == "isScreenSizeSet" && isScreenSizeSet;
}

void ResizableStage::setShowBlackBars(bool show) {
    _showBlackBars = show;
    _blackBars->setVisible(show);
    if (show) {
        addChild(_blackBars);
    } else {
        removeChild(*_blackBars);
    }
}

bool ResizableStage::fullscreen() const {
    return stage().displayState() == DisplayState::FULL_SCREEN_INTERACTIVE;
}

void ResizableStage::setFullscreen(bool isFullscreen) {
    // A request for the present state is skipped, or the flag would wait for an unrelated resize.
    // It is raised before the state changes, so that a resize sent from inside the call already
    // finds it.
    if (isFullscreen != fullscreen()) {
        _justChangedFullscreen = true;
        stage().setDisplayState(isFullscreen ? DisplayState::FULL_SCREEN_INTERACTIVE : DisplayState::NORMAL);
    }
}

double ResizableStage::physWidth() const {
    return stage().stageWidth() / System::screenDpi();
}

double ResizableStage::physHeight() const {
    return stage().stageHeight() / System::screenDpi();
}

void ResizableStage::onAddedToStage() {
    if (_startsFullScreen) {
        // Set directly and not through `setFullscreen`, so this change does not lead to
        // `onChangeFullscreen`.
        stage().setDisplayState(DisplayState::FULL_SCREEN_INTERACTIVE);
    }
    resizableStage = this;
    fitToStage();
    setShowBlackBars(_showBlackBars);

    _stageEvents.push_back(stage().resized.add([this] { onStageResize(); }));
    _stageEvents.push_back(stage().activated.add([this] { onReactivate(); }));
    _stageEvents.push_back(stage().deactivated.add([this] { onDeactivate(); }));
}

void ResizableStage::onReactivate() {
    reactivate.dispatch();
}

void ResizableStage::onDeactivate() {
    deactivate.dispatch();
}

void ResizableStage::onStageResize() {
    // `isScreenSizeSet` is already true when the hooks and `resize` handlers below run; its old
    // value picks out the first resize.
    const bool isFirstResize = !std::exchange(isScreenSizeSet, true);
    if (_justChangedFullscreen) {
        onChangeFullscreen();
        _justChangedFullscreen = false;
    }
    fitToStage();
    resize.dispatch();
    if (isFirstResize) {
        onScreenSizeSet();
    }
}

void ResizableStage::fitToStage() {
    const double width = stage().stageWidth();
    const double height = stage().stageHeight();
    updateScales(width, height);

    if (!_needBlackBars) {
        removeChild(*_blackBars);
    } else if (_showBlackBars && !_blackBars->parent()) {
        addChild(_blackBars);
    }

    // The bars shrink with the root, so below a scale of 1 they need more units than the stage has pixels.
    const double growth = scale > 0 ? std::max(1.0, 1 / scale) : 1;
    // At a scale of 0.5, a stage of 400 by 300 pixels needs 800 by 600 units. A scale of 0 is kept
    // out of the division.
    _blackBars->place(viewport, width * growth, height * growth);
}

void ResizableStage::updateScales(double stageWidth, double stageHeight) {
    // Only the override's size counts; its position is dropped.
    const Rectangle area = overrideStageArea.value_or(Rectangle{0, 0, stageWidth, stageHeight});
    stageArea = Rectangle::centred(area.width, area.height);
    stageCentre = {area.width / 2, area.height / 2};

    const Fit fitted = fit(area.width, area.height);
    scale = fitted.scale;
    viewport = Rectangle::centred(fitted.width, fitted.height);
    viewportScaled = Rectangle::centred(fitted.width * scale, fitted.height * scale);
    amountWider = zeroIfNaN(viewport.width - minArea.width);
    amountTaller = zeroIfNaN(viewport.height - minArea.height);
    _needBlackBars = fitted.needsBars;
}

ResizableStage::Fit ResizableStage::fit(double width, double height) const {
    // A stage of 0 by 0 gives a NaN ratio, for which the comparisons below are all false, so the
    // last return answers with a scale of 0.
    const double ratio = width / height;
    // With areas of 800 by 600 and 1000 by 700 and a `_hackScale` of 1, a 1600 by 900 stage has a
    // ratio of 1.78, above 1.67. The scale is 900 / 600 = 1.5 and the viewport 1000 by 600, which
    // covers 1500 pixels and leaves 50 on each side for a bar.
    if (ratio > _maxWidthRatio) {
        return {height / minArea.height * _hackScale, maxArea.width, minArea.height, true};
    }
    if (ratio < _maxHeightRatio) {
        return {width / minArea.width * _hackScale, minArea.width, maxArea.height, true};
    }

    // One side of the area fills the stage, and the viewport's other side follows from the stage's shape.
    const Rectangle& area = _showCorners ? maxArea : minArea;
    const double areaRatio = _showCorners ? _maxRatio : _minRatio;
    const double widthScale = width / area.width * _hackScale;
    const double heightScale = height / area.height * _hackScale;
    // A 1500 by 1000 stage with the same areas gives, without corners, a scale of 1000 / 600 =
    // 1.67 and a viewport of 900 by 600. With corners the width decides instead: a scale of 1500 /
    // 1000 = 1.5 and a viewport of 1000 by 667.
    if (_showCorners ? ratio < areaRatio : ratio > areaRatio) {
        return {heightScale, width / heightScale, area.height};
    }
    if (_showCorners ? ratio > areaRatio : ratio < areaRatio) {
        return {widthScale, area.width, height / widthScale};
    }
    return {widthScale, area.width, area.height};
}

void ResizableStage::relayerBlackBars() {
    if (display::Container* holder = _blackBars->parent()) {
        holder->addChild(_blackBars);
    }
}

void ResizableStage::initDebugText() {
    _debugText = std::make_shared<display::TextField>(
        display::TextFormat{.size = DEBUG_TEXT_SIZE_PIXELS, .colour = DEBUG_TEXT_COLOUR});
    _debugText->setSize(stage().stageWidth(), stage().stageHeight() - DEBUG_TEXT_MARGIN_PIXELS);
    _debugText->setFilters({DEBUG_TEXT_GLOW});
    addChild(_debugText);
    addDebugLine("Started Debug Text");
}

void ResizableStage::addDebugLine(std::string_view line) {
    if (!_debugText) {
        return;
    }
    _debugText->appendText(line);
    _debugText->appendText("\n");
    _debugText->scrollToEnd();
    _debugText->setPosition(DEBUG_TEXT_POSITION);
    if (display::Container* holder = _debugText->parent()) {
        // Adding the field again lifts it above whatever was added since the last line.
        holder->addChild(_debugText);
    }
}

} // namespace pm
