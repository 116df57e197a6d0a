#include "rules/puzzle/PuzzleSession.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ravel;

namespace {

constexpr Axis H = Axis::Horizontal;
constexpr Axis V = Axis::Vertical;

// A session holding the blocks of a record.
PuzzleSession sessionOf(const std::string& record)
{
    PuzzleSession s;
    s.startPuzzle();
    const auto parsed = parseRecord(record);
    for (const BlockSpec& b : parsed->blocks)
        s.addBlock(b.kind, b.cell);
    return s;
}

// A drag as the window delivers it: a press at `grab` inside the block, then pointer positions
// measured inside the moving block (so each is the travel since the last step), then the release.
PuzzleSession::Release dragAlong(PuzzleSession& s, Axis axis, int index, const std::vector<float>& steps,
                                 bool buildUp = false)
{
    const float grab = 10;
    s.press(axis, index, grab, grab);
    for (float travel : steps) {
        const float p = grab + travel;
        s.drag(axis, index, 1, axis == H ? p : grab, axis == V ? p : grab, buildUp);
    }
    return s.release(axis, index);
}

int pos(const PuzzleSession& s, Axis axis, int index) { return along(s.block(axis, index).rect, axis); }

} // namespace

// The board used below, "1,5,17,20-12,12-3,2-20": the target (kind 20) in row 2 at columns 0-1
// (Left 35, Top 125), a two-cell vertical block (kind 12) in column 3, rows 0-1 (Left 185, Top 25),
// and a two-cell horizontal block (kind 2) in row 3, columns 2-3 (Left 135, Top 175).
TEST(PuzzleSession, DragTable)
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
    const std::string record = "1,5,17,20-12,12-3,2-20";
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
        PuzzleSession s = sessionOf(record);
        const auto r = dragAlong(s, c.axis, c.index, c.steps);
        EXPECT_EQ(pos(s, c.axis, c.index), c.endPos);
        EXPECT_EQ(s.moves(), c.moves);
        EXPECT_EQ(r.counted, c.moves == 1);
        EXPECT_EQ(r.target, c.target);
        EXPECT_TRUE(s.inProgress());
        EXPECT_FALSE(s.holding(c.axis));
    }
}

TEST(PuzzleSession, BoundsFromTheBlocksInTheWay)
{
    PuzzleSession s = sessionOf("1,5,17,20-12,12-3,2-20");
    // The target's row (2) is free: the whole grid.
    s.press(H, 1, 0, 0);
    EXPECT_EQ(s.bounds(H).minPos, 30);
    EXPECT_EQ(s.bounds(H).maxEnd, 330);
    s.release(H, 1);
    // The vertical block in column 3 meets the horizontal block in row 3 (Top 175).
    s.press(V, 1, 0, 0);
    EXPECT_EQ(s.bounds(V).minPos, 20);
    EXPECT_EQ(s.bounds(V).maxEnd, 175);
    s.release(V, 1);
    // Dragged to its limit the vertical block's Top is 175 - 42 - 50 = 83, as the rules say.
    dragAlong(s, V, 1, {200});
    EXPECT_EQ(pos(s, V, 1), 75);
}

TEST(PuzzleSession, WinAtTheEdgeOnly)
{
    PuzzleSession s = sessionOf("1,5,17,20-12");
    dragAlong(s, H, 1, {150});
    EXPECT_EQ(pos(s, H, 1), 185);
    EXPECT_FALSE(s.won(H, 1)); // one column short
    dragAlong(s, H, 1, {50});
    EXPECT_TRUE(s.won(H, 1));
    EXPECT_EQ(s.moves(), 2);

    // A vertical target wins in row 0 whatever its column; a target already there wins with 0 moves.
    PuzzleSession v = sessionOf("1,0,2,21-2");
    const auto r = dragAlong(v, V, 1, {});
    EXPECT_TRUE(r.target);
    EXPECT_TRUE(v.won(V, 1));
    EXPECT_EQ(v.moves(), 0);
}

TEST(PuzzleSession, NoDragStepWithoutAHeldLeftButtonOrDuringTheBuildUp)
{
    PuzzleSession s = sessionOf("1,5,17,20-12,12-3");
    // During the build-up the press is taken but the block stays.
    const auto r = dragAlong(s, H, 1, {60}, /*buildUp=*/true);
    EXPECT_EQ(pos(s, H, 1), 35);
    EXPECT_FALSE(r.counted);

    s.press(H, 1, 10, 10);
    EXPECT_FALSE(s.drag(H, 1, 2, 70, 10, false)); // right button held
    EXPECT_FALSE(s.drag(H, 1, 3, 70, 10, false)); // left and right
    // The other axis held as well: no step on either.
    s.press(V, 1, 10, 10);
    EXPECT_FALSE(s.drag(H, 1, 1, 70, 10, false));
    EXPECT_FALSE(s.drag(V, 1, 1, 10, 70, false));
    s.release(V, 1);
    EXPECT_TRUE(s.drag(H, 1, 1, 70, 10, false));
    EXPECT_EQ(pos(s, H, 1), 95);
}

TEST(PuzzleSession, ReleaseWithoutAPressCountsNothing)
{
    // A right press during the build-up starts no drag; its release must not compare with the
    // start of an earlier drag.
    PuzzleSession s = sessionOf("1,5,17,20-12");
    dragAlong(s, H, 1, {50});
    ASSERT_EQ(s.moves(), 1);
    const auto r = s.release(H, 1);
    EXPECT_FALSE(r.counted);
    EXPECT_EQ(s.moves(), 1);
}

