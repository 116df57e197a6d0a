// The how-to-play bubble beside the Explorer: clear of the blocks, the way out and the counters,
// with an arrow that ends on the Explorer.
#include "ui/puzzle/PlaqueLayout.h"

#include "rules/puzzle/BoardModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace ravel;
using namespace ravel::board;

namespace {

bool overlaps(const Rect& a, const Rect& b)
{
    return std::min(a.right(), b.right()) > std::max(a.left, b.left) &&
           std::min(a.bottom(), b.bottom()) > std::max(a.top, b.top);
}

bool onEdge(const Point& p, const Rect& r)
{
    const bool inX = p.x >= r.left && p.x <= r.right(), inY = p.y >= r.top && p.y <= r.bottom();
    return (inX && (p.y == r.top || p.y == r.bottom())) || (inY && (p.x == r.left || p.x == r.right())) ||
           (inX && inY); // a corner-to-corner arrow ends a little inside
}

struct Laid {
    std::vector<Rect> blocks;
    Rect explorer;
    int exitCell = 0;
    PlaqueLayout layout;
};

Laid lay(const std::string& record)
{
    const auto r = parseRecord(record);
    EXPECT_TRUE(r.has_value()) << record;
    Laid l;
    l.exitCell = r->exitCell;
    for (const BlockSpec& b : r->blocks) {
        const KindInfo& k = *kindInfo(b.kind);
        (k.target ? l.explorer : l.blocks.emplace_back()) = blockRect(k, b.cell);
    }
    l.layout = placePlaque(l.blocks, l.explorer, l.exitCell);
    return l;
}

} // namespace

TEST(PlaqueLayout, TheBubbleCoversNoBlockAndItsArrowEndsOnTheExplorer)
{
    // Boards of the first quest, among them the two where a bubble at a fixed offset from the
    // Explorer lay over blocks and off the board's edge, and open and crowded corners.
    const char* const boards[] = {
        "4,3,29,20-24,3-14,12-20",                       // Explorer low on the left, blocks above it
        "4,4,17,20-15,13-5,4-20,2-34",                   // Explorer right of centre, near the top
        "2,4,23,20-19,3-8,4-14,13-22",
        "6,9,17,20-13,1-3,13-4,2-7,12-9,11-17,12-20,2-24,2-27",
        "5,11,11,20-6,14-2,13-9,11-11,14-17,13-22,3-31", // Explorer in the top row
        "1,12,29,20-27,3-3,4-8,2-13,12-15,2-16,1-20,12-26,12-29", // room only for the small bubble
        "5,14,11,20-8,12-1,13-4,2-12,13-15,2-22,12-26,2-30,1-35",
        "1,1,17,20-12",                                  // nothing else on the board
    };
    for (const char* record : boards) {
        SCOPED_TRACE(record);
        const Laid l = lay(record);
        const PlaqueLayout& p = l.layout;
        EXPECT_TRUE(p.clear);
        EXPECT_EQ(p.bubble.width, plaqueSize(p.shape).width);
        EXPECT_EQ(p.bubble.height, plaqueSize(p.shape).height);
        // Never above the board, where the counters are, nor past the window's sides.
        EXPECT_GE(p.bubble.top, 0);
        EXPECT_GE(p.bubble.left, -20);
        EXPECT_LE(p.bubble.right(), 380);
        EXPECT_LE(p.bubble.bottom(), kSize.height);
        for (const Rect& b : l.blocks)
            EXPECT_FALSE(overlaps(p.bubble, b));
        EXPECT_FALSE(overlaps(p.bubble, l.explorer));
        // The Explorer's way to the exit stays in sight.
        const Rect exitSquare{kGridOriginX + kCellPitch * (l.exitCell % 6), kGridOriginY + kCellPitch * (l.exitCell / 6),
                              kCellPitch, kCellPitch};
        EXPECT_FALSE(overlaps(p.bubble, exitSquare));
        EXPECT_TRUE(onEdge(p.arrowTo, l.explorer)) << p.arrowTo.x << "," << p.arrowTo.y;
        EXPECT_TRUE(onEdge(p.arrowFrom, p.bubble)) << p.arrowFrom.x << "," << p.arrowFrom.y;
        // Long enough to read as an arrow.
        EXPECT_GE(std::hypot(p.arrowTo.x - p.arrowFrom.x, p.arrowTo.y - p.arrowFrom.y), 3);
    }
}

TEST(PlaqueLayout, AFullBoardStillKeepsTheBubbleOnTheBoardAndPointsAtTheExplorer)
{
    // No gap anywhere takes even the small bubble: it covers as little as it can, and says so.
    std::string full = "1,1,17,20-12";
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col)
            if (row != 2)
                full += ",1-" + std::to_string(row * 6 + col);
    const Laid l = lay(full);
    EXPECT_FALSE(l.layout.clear);
    EXPECT_GE(l.layout.bubble.top, 0);
    EXPECT_TRUE(onEdge(l.layout.arrowTo, l.explorer));
}
