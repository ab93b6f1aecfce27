#include "app/game/Terrain.hpp"

#include "app/game/GamePhysics.hpp"
#include "framework/physics/utils/BitmapDataIso.hpp"
#include "framework/physics/utils/IsoBody.hpp"
#include "platform/bitmap/Silhouette.hpp"

#include <algorithm>

namespace pm {
namespace {

constexpr double FLAT_GROUND_PIXELS = 2000;

void makeGround(physics::Body& body) {
    body.setType(physics::BodyType::STATIC);
    body.setShapeFilters(GamePhysics::filterGround);
    body.addCallbackType(GamePhysics::typeGround);
}

/// A quad over an area in the texture's own units. Wherever it lies beside or below the texture,
/// it shows the nearest column or row.
void addContinuation(gpu::QuadBatch& batch, const gpu::TexturePtr& texture, const Rectangle& area) {
    const auto coordinate = [](double position, double length, bool isBeyond) {
        // Filtering would mix a pixel with its neighbours anywhere but at its centre.
        return (isBeyond ? std::clamp(position, 0.5, length - 0.5) : position) / length;
    };
    const bool isBeside = area.right() <= 0 || area.left() >= texture->width();
    const bool isBelow = area.top() >= texture->height();

    gpu::Image quad(texture);
    quad.setPosition({area.x, area.y});
    quad.setSize(area.width, area.height);
    for (int corner = 0; corner < 4; ++corner) {
        const double x = corner % 2 == 0 ? area.left() : area.right();
        const double y = corner < 2 ? area.top() : area.bottom();
        quad.setTexCoords(corner,
                          {coordinate(x, texture->width(), isBeside), coordinate(y, texture->height(), isBelow)});
    }
    batch.addImage(quad);
}

/// The quads meet corner to corner, so that no crack opens between them at any scale.
gpu::QuadBatchPtr makeSurround(const gpu::TexturePtr& texture, double reach) {
    const double width = texture->width();
    const double height = texture->height();
    auto batch = std::make_shared<gpu::QuadBatch>();
    for (const double left : {-reach, width}) {
        addContinuation(*batch, texture, {left, 0, reach, height});
        addContinuation(*batch, texture, {left, height, reach, reach});
    }
    addContinuation(*batch, texture, {0, height, width, reach});
    return batch;
}

} // namespace

std::unique_ptr<physics::Body> Terrain::traceGround(const Bitmap& course) {
    const BitmapDataIso iso(course);
    auto ground = IsoBody::run(iso, iso.bounds, {.material = GamePhysics::materialGrass});
    makeGround(*ground);
    ground->translateShapes(-ground->userData.at(IsoBody::GRAPHIC_OFFSET));
    return ground;
}

Bitmap Terrain::picture() const {
    Bitmap picture = bitmap();
    if (!visual) {
        return picture;
    }

    // The generator may leave a pocket in the first column or the last rows; the surround would make it a tunnel.
    picture.copyPixels(bitmap(), {LEFT_WALL_COLUMN, 0, 1, HEIGHT_PIXELS}, {0, 0});
    picture.fillRect({0, FLOOR_ROW, WIDTH_PIXELS, HEIGHT_PIXELS}, COL_GRASS);

    // The band is cast again by the smooth outline, which makes its lower edge just as smooth.
    threshold(picture, Comparison::EQUAL, COL_GRASS_TOP, COL_GRASS);
    smoothOutline(picture, COL_GRASS);
    drawInnerShadow(picture, {GRASS_TOP_PIXELS, COL_GRASS_TOP});
    return picture;
}

void Terrain::clear() {
    if (_texture) {
        _texture->dispose();
        graphic->dispose();
        surround->dispose();
    }
    if (body) {
        body->leaveSpace();
        body->clearShapes();
    }
}

void Terrain::createGraphicsPhysics() {
    createGraphics();
    body = traceGround(bitmap());
}

void Terrain::createGraphicsPhysicsFlat(double y) {
    createGraphics();
    body = std::make_unique<physics::Body>();
    body->addShape({.geometry = physics::Polygon::rectangle({0, y, FLAT_GROUND_PIXELS, FLAT_GROUND_PIXELS}),
                    .material = GamePhysics::materialGrass});
    makeGround(*body);
}

void Terrain::createGraphics() {
    // Most of the picture is sky, which the play layer has drawn already.
    _texture = gpu::Texture::fromBitmap(picture(), {.skipsClearParts = true});
    graphic = std::make_shared<gpu::Image>(_texture);
    graphic->setPosition(Point{_texture->width(), _texture->height()} * -0.5);
    surround = makeSurround(_texture, SURROUND_REACH);
    surround->setPosition(graphic->position());
}

} // namespace pm
