// The board in pixels: where blocks and the exit marker lie, and a mouse drag from the press to
// the snapped cell, over the session's spans.
#include "rules/packs/QuestPackLayout.h"
#include "ui/puzzle/BoardGeometry.h"
#include "testing/SessionOf.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ravel;
using namespace ravel::board;
using ravel::testing::sessionOf;

namespace {

constexpr Axis H = Axis::Horizontal;
constexpr Axis V = Axis::Vertical;

// A drag as the board view runs it: a press at `grab` inside the block, pointer positions measured
// inside the moving block (so each is the travel since the last step), then the snapped release.
struct Dragged {
    int endPos;      // the snapped Left (Top)
    bool counted;
    bool target;
};
Dragged dragAlong(PuzzleSession& s, Axis axis, int index, const std::vector<float>& steps)
{
    const float grab = 10;
    BlockDrag drag;
    s.press(axis, index);
    drag.press(s, axis, index, grab, grab);
    for (float travel : steps)
        drag.step(axis, axis == H ? grab + travel : grab, axis == V ? grab + travel : grab);
    const auto r = s.release(axis, index, snappedCell(drag.position(), axis));
    return {along(blockRect(s.block(axis, index)), axis), r.counted, r.target};
}

} // namespace

TEST(BoardGeometry, BlocksAndTheExitMarker)
{
    EXPECT_EQ(blockRect(*kindInfo(2), 0), (Rect{35, 25, 92, 42}));
    EXPECT_EQ(blockRect(*kindInfo(1), 35), (Rect{285, 275, 48, 42}));
    // A one-cell block in the last column pokes 3 pixels past the grid's end.
    EXPECT_EQ(blockRect(*kindInfo(1), 5).right(), 333);
    EXPECT_EQ(blockRect(*kindInfo(13), 3), (Rect{185, 25, 42, 142}));
    // Cells past the grid by the same rule.
    EXPECT_EQ(blockRect(*kindInfo(2), 40), (Rect{235, 325, 92, 42}));

    const struct { int kind; int w; int h; } sizes[] = {
        {20, 92, 42}, {21, 42, 92}, {1, 48, 42}, {2, 92, 42}, {3, 142, 42},
        {4, 192, 42}, {11, 42, 48}, {12, 42, 92}, {13, 42, 142}, {14, 42, 192}};
    for (auto c : sizes)
        EXPECT_EQ(packs::blockPictureSize(*kindInfo(c.kind)), (packs::Size{c.w, c.h})) << c.kind;

    EXPECT_EQ(exitMarkerPos(5), (Point{280, 0}));
    EXPECT_EQ(exitMarkerPos(11), (Point{300, 70}));
    // Below 10 counts as a top exit even in row 1.
    EXPECT_EQ(exitMarkerPos(9), (Point{180, 50}));
    EXPECT_EQ(exitMarkerPos(17), (Point{300, 120}));
}

TEST(BoardGeometry, SnapThresholdsAre21ForwardAnd30Back)
{
    EXPECT_EQ(snapPosition(85 + 20, 30), 85);
    EXPECT_EQ(snapPosition(85 + 21, 30), 135);
    EXPECT_EQ(snapPosition(85 - 29, 30), 85);
    EXPECT_EQ(snapPosition(85 - 30, 30), 35);
    EXPECT_EQ(snapPosition(25 + 21, 20), 75); // vertical axis
    EXPECT_EQ(snapPosition(238, 30), 235);
    EXPECT_EQ(snapPosition(30, 30), 35);
    EXPECT_EQ(snapPosition(282, 30), 285);
    EXPECT_EQ(snappedCell(282, H), 5);
    EXPECT_EQ(snappedCell(83, V), 1);
}

// The board "1,5,17,20-12,12-3,2-20": the target (kind 20) in row 2 at columns 0-1 (Left 35,
// Top 125), a two-cell vertical block (kind 12) in column 3, rows 0-1 (Left 185, Top 25), and a
// two-cell horizontal block (kind 2) in row 3, columns 2-3 (Left 135, Top 175).
TEST(BoardGeometry, DragTable)
{
    struct Case {
        const char* name;
        Axis axis;
        int index;
        std::vector<float> steps;
        int endPos;
        int moves;
        bool target;
    };
    const std::vector<Case> cases = {
        {"21 px right snaps into the next cell", H, 1, {21}, 85, 1, true},
        {"20 px right falls back", H, 1, {20}, 35, 0, true},
        {"a long drag is one move", H, 1, {30, 30, 30, 30}, 135, 1, true},
        {"clamped at the grid's end", H, 1, {400}, 235, 1, true},
        {"out and back is no move", H, 1, {60, -60}, 35, 0, true},
        {"vertical block stops on the horizontal block", V, 1, {100}, 75, 1, false},
        {"up against the grid's top", V, 1, {-50}, 25, 0, false},
        {"the other horizontal block slides to the grid's start", H, 2, {-200}, 35, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleSession s = sessionOf("1,5,17,20-12,12-3,2-20");
        const Dragged d = dragAlong(s, c.axis, c.index, c.steps);
        EXPECT_EQ(d.endPos, c.endPos);
        EXPECT_EQ(s.moves(), c.moves);
        EXPECT_EQ(d.counted, c.moves == 1);
        EXPECT_EQ(d.target, c.target);
        EXPECT_TRUE(s.inProgress());
        EXPECT_FALSE(s.holding(c.axis));
    }
}

TEST(BoardGeometry, BoundsFromTheBlocksInTheWay)
{
    PuzzleSession s = sessionOf("1,5,17,20-12,12-3,2-20");
    // The target's row (2) is free: the whole grid.
    DragBounds b = dragBounds(s, H, 1);
    EXPECT_EQ(b.minPos, 30);
    EXPECT_EQ(b.maxEnd, 330);
    // The vertical block in column 3 meets the horizontal block in row 3 (Top 175).
    b = dragBounds(s, V, 1);
    EXPECT_EQ(b.minPos, 20);
    EXPECT_EQ(b.maxEnd, 175);
    // Dragged to its limit the vertical block's Top is 175 - 92 = 83; it snaps to 75, rows 1 and 2.
    BlockDrag drag;
    drag.press(s, V, 1, 10, 10);
    EXPECT_EQ(drag.step(V, 10, 210), 83);
    EXPECT_EQ(snapPosition(drag.position(), kGridOriginY), 75);
    // A free row from edge to edge: a two-cell block reaches Left 238, a one-cell block 282.
    EXPECT_EQ(dragStep(35, -100, 92, b = dragBounds(s, H, 1)), 30);
    EXPECT_EQ(dragStep(35, 500, 92, b), 238);
    EXPECT_EQ(dragStep(35, 500, 48, b), 282);

    // Row 2: a one-cell block in column 0, the held block in column 2, a vertical block in column 5
    // reaching into the row; the vertical block in row 0 is not in the way.
    PuzzleSession row = sessionOf("1,5,17,1-12,20-14,12-11,11-5");
    b = dragBounds(row, H, 2);
    EXPECT_EQ(b.minPos, 83);
    EXPECT_EQ(b.maxEnd, 285);
    // Vertical blocks stop each other in their own column only.
    PuzzleSession column = sessionOf("1,5,17,20-28,12-13,11-1,11-31,11-32");
    b = dragBounds(column, V, 1);
    EXPECT_EQ(b.minPos, 73);
    EXPECT_EQ(b.maxEnd, 275);
}
