/*
 * Counts the frames that a stage announces and, once at least a second has passed, writes the rate
 * and the renderer's draw calls into a text on the stage's overlay. A renderer must exist by then.
 */
#include "platform/gpu/StatsDisplay.hpp"

#include "platform/gpu/Renderer.hpp"

#include <cmath>

namespace pm::gpu {
namespace {

constexpr double TEXT_SIZE_PIXELS = 16;
constexpr Argb TEXT_COLOUR = 0xFFFF3D81;
constexpr Point CORNER{6, 4};

} // namespace

StatsDisplay::StatsDisplay(Stage& stage)
    : _text(std::make_shared<display::TextField>(
          display::TextFormat{.size = TEXT_SIZE_PIXELS, .colour = TEXT_COLOUR, .weight = display::FontWeight::BOLD})),
      _frameEntered(stage.frameEntered.add([this] { onFrame(); })) {
    _text->setPosition(CORNER);
    stage.overlay().addChild(_text);
}

StatsDisplay::~StatsDisplay() {
    // The overlay shares the text and would go on showing it; the parent is null if the text was
    // already taken off.
    if (display::Container* overlay = _text->parent()) {
        overlay->removeChild(*_text);
    }
}

void StatsDisplay::onFrame() {
    ++_frames;
    const double seconds = std::chrono::duration<double>(Clock::now() - _countingSince).count();
    if (seconds >= 1) {
        // Divides by the time that really passed: 90 frames in 1.5 seconds give 60.
        _text->setText("Frames a second: " + std::to_string(std::lround(_frames / seconds)) +
                       "\nDraw calls: " + std::to_string(Renderer::current()->drawCalls()));
        _countingSince = Clock::now();
        _frames = 0;
    }
}

} // namespace pm::gpu
