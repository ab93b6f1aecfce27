/*
 * Measures a bitmap along single rows and columns. Line gives both directions the same indexing,
 * so the search and the run count are written once, and the public functions mostly just choose a
 * direction. Colours must match exactly: a blended shade counts as a different colour.
 */
#include "app/game/CourseChecks.hpp"

#include <algorithm>
#include <utility>

namespace pm {
namespace {

constexpr int CLEARANCE_RISE_PIXELS = 20;

/// A row or a column of a bitmap.
struct Line {
    // Held by reference, so a Line must not outlive its bitmap.
    const Bitmap& bitmap;
    int index;
    bool isRow;

    [[nodiscard]] int length() const { return isRow ? bitmap.width() : bitmap.height(); }
    [[nodiscard]] Argb operator[](int i) const { return isRow ? bitmap.pixel(i, index) : bitmap.pixel(index, i); }
};

Line rowOf(const Bitmap& bitmap, int y) {
    return {bitmap, y, true};
}

Line columnOf(const Bitmap& bitmap, int x) {
    return {bitmap, x, false};
}

int find(const Line& line, Argb colour) {
    for (int i = 0; i < line.length(); ++i) {
        if (line[i] == colour) {
            return i;
        }
    }
    return -1;
}

std::vector<int> closedRuns(const Line& line, Argb colour) {
    std::vector<int> lengths;
    int length = 0;
    for (int i = 0; i < line.length(); ++i) {
        if (line[i] == colour) {
            ++length;
        } else if (length > 0) {
            // Only a change of colour stores a run. For green, the line green, green, white, green
            // gives just 2, as the last run is still open at the edge.
            lengths.push_back(std::exchange(length, 0));
        }
    }
    return lengths;
}

} // namespace

int checkHLine(const Bitmap& noise, int y, Argb findColour) {
    return find(rowOf(noise, y), findColour);
}

int checkVLine(const Bitmap& noise, int x, Argb findColour) {
    return find(columnOf(noise, x), findColour);
}

bool checkClearance(const Bitmap& noise, int x, int width, Argb badColour) {
    // With the topmost pixel at row 400, rows 0 to 379 are searched. A missing colour gives -1 -
    // 20 = -21, so the loop is skipped and the answer is false.
    const int skyRows = checkVLine(noise, x, badColour) - CLEARANCE_RISE_PIXELS;
    // For x = 200 and width 60 the strip covers columns 170 to 229.
    const int left = x - width / 2;
    for (int y = 0; y < skyRows; ++y) {
        for (int column = left; column < left + width; ++column) {
            if (noise.pixel(column, y) == badColour) {
                return false;
            }
        }
    }
    return skyRows > 0;
}

std::vector<int> checkHLineLengths(const Bitmap& noise, int y, Argb findColour) {
    return closedRuns(rowOf(noise, y), findColour);
}

std::vector<int> checkVLineLengths(const Bitmap& noise, int x, Argb findColour) {
    return closedRuns(columnOf(noise, x), findColour);
}

// An empty list gives false, so a line without closed runs counts as having no narrow gap.
bool areAnyLessThan(std::span<const int> numbers, int value) {
    return std::ranges::any_of(numbers, [value](int number) { return number < value; });
}

} // namespace pm
