/*
 * Works out the pixel range along its axis that a dragged block may cover, given the rectangles of
 * the other blocks. It turns drag travel into a position clamped to that range, snaps a position
 * to a grid cell, and tests whether the target has reached the exit. Bounds hold the lowest
 * allowed start (minPos) and the highest allowed end (maxEnd); the collision checks only narrow
 * them, so they must start from the start bounds.
 */
#include "rules/puzzle/Dragging.h"

#include <algorithm>
#include <cmath>

namespace ravel {

DragBounds horizontalStartBounds()
{
    // The whole board less the grid margin at each end.
    return {kGridOriginX, kBoardWidth - kGridOriginX};
}

DragBounds verticalStartBounds()
{
    return {kGridOriginY, kBoardHeight - kGridOriginY};
}

// Only rectangles whose vertical span contains h.top are in h's row. One starting at or right of h
// caps maxEnd at its left edge; one to the left raises minPos to its right edge.
static void narrowHorizontal(const Rect& h, const Rect& other, DragBounds& b)
{
    if (other.top <= h.top && h.top < other.bottom()) {
        if (other.left >= h.left) {
            if (other.left < b.maxEnd)
                b.maxEnd = other.left;
        } else if (other.right() > b.minPos) {
            b.minPos = other.right();
        }
    }
}

// h is checked against every vertical block and every other horizontal block.
void checkcollide(const std::vector<Rect>& horizontal, const std::vector<Rect>& vertical, size_t index,
                  DragBounds& bounds)
{
    const Rect& h = horizontal.at(index);
    for (const Rect& v : vertical)
        narrowHorizontal(h, v, bounds);
    for (size_t i = 0; i < horizontal.size(); ++i)
        if (i != index)
            narrowHorizontal(h, horizontal[i], bounds);
}

// A horizontal block whose span covers v.left lies across v's column; other vertical blocks count
// only when they have the same left edge.
void checkcollideV(const std::vector<Rect>& horizontal, const std::vector<Rect>& vertical, size_t index,
                   DragBounds& bounds)
{
    const Rect& v = vertical.at(index);
    for (const Rect& h : horizontal) {
        if (h.left <= v.left && v.left < h.right()) {
            if (h.top >= v.top) {
                if (h.top < bounds.maxEnd)
                    bounds.maxEnd = h.top;
            } else if (h.bottom() > bounds.minPos) {
                bounds.minPos = h.bottom();
            }
        }
    }
    for (size_t i = 0; i < vertical.size(); ++i) {
        const Rect& w = vertical[i];
        if (i == index || w.left != v.left)
            continue;
        if (w.top < v.top) {
            if (w.bottom() > bounds.minPos)
                bounds.minPos = w.bottom();
        } else if (w.top < bounds.maxEnd) {
            bounds.maxEnd = w.top;
        }
    }
}

// Rounds the dragged position, then clamps it so the block starts at minPos or later and ends at
// maxEnd or earlier. With bounds {55, 305}, length 100, pos 180 and travel 60.6, it gives min(241,
// 205) = 205.
int dragStep(int pos, double travel, int length, const DragBounds& bounds)
{
    int p = static_cast<int>(std::lround(pos + travel));
    p = std::max(p, bounds.minPos);
    p = std::min(p, bounds.maxEnd - length);
    return p;
}

int snapPosition(int pos, int gridOrigin)
{
    const int o = pos - gridOrigin;
    // The first matching row of the threshold table; the drag bounds keep offsets below 276.
    for (int k = 0; k < 6; ++k)
        if (o < 26 + 50 * k)
            return gridOrigin + 5 + 50 * k;
    // Offsets of 276 or more snap to the last cell.
    return gridOrigin + 255;
}

bool isWinningPosition(const Rect& target, bool vertical)
{
    // A vertical target wins with its top inside the first 50 pixels of the grid, a horizontal one
    // with its left edge past 200 pixels into it.
    return vertical ? target.top < kGridOriginY + 50 : target.left > kGridOriginX + 200;
}

} // namespace ravel
