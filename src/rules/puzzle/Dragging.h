#pragma once
// Collision, drag steps and snapping of blocks on the board. Blocks are rectangles in board
// pixels; the two vectors hold the horizontal and the vertical blocks in creation order.
#include "rules/puzzle/BoardModel.h"

#include <vector>

namespace ravel {

// Free interval of a held block: [minPos, maxEnd] for its Left (Top) and right (bottom) edge.
struct DragBounds {
    int minPos = 0;
    int maxEnd = 0;
};

DragBounds horizontalStartBounds();
DragBounds verticalStartBounds();

// Narrows the bounds of horizontal block `index` by the blocks reaching into its row, judged at its
// Top; only the nearest obstacle on each side survives.
void checkcollide(const std::vector<Rect>& horizontal, const std::vector<Rect>& vertical, size_t index,
                  DragBounds& bounds);
// The same for vertical block `index`, judged at its Left; vertical blocks only count in the same column.
void checkcollideV(const std::vector<Rect>& horizontal, const std::vector<Rect>& vertical, size_t index,
                   DragBounds& bounds);

// New Left (Top) after the pointer travelled `travel` pixels, clamped to the free interval.
int dragStep(int pos, double travel, int length, const DragBounds& bounds);

// Snapped Left (Top) for a position on the given axis: a block snaps into the next cell after 21
// pixels of travel forward, but goes back a cell only after 30.
int snapPosition(int pos, int gridOrigin);

// The target stands at its exit: horizontal with its first cell in column 4, vertical in row 0.
bool isWinningPosition(const Rect& target, bool vertical);

} // namespace ravel
