// How a player fills its batch.

#include "framework/flan/data/FlAnImage.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "platform/core/FormatError.hpp"

#include <array>
#include <cmath>

namespace pm {
namespace {

// In the order of quadCorner0 to quadCorner3. A modified quad puts these values back into the
// shared image.
constexpr std::array<Point, 4> DEFAULT_TEX_COORDS = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

// Only the translation is replaced; scale and rotation stay. It has to come after any transform,
// whose shift would otherwise move the part off the given point.
void applyOverridePosition(Matrix& matrix, const FlAnPlayerAbstractState& state) {
    if (state.overridePosition) {
        matrix.tx = state.overridePosition->x;
        matrix.ty = state.overridePosition->y;
    }
}

Matrix withTransform(const Matrix& matrix, const FlAnPlayerAbstractState& state) {
    return state.transform ? matrix.then(*state.transform) : matrix;
}

// 0 and NaN mean that no factor is set. Multiplying by them would flatten the quad or spoil its
// matrix, so they count as 1.
double quadFactor(double scale) {
    return scale == 0 || std::isnan(scale) ? 1 : scale;
}

/// The image is shared by every player of its atlas, so it gets its corners back.
void addModifiedQuad(gpu::QuadBatch& batch, gpu::Image& image, Matrix matrix, const FlAnPlayerImageState& state) {
    // a and c make up the batch's x, b and d its y. Scaling them in these pairs stretches a
    // rotated image along the batch's axes and not its own.
    matrix.a *= quadFactor(state.quadScaleX);
    matrix.c *= quadFactor(state.quadScaleX);
    matrix.b *= quadFactor(state.quadScaleY);
    matrix.d *= quadFactor(state.quadScaleY);

    const std::array corners = {state.quadCorner0, state.quadCorner1, state.quadCorner2, state.quadCorner3};
    for (int corner = 0; corner < std::ssize(corners); ++corner) {
        if (corners[corner]) {
            image.setTexCoords(corner, *corners[corner]);
        }
    }
    // The quad has to be added between the two loops, while the changed corners are in place.
    batch.addImage(image, 1, matrix);
    for (int corner = 0; corner < std::ssize(corners); ++corner) {
        if (corners[corner]) {
            image.setTexCoords(corner, DEFAULT_TEX_COORDS[corner]);
        }
    }
}

} // namespace

void FlAnPlayer::setImageList(const std::string& textureName, const std::string& prefix) {
    ImageList list =
        textureName.empty() || prefix.empty() ? nullptr : TextureManager::getImageList(textureName, prefix);
    // Checking the extreme number is enough to cover the rest: with pictures 0 to 12 and a list of
    // 12 images, 12 is missing. This runs before the assignment, so a throw leaves the earlier
    // list in use.
    if (list && _imageNumbers) {
        const int missing = _imageNumbers->lowest < 0 ? _imageNumbers->lowest : _imageNumbers->highest;
        if (missing < 0 || missing >= std::ssize(*list)) {
            throw FormatError("The animation " + _name + " cannot be played: it shows the picture " + prefix +
                              std::to_string(missing) + ", which " +
                              TextureManager::getDescriptionPath(textureName).value_or(textureName) + " does not hold");
        }
    }
    _imageList = std::move(list);
    _doneFirstRender = false;
}

void FlAnPlayer::setTestImages(std::span<const FlAnImage> library) {
    std::vector<gpu::ImagePtr> images;
    images.reserve(library.size());
    for (const FlAnImage& picture : library) {
        images.push_back(std::make_shared<gpu::Image>(gpu::Texture::fromBitmap(picture.image.value())));
    }
    // A picture's place in the library becomes the number by which addQuad finds it.
    _imageList = std::make_shared<const std::vector<gpu::ImagePtr>>(std::move(images));
    _doneFirstRender = false;
}

// Returning early leaves the batch as the last render filled it. The dirty flag is only read here,
// not cleared.
void FlAnPlayer::render(const Matrix& base) {
    const bool isUpToDate = onlyRenderWhenDirty && !_isDisplayListDirty && _doneFirstRender;
    if (!_imageList || !_flAnClip || isUpToDate) {
        return;
    }
    // Set before drawing, so that a draw interrupt that changes the image list, and thereby sets
    // this to false, still gets its new render.
    _doneFirstRender = true;
    graphic->reset();
    renderTimeline(_flAnClip->root.libraryID, _flAnClip->root.pathID, base, true);
}

void FlAnPlayer::renderTimeline(int timelineID, int pathID, Matrix matrix, bool referencable) {
    FlAnPlayerTimelineState* state = _states.timelineState(pathID, referencable);
    if (!state) {
        return;
    }
    // Stored before the override and the visibility test, so a hidden timeline's placement is kept
    // up to date too.
    state->matrix = matrix;
    // A hidden timeline also skips its draw interrupt, whereas a hidden image still calls its own.
    if (!state->visible) {
        return;
    }
    applyOverridePosition(matrix, *state);

    const Lifetime::Watch self(_lifetime);
    // The layers are picked once. A goto sent by an interrupt during the loop does not change
    // which ones are drawn in this pass.
    for (const FlAnLayer& layer : _states.layersAt(timelineID, state->currentFrame)) {
        // The layer's own matrix acts first, then the extra transform, then the timeline's
        // placement: shifts of 10, 5 and 100 put the layer at 115.
        state->scratchMatrix = withTransform(layer.matrix, *state).then(matrix);
        if (layer.type == FlAnLayer::IMAGE) {
            renderImage(layer, state->scratchMatrix);
        } else {
            renderTimeline(layer.libraryID, layer.pathID, state->scratchMatrix, layer.referencable);
        }

        // A draw interrupt below may have destroyed the player, or sent a goto that cost this part its state.
        state = self.hasEnded() ? nullptr : _states.timelineState(pathID, referencable);
        if (!state) {
            return;
        }
    }
    callDrawInterrupt(pathID, referencable);
}

void FlAnPlayer::renderImage(const FlAnLayer& layer, Matrix matrix) {
    FlAnPlayerImageState* const state = layer.referencable ? _states.imageState(layer.pathID) : nullptr;
    if (state) {
        // The stored placement leaves out the image's own transform and override.
        state->matrix = matrix;
        matrix = withTransform(matrix, *state);
        applyOverridePosition(matrix, *state);
    }
    if (!state || state->visible) {
        addQuad(layer, matrix, state);
    }
    callDrawInterrupt(layer.pathID, layer.referencable);
}

// A number outside the list draws nothing. The list is tested again because a draw interrupt may
// have taken it away since the render began.
void FlAnPlayer::addQuad(const FlAnLayer& layer, Matrix matrix, const FlAnPlayerImageState* state) {
    if (!_imageList || layer.libraryID < 0 || layer.libraryID >= std::ssize(*_imageList)) {
        return;
    }
    gpu::Image& image = *(*_imageList)[layer.libraryID];
    // Moves the image so that its pivot lands on the translation: with a scale of 2, a pivot at x
    // 10 and a translation of 100, the left edge goes to 80.
    matrix.tx -= matrix.a * layer.pivotX + matrix.c * layer.pivotY;
    matrix.ty -= matrix.b * layer.pivotX + matrix.d * layer.pivotY;
    if (state && state->quadMod) {
        addModifiedQuad(*graphic, image, matrix, *state);
    } else {
        graphic->addImage(image, 1, matrix);
    }
}

void FlAnPlayer::setDrawInterruptByID(Callback interrupt, int pathID) {
    if (!_flAnClip || pathID < 0 || pathID >= std::ssize(_flAnClip->pathLibrary)) {
        return;
    }
    // The table is made for the whole path library at once, so a table that is not empty has a
    // slot for each path ID.
    if (_drawInterrupts.empty()) {
        _drawInterrupts = std::vector<CallbackSlot<>>(_flAnClip->pathLibrary.size());
    }
    _drawInterrupts[pathID] = std::move(interrupt);
}

// Timelines that are not referencable take their IDs from a separate table, so without this test
// they would call the interrupt of some unrelated path.
void FlAnPlayer::callDrawInterrupt(int pathID, bool referencable) {
    if (referencable && !_drawInterrupts.empty()) {
        _drawInterrupts[pathID]();
    }
}

} // namespace pm