TEST(PuzzleSession, PauseDuringADragCountsNoMove)
{
    PuzzleSession s = sessionOf("1,5,17,20-12");
    ASSERT_TRUE(s.startClock());
    s.press(H, 1, 10, 10);
    s.drag(H, 1, 1, 70, 10, false);
    s.pause();
    EXPECT_FALSE(s.clockRunning());
    const auto r = s.release(H, 1);
    EXPECT_FALSE(r.counted);
    EXPECT_EQ(s.moves(), 0);
    EXPECT_EQ(pos(s, H, 1), 85); // the block still snaps where it was let go
    s.resume();
    EXPECT_TRUE(s.clockRunning());
    EXPECT_FALSE(s.paused());
}

TEST(PuzzleSession, ClockStartsOnceAndHoldsAtItsLimit)
{
    PuzzleSession s;
    EXPECT_TRUE(s.startClock());
    s.tick();
    s.tick();
    EXPECT_FALSE(s.startClock()); // running: no restart from 0
    EXPECT_EQ(s.elapsedSeconds(), 2);
    s.setElapsedSeconds(PuzzleSession::kClockLimit - 1);
    s.tick();
    s.tick();
    EXPECT_EQ(s.elapsedSeconds(), PuzzleSession::kClockLimit);
    s.startPuzzle();
    EXPECT_EQ(s.elapsedSeconds(), 0);
    EXPECT_EQ(s.moves(), 0);
}

TEST(PuzzleSession, CellsAndRecordOfTheBoardAsItStands)
{
    const std::string record = "3,5,17,20-12,12-3,2-20";
    PuzzleSession s = sessionOf(record);
    EXPECT_EQ(formatRecord(s.record(3, 5, 17)), record);
    const auto cells = s.cells();
    EXPECT_EQ(cells[12], 1);
    EXPECT_EQ(cells[13], 1);
    EXPECT_EQ(cells[20], 2);
    EXPECT_EQ(cells[21], 2);
    EXPECT_EQ(cells[3], 3);
    EXPECT_EQ(cells[9], 3);
    EXPECT_EQ(cells[0], 0);
    dragAlong(s, H, 1, {50});
    EXPECT_EQ(formatRecord(s.record(3, 5, 17)), "3,5,17,20-13,12-3,2-20");
}

TEST(PuzzleSession, WholeCellMovesFollowTheDragRules)
{
    // A one-cell horizontal block may end a cell's width past the grid's last column, as a drag
    // leaves it; whole-cell moves reach exactly the cells a drag can.
    PuzzleSession s = sessionOf("1,5,17,20-12,12-3,2-20");
    EXPECT_EQ(s.reach(H, 1).back, 0);
    EXPECT_EQ(s.reach(H, 1).forward, 4);
    EXPECT_EQ(s.reach(V, 1).forward, 1); // stops above the horizontal block
    EXPECT_EQ(s.reach(H, 2).back, -2);
    EXPECT_EQ(s.reach(H, 2).forward, 2);
    EXPECT_FALSE(s.slide(V, 1, 2));
    EXPECT_EQ(sessionOf("1,5,17,20-12,1-0").reach(H, 2).forward, 5);
    EXPECT_EQ(s.moves(), 0);

    EXPECT_TRUE(s.moveBlock(H, 1, 3));
    EXPECT_EQ(pos(s, H, 1), 185);
    EXPECT_EQ(s.moves(), 1);
    EXPECT_FALSE(s.moveBlock(H, 1, 0)); // no move at all
    EXPECT_EQ(s.moves(), 1);
}

TEST(PuzzleSession, UndoAndRedoWalkTheHistory)
{
    PuzzleSession s = sessionOf("1,5,17,20-12,12-3,2-20");
    dragAlong(s, H, 1, {100}); // drag: 35 -> 135, now under the vertical block
    EXPECT_FALSE(s.moveBlock(V, 1, 1));
    ASSERT_TRUE(s.moveBlock(H, 2, -2));
    ASSERT_EQ(s.moves(), 2);
    ASSERT_EQ(s.history().size(), 2u);
    EXPECT_EQ(s.history()[0], (SessionMove{H, 1, 35, 135}));

    EXPECT_TRUE(s.undo());
    EXPECT_EQ(pos(s, H, 2), 135);
    EXPECT_TRUE(s.undo());
    EXPECT_EQ(pos(s, H, 1), 35);
    EXPECT_EQ(s.moves(), 0);
    EXPECT_FALSE(s.undo());

    EXPECT_TRUE(s.redo());
    EXPECT_EQ(pos(s, H, 1), 135);
    EXPECT_EQ(s.moves(), 1);
    // A new move drops what could be redone.
    dragAlong(s, H, 1, {-50});
    EXPECT_FALSE(s.canRedo());
    EXPECT_EQ(s.moves(), 2);
    EXPECT_EQ(s.history().size(), 2u);
}

TEST(PuzzleSession, ADragPutDownWhilePausedDropsTheHistory)
{
    // The uncounted move leaves the board off the recorded path: nothing may be undone across it.
    PuzzleSession s = sessionOf("1,5,17,20-12,12-3,2-20");
    ASSERT_TRUE(s.moveBlock(H, 2, -2));
    s.press(H, 1, 10, 10);
    s.drag(H, 1, 1, 60, 10, false);
    s.pause();
    EXPECT_FALSE(s.release(H, 1).counted);
    EXPECT_FALSE(s.canUndo());
    EXPECT_FALSE(s.canRedo());
    EXPECT_EQ(s.moves(), 1);

    // A pause with the block put back where it was keeps the history.
    PuzzleSession t = sessionOf("1,5,17,20-12,12-3,2-20");
    ASSERT_TRUE(t.moveBlock(H, 2, -2));
    t.press(H, 1, 10, 10);
    t.pause();
    t.release(H, 1);
    t.resume();
    EXPECT_TRUE(t.undo());
    EXPECT_EQ(t.moves(), 0);
}
