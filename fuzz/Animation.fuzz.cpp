// An animation file that a player accepts can be played, sent to any frame and drawn.
#include "Target.hpp"
#include "framework/flan/data/FlAnImage.hpp"
#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"

namespace pm::fuzz {
namespace {

// The header byte of a zlib stream with deflate and a 32 KiB window.
constexpr std::uint8_t ZLIB_FIRST_BYTE = 0x78;
constexpr int IMAGE_COUNT = 8;
constexpr int UPDATES = 12;
constexpr double UPDATE_MS = 40;

// Every image holds one pixel, so that rendering has a bitmap to draw at next to no cost.
std::vector<FlAnImage> makeImages() {
    std::vector<FlAnImage> images(IMAGE_COUNT);
    for (FlAnImage& image : images) {
        image.image = Bitmap(1, 1);
    }
    return images;
}

} // namespace

void consume(ByteSpan bytes) {
    static const std::vector<FlAnImage> images = makeImages();
    FlAnFormatter::registerClasses();

    // The first byte picks the path, so one fuzzer covers both plain and compressed files. The
    // empty check comes first, since an empty span has no front.
    const bool isCompressed = !bytes.empty() && bytes.front() == ZLIB_FIRST_BYTE;
    FlAnPlayer player(FlAnFormatter::getFromAmfBytes(bytes, isCompressed));
    player.setTestImages(images);
    player.resetTimelineOnSwitch = bytes.size() % 2 == 0;

    const std::vector<std::string> paths = player.flAnClip()->pathLibrary;
    for (int update = 0; update < UPDATES; ++update) {
        // The input's size decides where the walk through the paths starts: with 10 bytes and 3
        // paths, the updates take paths 1, 2, 0, 1 and so on.
        const std::string path = paths.empty() ? "" : paths[(bytes.size() + update) % paths.size()];
        // The frames asked for run from -1 to 10, so one lies before the start.
        player.gotoAndPlay(update - 1, path);
        if (const auto children = player.getChildrenNames(path); children && !children->empty()) {
            player.gotoAndPlayLabel("label", path + children->front());
        }
        player.update(UPDATE_MS);
        player.render();
    }
}

} // namespace pm::fuzz
