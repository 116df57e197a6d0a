#pragma once
// Where the how-to-play bubble goes: clear of every block, the Explorer's way to the exit and the
// counters above the board, with its arrow drawn on its own from the bubble to the Explorer.
// Board pixels throughout. Plain C++.
#include "ui/puzzle/BoardGeometry.h"

#include <vector>

namespace ravel::board {

// The bubble pictures, in the order they are tried: the text on two lines, on three, and on two in
// a smaller hand for the tightest boards.
enum class PlaqueShape { Wide, Tall, Small };
inline constexpr Rect kPlaqueWide{0, 0, 186, 50};
inline constexpr Rect kPlaqueTall{0, 0, 124, 76};
inline constexpr Rect kPlaqueSmall{0, 0, 144, 46};
Rect plaqueSize(PlaqueShape shape);

struct PlaqueLayout {
    Rect bubble;            // where the picture lies
    PlaqueShape shape = PlaqueShape::Wide;
    Point arrowFrom;        // on the bubble's edge
    Point arrowTo;          // on the Explorer's edge
    bool clear = false;     // nothing of the board is covered; false: the least that could be
    bool operator==(const PlaqueLayout&) const = default;
};

// `blocks` are every block but the Explorer; `explorer` is the Explorer's rectangle and
// `exitCell` the cell it leaves by.
PlaqueLayout placePlaque(const std::vector<Rect>& blocks, const Rect& explorer, int exitCell);

} // namespace ravel::board
