#include "ui/puzzle/PlaqueLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace ravel::board {

namespace {

// The bubble may lie over the board's frame and the window's edge beside it, never above the
// board: the counters are there.
constexpr int kMinX = -18;
constexpr int kMaxRight = 378;
constexpr int kMinY = 2;
constexpr int kMaxBottom = 336;
constexpr int kStep = 2;
// Room left around a block for its focus ring.
constexpr int kRing = 3;
// An arrow shorter than this reads as a smudge; longer ones wander.
constexpr int kShortestArrow = 14;
constexpr int kBestArrow = 26;

Rect grown(const Rect& r, int by)
{
    return {r.left - by, r.top - by, r.width + 2 * by, r.height + 2 * by};
}

int overlap(const Rect& a, const Rect& b)
{
    const int w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const int h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

bool contains(const Rect& r, double x, double y)
{
    return x > r.left && x < r.right() && y > r.top && y < r.bottom();
}

// The shortest straight way from the bubble's edge to the Explorer's: straight down, up or across
// where their sides face each other, else corner to corner.
void arrowBetween(const Rect& from, const Rect& to, Point& a, Point& b)
{
    const int x0 = std::max(from.left, to.left), x1 = std::min(from.right(), to.right());
    const int y0 = std::max(from.top, to.top), y1 = std::min(from.bottom(), to.bottom());
    auto nearest = [](int v, int lo, int hi) { return std::clamp(v, lo, hi); };
    if (x1 - x0 >= 12) {
        const int x = (x0 + x1) / 2;
        a = {x, from.bottom() <= to.top ? from.bottom() : from.top};
        b = {x, from.bottom() <= to.top ? to.top : to.bottom()};
    } else if (y1 - y0 >= 12) {
        const int y = (y0 + y1) / 2;
        a = {from.right() <= to.left ? from.right() : from.left, y};
        b = {from.right() <= to.left ? to.left : to.right(), y};
    } else {
        // Between the nearest corners, pulled a little inside each so the arrow meets solid edges.
        const int cx = from.left + from.width / 2, cy = from.top + from.height / 2;
        const int tx = to.left + to.width / 2, ty = to.top + to.height / 2;
        a = {nearest(tx, from.left + 8, from.right() - 8), nearest(ty, from.top + 6, from.bottom() - 6)};
        b = {nearest(cx, to.left + 8, to.right() - 8), nearest(cy, to.top + 6, to.bottom() - 6)};
    }
}

} // namespace

Rect plaqueSize(PlaqueShape shape)
{
    switch (shape) {
    case PlaqueShape::Tall:
        return kPlaqueTall;
    case PlaqueShape::Small:
        return kPlaqueSmall;
    case PlaqueShape::Wide:
        break;
    }
    return kPlaqueWide;
}

PlaqueLayout placePlaque(const std::vector<Rect>& blocks, const Rect& explorer, int exitCell)
{
    // What the bubble must leave in sight: blocks with their rings, the Explorer, and its way out
    // to the exit marker.
    std::vector<Rect> keep;
    for (const Rect& b : blocks)
        keep.push_back(grown(b, kRing));
    keep.push_back(grown(explorer, kRing));
    const Rect exitSquare{kGridOriginX + kCellPitch * (exitCell % kGridSize),
                          kGridOriginY + kCellPitch * (exitCell / kGridSize), kCellPitch, kCellPitch};
    const int wl = std::min(explorer.left, exitSquare.left), wt = std::min(explorer.top, exitSquare.top);
    const int wr = std::max(explorer.right(), exitSquare.right()), wb = std::max(explorer.bottom(), exitSquare.bottom());
    keep.push_back({wl, wt, wr - wl, wb - wt});
    const Point marker = exitMarkerPos(exitCell);
    keep.push_back({marker.x, marker.y, 50, 50});

    PlaqueLayout best;
    double bestCost = std::numeric_limits<double>::max();
    for (const PlaqueShape kind : {PlaqueShape::Wide, PlaqueShape::Tall, PlaqueShape::Small}) {
        const Rect shape = plaqueSize(kind);
        // The wide bubble reads best; the others only where it finds no room.
        const double shapeCost = kind == PlaqueShape::Wide ? 0.0 : kind == PlaqueShape::Tall ? 15.0 : 20.0;
        for (int y = kMinY; y + shape.height <= kMaxBottom; y += kStep)
            for (int x = kMinX; x + shape.width <= kMaxRight; x += kStep) {
                const Rect r{x, y, shape.width, shape.height};
                long covered = 0;
                for (const Rect& k : keep)
                    covered += overlap(r, k);
                Point a, b;
                arrowBetween(r, explorer, a, b);
                const double length = std::hypot(b.x - a.x, b.y - a.y);
                // An arrow that crosses a block hides it as a bubble would.
                int crossings = 0;
                for (const Rect& k : blocks)
                    for (int i = 1; i < 8; ++i) {
                        const double t = i / 8.0;
                        if (contains(k, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t)) {
                            ++crossings;
                            break;
                        }
                    }
                const bool straight = a.x == b.x || a.y == b.y;
                const double cost = covered * 1000.0 + crossings * 400.0 +
                                    (length < kShortestArrow ? 300.0 : 0.0) + std::abs(length - kBestArrow) +
                                    (straight ? 0.0 : 25.0) + shapeCost;
                if (cost < bestCost) {
                    bestCost = cost;
                    best = {r, kind, a, b, covered == 0 && crossings == 0};
                }
            }
    }
    return best;
}

} // namespace ravel::board
