#include "rules/puzzle/PuzzleSession.h"
#include "testing/SessionOf.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ravel;
using ravel::testing::sessionOf;

namespace {

constexpr Axis H = Axis::Horizontal;
constexpr Axis V = Axis::Vertical;

// A hold from press to release at `to` (column or row).
PuzzleSession::Release moveTo(PuzzleSession& s, Axis axis, int index, int to)
{
    s.press(axis, index);
    return s.release(axis, index, to);
}

int pos(const PuzzleSession& s, Axis axis, int index) { return s.block(axis, index).position(); }

} // namespace

// The board used below, "1,5,17,20-12,12-3,2-20": the target (kind 20) in row 2 at columns 0-1,
// a two-cell vertical block (kind 12) in column 3, rows 0-1, and a two-cell horizontal block
// (kind 2) in row 3, columns 2-3.
TEST(PuzzleSession, SpansFromTheBlocksInTheWay)
{
    struct Case {
        const char* name;
        std::string record;
        Axis axis;
        int index;
        int first, last;
        std::optional<BlockRef> before, after;
    };
    const std::vector<Case> cases = {
        {"a free row: the whole grid", "1,5,17,20-12,12-3,2-20", H, 1, 0, 4, {}, {}},
        {"the vertical block stops above the horizontal one", "1,5,17,20-12,12-3,2-20", V, 1, 0, 1, {},
         BlockRef{H, 2}},
        {"the horizontal block is free both ways", "1,5,17,20-12,12-3,2-20", H, 2, 0, 4, {}, {}},
        {"a one-cell block may reach the last column", "1,5,17,20-12,1-0", H, 2, 0, 5, {}, {}},
        // Row 2: a one-cell block in column 0, the held block in column 2, a vertical block in
        // column 5 reaching into the row; the vertical block in row 0 is not in the way.
        {"the nearest block on each side", "1,5,17,1-12,20-14,12-11,11-5", H, 2, 1, 3, BlockRef{H, 1}, BlockRef{V, 1}},
        // Vertical blocks stop each other in their own column only.
        {"verticals in one column", "1,5,17,20-28,12-13,11-1,11-31,11-32", V, 1, 1, 3, BlockRef{V, 2},
         BlockRef{V, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PuzzleSession s = sessionOf(c.record);
        const FreeSpan span = s.span(c.axis, c.index);
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.last, c.last);
        EXPECT_EQ(span.before, c.before);
        EXPECT_EQ(span.after, c.after);
    }
}

TEST(PuzzleSession, AReleaseAtANewPlaceIsOneMove)
{
    PuzzleSession s = sessionOf("1,5,17,20-12,12-3,2-20");
    const auto r = moveTo(s, H, 1, 2);
    EXPECT_TRUE(r.counted);
    EXPECT_TRUE(r.target);
    EXPECT_EQ(pos(s, H, 1), 2);
    EXPECT_EQ(s.block(H, 1).cell, 14);
    EXPECT_EQ(s.moves(), 1);
    EXPECT_TRUE(s.inProgress());
    EXPECT_FALSE(s.holding(H));

    // Out and back is no move; a release with nothing held counts nothing either.
    EXPECT_FALSE(moveTo(s, H, 1, 2).counted);
    EXPECT_FALSE(s.release(H, 1, 3).counted);
    EXPECT_EQ(s.moves(), 1);
    const auto v = moveTo(s, V, 1, 1);
    EXPECT_TRUE(v.counted);
    EXPECT_FALSE(v.target);
    EXPECT_EQ(s.block(V, 1).cell, 9);
}

TEST(PuzzleSession, WinAtTheEdgeOnly)
{
    PuzzleSession s = sessionOf("1,5,17,20-12");
    moveTo(s, H, 1, 3);
    EXPECT_FALSE(s.won(H, 1)); // one column short
    moveTo(s, H, 1, 4);
    EXPECT_TRUE(s.won(H, 1));
    EXPECT_EQ(s.moves(), 2);

    // A vertical target wins in row 0 whatever its column; a target already there wins with 0 moves.
    PuzzleSession v = sessionOf("1,0,2,21-2");
    const auto r = moveTo(v, V, 1, 0);
    EXPECT_TRUE(r.target);
    EXPECT_TRUE(v.won(V, 1));
    EXPECT_EQ(v.moves(), 0);
    EXPECT_FALSE(sessionOf("1,0,2,21-10").won(V, 1));
}

TEST(PuzzleSession, PauseDuringAHoldCountsNoMove)
{
    PuzzleSession s = sessionOf("1,5,17,20-12");
    ASSERT_TRUE(s.startClock());
    s.press(H, 1);
    s.pause();
    EXPECT_FALSE(s.clockRunning());
    const auto r = s.release(H, 1, 1);
    EXPECT_FALSE(r.counted);
    EXPECT_EQ(s.moves(), 0);
    EXPECT_EQ(pos(s, H, 1), 1); // the block still lies where it was let go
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
    s.noteHintUsed();
    s.startPuzzle();
    EXPECT_EQ(s.elapsedSeconds(), 0);
    EXPECT_EQ(s.moves(), 0);
    EXPECT_FALSE(s.hintUsed());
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
    moveTo(s, H, 1, 1);
    EXPECT_EQ(formatRecord(s.record(3, 5, 17)), "3,5,17,20-13,12-3,2-20");
    // A block placed past the grid is on no cell and in no record.
    PuzzleSession off = sessionOf("1,5,17,20-12");
    off.addBlock(1, 40);
    EXPECT_EQ(formatRecord(off.record(1, 5, 17)), "1,5,17,20-12");
}

TEST(PuzzleSession, WholeCellMovesFollowTheDragRules)
{
    // A one-cell horizontal block may end in the grid's last column, as a drag leaves it;
    // whole-cell moves reach exactly the cells a drag can.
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
    EXPECT_EQ(pos(s, H, 1), 3);
    EXPECT_EQ(s.moves(), 1);
    EXPECT_FALSE(s.moveBlock(H, 1, 0)); // no move at all
    EXPECT_EQ(s.moves(), 1);
}

TEST(PuzzleSession, UndoAndRedoWalkTheHistory)
{
    PuzzleSession s = sessionOf("1,5,17,20-12,12-3,2-20");
    moveTo(s, H, 1, 2); // now under the vertical block
    EXPECT_FALSE(s.moveBlock(V, 1, 1));
    ASSERT_TRUE(s.moveBlock(H, 2, -2));
    ASSERT_EQ(s.moves(), 2);
    ASSERT_EQ(s.history().size(), 2u);
    EXPECT_EQ(s.history()[0], (SessionMove{H, 1, 0, 2}));

    EXPECT_TRUE(s.undo());
    EXPECT_EQ(pos(s, H, 2), 2);
    EXPECT_TRUE(s.undo());
    EXPECT_EQ(pos(s, H, 1), 0);
    EXPECT_EQ(s.moves(), 0);
    EXPECT_FALSE(s.undo());

    EXPECT_TRUE(s.redo());
    EXPECT_EQ(pos(s, H, 1), 2);
    EXPECT_EQ(s.moves(), 1);
    // Nothing is taken back while the clock is paused or a block is held.
    s.pause();
    EXPECT_FALSE(s.undo());
    s.resume();
    s.press(H, 2);
    EXPECT_FALSE(s.undo());
    s.release(H, 2, 2);
    // A new move drops what could be redone.
    moveTo(s, H, 1, 1);
    EXPECT_FALSE(s.canRedo());
    EXPECT_EQ(s.moves(), 2);
    EXPECT_EQ(s.history().size(), 2u);
}

TEST(PuzzleSession, ADragPutDownWhilePausedDropsTheHistory)
{
    // The uncounted move leaves the board off the recorded path: nothing may be undone across it.
    PuzzleSession s = sessionOf("1,5,17,20-12,12-3,2-20");
    ASSERT_TRUE(s.moveBlock(H, 2, -2));
    s.press(H, 1);
    s.pause();
    EXPECT_FALSE(s.release(H, 1, 1).counted);
    EXPECT_FALSE(s.canUndo());
    EXPECT_FALSE(s.canRedo());
    EXPECT_EQ(s.moves(), 1);

    // A pause with the block put back where it was keeps the history.
    PuzzleSession t = sessionOf("1,5,17,20-12,12-3,2-20");
    ASSERT_TRUE(t.moveBlock(H, 2, -2));
    t.press(H, 1);
    t.pause();
    t.release(H, 1, 0);
    t.resume();
    EXPECT_TRUE(t.undo());
    EXPECT_EQ(t.moves(), 0);
}

TEST(PuzzleSession, SnapshotKeepsEverythingAndRefusesWhatDoesNotFit)
{
    PuzzleSession s = sessionOf("1,5,17,20-12,12-3,2-20");
    s.startClock();
    s.tick();
    moveTo(s, H, 1, 2);
    ASSERT_TRUE(s.moveBlock(H, 2, -2));
    ASSERT_TRUE(s.undo());
    s.noteHintUsed();
    s.pause();
    const PuzzleSession::Snapshot snap = s.snapshot();

    PuzzleSession back;
    back.restore(snap);
    EXPECT_EQ(back.snapshot(), snap);
    EXPECT_EQ(back.cells(), s.cells());
    EXPECT_TRUE(back.canRedo());
    back.resume();
    EXPECT_TRUE(back.redo());
    EXPECT_EQ(back.moves(), 2);

    for (auto broken : {+[](PuzzleSession::Snapshot& x) { x.blocks[0].kind = 99; },
                        +[](PuzzleSession::Snapshot& x) { x.blocks[0].axis = Axis::Vertical; },
                        +[](PuzzleSession::Snapshot& x) { x.history[0].index = 7; },
                        +[](PuzzleSession::Snapshot& x) { x.done = 9; }}) {
        PuzzleSession::Snapshot bad = snap;
        broken(bad);
        PuzzleSession r;
        r.restore(bad);
        EXPECT_EQ(r.blockCount(), 0);
        EXPECT_FALSE(r.canUndo() || r.canRedo());
    }
}
