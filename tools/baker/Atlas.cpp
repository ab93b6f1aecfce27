#include "tools/baker/Atlas.hpp"

#include "framework/flan/export/FlAnFormatter.hpp"
#include "platform/bitmap/Png.hpp"
#include "platform/storage/File.hpp"
#include "tools/baker/Picture.hpp"

#include <algorithm>
#include <stdexcept>

namespace pm::baker {
namespace {

/// Not just powers of two: every pixel of a page is decoded and uploaded at each launch.
constexpr int PAGE_STEP_PIXELS = 64;
static_assert(Atlas::MAX_PAGE_PIXELS % PAGE_STEP_PIXELS == 0);

/// Sets the options of everything below a clip, whose children's paths begin with `pathPrefix`.
void describeParts(display::TimelineClip& clip, const std::string& pathPrefix, FlAnExportOptions& options) {
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        for (const display::DisplayObjectPtr& child : clip.children()) {
            const std::string path = pathPrefix + child->name();
            if (auto* inner = dynamic_cast<display::TimelineClip*>(child.get())) {
                options.addBreakApart(path);
                describeParts(*inner, path + ".", options);
            } else if (const auto* picture = dynamic_cast<const Picture*>(child.get())) {
                options.addQuality(path, picture->pixelsPerUnit());
            }
        }
    }
}

struct Packing {
    int pagePixels;
    std::vector<Rectangle> places;
};

Packing packOnSmallestPage(FlAnExporter::ImageLibrary& images, const std::string& file) {
    // The packer takes the pictures as they come, and does best with the large ones first.
    std::ranges::stable_sort(images, std::greater{},
                             [](const FlAnImage& image) { return std::max(image.rawWidth, image.rawHeight); });
    for (int pixels = PAGE_STEP_PIXELS;; pixels += PAGE_STEP_PIXELS) {
        try {
            return {pixels, FlAnExporter::packImages(images, pixels)};
        } catch (const std::runtime_error& error) {
            if (pixels == Atlas::MAX_PAGE_PIXELS) {
                throw std::runtime_error(file + ": " + error.what());
            }
        }
    }
}

} // namespace

Atlas::Atlas(std::filesystem::path assetFolder, std::string file)
    : _assetFolder(std::move(assetFolder)), _file(std::move(file)) {
    FlAnFormatter::registerClasses();
}

void Atlas::addAnimation(const display::TimelineClipPtr& clip, const std::string& file, const std::string& prefix) {
    FlAnExportOptions options;
    options.addOptimiseScale("", false);
    options.addTrim("");
    describeParts(*clip, "", options);

    // A player numbers its pictures from 0, so each animation starts with an empty library.
    FlAnExporter::ImageLibrary images;
    writeAsset(file, "amf", FlAnFormatter::getAmfFile(*FlAnExporter::exportTimelineClip(clip, images, options)));
    FlAnExporter::prefixImageRange(images, prefix);
    std::ranges::move(images, std::back_inserter(_images));
}

void Atlas::addTexture(const display::DisplayObject& picture, const std::string& name, int width, int height) {
    FlAnImage& image = _images.emplace_back();
    image.prefixedName = name;
    image.rawWidth = width;
    image.rawHeight = height;
    picture.drawInto(image.image.emplace(width, height), {});
}

void Atlas::write() {
    const Packing packing = packOnSmallestPage(_images, _file);
    writeAsset(_file, "png", png::encode(FlAnExporter::getPackedTexture(_images, packing.places, packing.pagePixels)));

    // The description shifts every picture by half its border. Without one, each is read back at its authored place.
    for (FlAnImage& image : _images) {
        image.border = 0;
    }
    const std::string name = std::filesystem::path(_file).filename().string();
    writeAsset(_file, "xml", FlAnExporter::getPackedDataGpu(_images, packing.places, name, packing.pagePixels));
}

void Atlas::writeAsset(const std::string& file, const std::string& type, ByteSpan bytes) const {
    const std::filesystem::path path = _assetFolder / type / (file + "." + type);
    std::filesystem::create_directories(path.parent_path());
    file::write(path, bytes);
}

} // namespace pm::baker
