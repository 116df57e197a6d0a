// "Make it harder": the deep search from the editor's board, off the caller's thread, found
// boards proven by the solver, and a cancel that ends it at once.
#include "rules/puzzle/HarderSearch.h"

#include "rules/puzzle/Solver.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace ravel;

TEST(HarderSearch, FindsADeeperBoardOfTheSameKindWithItsTrueMinimum)
{
    PuzzleRecord board = parseRecord("4,2,17,20-12,13-2").value();
    HarderSearch search;
    std::atomic<int> reports{0};
    std::atomic<bool> finished{false};
    ASSERT_TRUE(search.start(board, 1.5, {[&](double f) {
                                              EXPECT_GE(f, 0.0);
                                              EXPECT_LE(f, 1.0);
                                              ++reports;
                                          },
                                          [&] { finished = true; }}));
    EXPECT_TRUE(search.running());
    EXPECT_FALSE(search.start(board, 1, {})); // one at a time
    search.wait();
    EXPECT_TRUE(finished);
    const auto out = search.take();
    ASSERT_TRUE(out);
    EXPECT_FALSE(out->cancelled);
    ASSERT_TRUE(out->deepest);
    const PuzzleRecord& found = *out->deepest;
    EXPECT_EQ(found.boardNumber, 4);
    EXPECT_GT(found.minimumMoves, 2);
    const SolveResult proof = solve(found);
    ASSERT_TRUE(proof.solved());
    EXPECT_EQ(proof.minimumMoves, found.minimumMoves);
    EXPECT_EQ(found.exitCell, expectedExitCell(found));
    // The Explorer lies as on the board it came from.
    EXPECT_EQ(found.blocks.front().kind, 20);
    EXPECT_FALSE(search.take()); // given once
}

TEST(HarderSearch, ACancelEndsItAtOnceAndADestroyedSearchWaitsForItsThread)
{
    const PuzzleRecord board = parseRecord("1,1,17,20-15").value();
    HarderSearch search;
    ASSERT_TRUE(search.start(board, 60, {}));
    search.cancel();
    search.wait(); // long before the minute asked for
    const auto out = search.take();
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->cancelled);
    {
        HarderSearch dropped;
        ASSERT_TRUE(dropped.start(board, 60, {}));
    } // no thread left running: the test program would abort
}
