// The hint against the solver's distances, and hints alone solving the shipped quest 1.
#include "rules/puzzle/Hint.h"

#include "rules/common/TextFile.h"
#include "testing/SessionOf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace ravel;
using ravel::testing::sessionOf;

namespace {

int distance(const PuzzleSession& s) { return solve(s.record(1, 0, 0)).minimumMoves; }

std::vector<std::string> quest1()
{
    const auto path = std::filesystem::path(RAVEL_TEST_DATA) / ".." / ".." / "content" / "quests" / "q1" / "puzzles.txt";
    return puzzleListFileRecords(readFileBytes(path.string(), 1 << 20).value_or(""));
}

} // namespace

TEST(Hint, EveryHintFromAShortestPathLiesOnAShortestPath)
{
    const auto puzzles = quest1();
    ASSERT_GE(puzzles.size(), 10u);
    for (const std::string& text : puzzles) {
        SCOPED_TRACE(text);
        const PuzzleRecord record = *parseRecord(text);
        const SolveResult path = solve(record);
        ASSERT_TRUE(path.solved());
        PuzzleRecord along = record;
        for (const SolverMove& step : path.moves) {
            PuzzleSession s = sessionOf(along);
            const int before = distance(s);
            const Hint h = hintFor(s);
            ASSERT_EQ(h.status, Hint::Status::Move);
            EXPECT_EQ(h.movesToGo, before);
            ASSERT_TRUE(s.moveBlock(h.axis, h.index, h.cells));
            EXPECT_EQ(s.block(h.axis, h.index).cell, h.toCell);
            EXPECT_EQ(distance(s), before - 1);
            along = applyMoves(along, {step});
        }
    }
}

TEST(Hint, FollowingHintsAloneSolvesEveryPuzzleOfQuest1)
{
    for (const std::string& text : quest1()) {
        SCOPED_TRACE(text);
        PuzzleSession s = sessionOf(text);
        const int minimum = parseRecord(text)->minimumMoves;
        bool won = false;
        for (int i = 0; i < minimum && !won; ++i) {
            const Hint h = hintFor(s);
            ASSERT_EQ(h.status, Hint::Status::Move);
            ASSERT_TRUE(s.moveBlock(h.axis, h.index, h.cells));
            won = s.block(h.axis, h.index).target && s.won(h.axis, h.index);
        }
        EXPECT_TRUE(won);
        EXPECT_EQ(s.moves(), minimum);
    }
}

TEST(Hint, BoardsWithoutAMove)
{
    struct Case {
        const char* record;
        Hint::Status status;
    };
    const Case cases[] = {
        // Two three-cell vertical blocks fill the column beyond the target.
        {"20-12,13-2,13-20", Hint::Status::NoSolution},
        {"20-16", Hint::Status::Solved},
        {"2-12", Hint::Status::Unknown}, // no target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        PuzzleSession s;
        std::string_view rest = c.record;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const auto spec = parseBlockSpec(rest.substr(0, comma));
            s.addBlock(spec->kind, spec->cell);
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        }
        const Hint h = hintFor(s);
        EXPECT_EQ(h.status, c.status);
    }
}
