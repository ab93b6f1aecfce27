#pragma once

#include "platform/bitmap/Bitmap.hpp"

#include <span>

namespace pm {

/// Neighbouring pixels of one colour in a line; `end` is not part of it.
/// Pictures of flat colour are made of few runs, and finding a run's end is far cheaper than visiting its pixels.
struct PixelRun {
    int begin = 0;
    int end = 0;
    Argb colour = 0;

    [[nodiscard]] int length() const { return end - begin; }

    /// The pixels that the run covers, in its own line or in another.
    template <typename Pixel>
    [[nodiscard]] std::span<Pixel> in(std::span<Pixel> line) const {
        return line.subspan(begin, length());
    }
};

/// Where the run through pixel `x` begins.
[[nodiscard]] int runBegin(std::span<const Argb> line, int x);

/// Where the run through pixel `x` ends.
[[nodiscard]] int runEnd(std::span<const Argb> line, int x);

/// Visits the runs from `begin` to `end`, cut off at both, in order. `visit` may paint the run that it is given.
template <typename Visitor>
void forEachRun(std::span<const Argb> line, int begin, int end, Visitor visit) {
    while (begin < end) {
        const PixelRun run{begin, runEnd(line.first(end), begin), line[begin]};
        visit(run);
        begin = run.end;
    }
}

template <typename Visitor>
void forEachRun(std::span<const Argb> line, Visitor visit) {
    forEachRun(line, 0, static_cast<int>(line.size()), visit);
}

} // namespace pm
