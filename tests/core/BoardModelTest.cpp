#include "rules/puzzle/BoardModel.h"
#include "rules/puzzle/Dragging.h"

#include <gtest/gtest.h>

using namespace ravel;

TEST(BoardModel, PlacementOfFirstAndLastCell)
{
    const KindInfo& one = *kindInfo(1);
    EXPECT_EQ(blockRect(*kindInfo(2), 0), (Rect{35, 25, 92, 42}));
    EXPECT_EQ(blockRect(one, 35), (Rect{285, 275, 48, 42}));
    // A one-cell block in the last column pokes 3 pixels past the grid's end.
    EXPECT_EQ(blockRect(one, 5).right(), 333);
    EXPECT_EQ(blockRect(*kindInfo(13), 3), (Rect{185, 25, 42, 142}));
}

TEST(BoardModel, KindTableSizes)
{
    const struct { int kind; int w; int h; bool target; } cases[] = {
        {20, 92, 42, true}, {21, 42, 92, true}, {1, 48, 42, false}, {2, 92, 42, false}, {3, 142, 42, false},
        {4, 192, 42, false}, {11, 42, 48, false}, {12, 42, 92, false}, {13, 42, 142, false}, {14, 42, 192, false}};
    for (auto c : cases) {
        const KindInfo* k = kindInfo(c.kind);
        ASSERT_NE(k, nullptr) << c.kind;
        EXPECT_EQ(k->width, c.w) << c.kind;
        EXPECT_EQ(k->height, c.h) << c.kind;
        EXPECT_EQ(k->target, c.target) << c.kind;
    }
    EXPECT_EQ(kindInfo(0), nullptr);
    EXPECT_EQ(kindInfo(22), nullptr);
}

TEST(BoardModel, ExitMarkerStandsAboveOrRightOfTheGrid)
{
    EXPECT_EQ(exitMarkerPos(5), (Point{280, 0}));
    EXPECT_EQ(exitMarkerPos(11), (Point{300, 70}));
    // Below 10 counts as a top exit even in row 1.
    EXPECT_EQ(exitMarkerPos(9), (Point{180, 50}));
    EXPECT_EQ(exitMarkerPos(17), (Point{300, 120}));
}

TEST(BoardModel, RecordParsing)
{
    auto r = parseRecord("1,9,17,20-12,13-3");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->boardNumber, 1);
    EXPECT_EQ(r->minimumMoves, 9);
    EXPECT_EQ(r->exitCell, 17);
    EXPECT_EQ(r->blocks, (std::vector<BlockSpec>{{20, 12}, {13, 3}}));
    EXPECT_EQ(formatRecord(*r), "1,9,17,20-12,13-3");

    for (const char* bad : {"", "1,9,17", "1,9,17,20-12,", "1,9,x,20-12", "1,9,17,2012", "1,9,17,20-12,13-",
                            "1,9,17,20-12,99-3", "1,9,17,2-12", "1,9,17,20-12,21-3", "11,9,17,20-12", "1,9,17,20-36"}) {
        std::string why;
        EXPECT_FALSE(parseRecord(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

TEST(BoardModel, BlockSpecAsTheBuildUpReadsIt)
{
    EXPECT_EQ(parseBlockSpec("13-3"), (BlockSpec{13, 3}));
    EXPECT_EQ(parseBlockSpec("99-3"), (BlockSpec{99, 3})); // unknown kinds are skipped later, not here
    EXPECT_EQ(parseBlockSpec("2-40"), (BlockSpec{2, 40})); // off the grid, same formula
    for (const char* bad : {"", "13", "-3", "13-", "a-3", "13-3x", "13-99999"})
        EXPECT_FALSE(parseBlockSpec(bad)) << bad;
}

TEST(Dragging, FreeRowSlidesFromEdgeToEdge)
{
    std::vector<Rect> h{blockRect(*kindInfo(2), 12)}, v;
    DragBounds b = horizontalStartBounds();
    checkcollide(h, v, 0, b);
    EXPECT_EQ(b.minPos, 30);
    EXPECT_EQ(b.maxEnd, 330);
    EXPECT_EQ(dragStep(35, -100, 92, b), 30);
    EXPECT_EQ(dragStep(35, 500, 92, b), 238);
    EXPECT_EQ(snapPosition(238, 30), 235);
    EXPECT_EQ(snapPosition(30, 30), 35);
    // A one-cell block stops at 282 and snaps to 285.
    EXPECT_EQ(dragStep(35, 500, 48, b), 282);
    EXPECT_EQ(snapPosition(282, 30), 285);
}

TEST(Dragging, SnapThresholdsAre21ForwardAnd30Back)
{
    EXPECT_EQ(snapPosition(85 + 20, 30), 85);
    EXPECT_EQ(snapPosition(85 + 21, 30), 135);
    EXPECT_EQ(snapPosition(85 - 29, 30), 85);
    EXPECT_EQ(snapPosition(85 - 30, 30), 35);
    EXPECT_EQ(snapPosition(25 + 21, 20), 75); // vertical axis
}

TEST(Dragging, VerticalBlockStopsAboveObstacleAndSnapsAboveIt)
{
    // Two-cell vertical in column 3 rows 0-1, a horizontal three-cell block across column 3 in row 3.
    std::vector<Rect> h{blockRect(*kindInfo(3), 20)}, v{blockRect(*kindInfo(12), 3)};
    ASSERT_EQ(h[0].top, 175);
    DragBounds b = verticalStartBounds();
    checkcollideV(h, v, 0, b);
    EXPECT_EQ(b.maxEnd, 175);
    int top = dragStep(25, 200, 92, b);
    EXPECT_EQ(top, 83);
    EXPECT_EQ(snapPosition(top, 20), 75);
}

TEST(Dragging, NearestObstacleOnEachSideWins)
{
    // Row 2: a one-cell block in column 0, the held block in column 2, a vertical in column 5
    // reaching into the row, another vertical further away is irrelevant.
    std::vector<Rect> h{blockRect(*kindInfo(1), 12), blockRect(*kindInfo(2), 14)};
    std::vector<Rect> v{blockRect(*kindInfo(12), 11), blockRect(*kindInfo(11), 5)};
    DragBounds b = horizontalStartBounds();
    checkcollide(h, v, 1, b);
    EXPECT_EQ(b.minPos, 83);
    EXPECT_EQ(b.maxEnd, 285);
    // Vertical blocks only block each other in the same column.
    std::vector<Rect> h2;
    std::vector<Rect> v2{blockRect(*kindInfo(12), 13), blockRect(*kindInfo(11), 1), blockRect(*kindInfo(11), 31), blockRect(*kindInfo(11), 32)};
    DragBounds bv = verticalStartBounds();
    checkcollideV(h2, v2, 0, bv);
    EXPECT_EQ(bv.minPos, 73);
    EXPECT_EQ(bv.maxEnd, 275);
}

TEST(Dragging, WinConditionByAxis)
{
    EXPECT_TRUE(isWinningPosition(blockRect(*kindInfo(20), 16), false));   // Left 235
    EXPECT_FALSE(isWinningPosition(blockRect(*kindInfo(20), 15), false));  // Left 185, one short
    EXPECT_TRUE(isWinningPosition(blockRect(*kindInfo(21), 4), true));     // row 0
    EXPECT_FALSE(isWinningPosition(blockRect(*kindInfo(21), 10), true));   // row 1
}
