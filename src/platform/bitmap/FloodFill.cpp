/*
 * Fills a region run by run, with a list of pending stretches in place of recursion. Each filled
 * stretch leads to the rows above and below it, where touching runs of the old colour are filled
 * and queued in turn.
 */
#include "platform/bitmap/FloodFill.hpp"

#include <algorithm>

namespace pm {

void FloodFill::apply(Bitmap& bitmap, int x, int y, Argb colour) {
    const Argb regionColour = bitmap.pixel(x, y);
    // Filling with the region's own colour would never end, because filled pixels would still
    // count as unfilled.
    if (!bitmap.contains(x, y) || regionColour == colour) {
        return;
    }

    fillRun(bitmap, {x, x + 1, regionColour}, y, colour);
    while (!_pending.empty()) {
        const Stretch filled = _pending.back();
        _pending.pop_back();
        for (const int nextY : {filled.y - 1, filled.y + 1}) {
            if (!bitmap.contains(filled.begin, nextY)) {
                continue;
            }
            forEachRun(bitmap.row(nextY), filled.begin, filled.end, [&](PixelRun run) {
                if (run.colour == regionColour) {
                    fillRun(bitmap, run, nextY, colour);
                }
            });
        }
    }
}

void FloodFill::fillRun(Bitmap& bitmap, PixelRun part, int y, Argb colour) {
    const auto row = bitmap.row(y);
    // The run can reach beyond the part that touches the last stretch, and its ends must be found
    // before the colour changes.
    const Stretch whole{y, runBegin(row, part.begin), runEnd(row, part.end - 1)};
    std::fill(row.begin() + whole.begin, row.begin() + whole.end, colour);
    _pending.push_back(whole);
}

} // namespace pm
