/*
 * Finds the ends of a run by stepping over blocks of 32 equal pixels first and over single pixels
 * after that, so a long run takes few steps.
 */
#include "platform/bitmap/PixelRuns.hpp"

namespace pm {
namespace {

constexpr int BLOCK_PIXELS = 32;

/// Has no early way out, so that the compiler compares many pixels at once.
bool isBlockOf(const Argb* block, Argb colour) {
    Argb differences = 0;
    for (int i = 0; i < BLOCK_PIXELS; ++i) {
        differences |= block[i] ^ colour;
    }
    return differences == 0;
}

} // namespace

int runBegin(std::span<const Argb> line, int x) {
    const Argb colour = line[x];
    // In a line of one colour, x = 70 steps to 38 and then to 6, and the loop below walks on to 0.
    while (x >= BLOCK_PIXELS && isBlockOf(&line[x - BLOCK_PIXELS], colour)) {
        x -= BLOCK_PIXELS;
    }
    while (x > 0 && line[x - 1] == colour) {
        --x;
    }
    return x;
}

int runEnd(std::span<const Argb> line, int x) {
    const Argb colour = line[x];
    const int size = static_cast<int>(line.size());
    while (x + BLOCK_PIXELS <= size && isBlockOf(&line[x], colour)) {
        x += BLOCK_PIXELS;
    }
    while (x < size && line[x] == colour) {
        ++x;
    }
    return x;
}

} // namespace pm
