// The tally of play each Explorer keeps beside the player file: its file read back only whole, two
// copies of the game both counting into it, the game counting time, moves, hints and best solves,
// and the statistics drawn from it and the player file.
#include "rules/game/GameModel.h"
#include "rules/game/ExplorerTally.h"
#include "rules/quests/CheckedText.h"
#include "rules/quests/TallyFile.h"

#include "rules/common/TextFile.h"
#include "rules/packs/QuestPackLayout.h"
#include "testing/FileBytes.h"
#include "testing/GameOnDisk.h"
#include "testing/QuestPackFixture.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace ravel;
using namespace ravel::testing;

namespace {

namespace fs = std::filesystem;

Tally sample()
{
    Tally t;
    t.explorer = "Anna";
    t.seconds = 3725;
    t.moves = 120;
    t.hints = 2;
    t.best[{1, 1}] = {1, 12};
    t.best[{1, 2}] = {4, 30};
    t.best[{2, 3}] = {5, 55};
    return t;
}

// Runs each save at once, in place, as the tests' game does.
void inPlace(std::function<void()> job) { job(); }

} // namespace

TEST(TallyFile, ReadsBackWhatItWritesAndNothingDamaged)
{
    const std::string good = formatTallyFile(sample());
    ASSERT_EQ(parseTallyFile(good), sample());
    EXPECT_EQ(tallyFileName("Jo"), "tally-4a6f.dat");
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 3)},
        {"a changed digit", [&] { std::string b = good; b[b.find("moves=") + 6] = '9'; return b; }()},
        {"another version", [&] { std::string b = good; b[b.find("tally 1") + 6] = '2'; return b; }()},
        {"bytes after the check line", good + "\r\n"},
        {"UTF-16", [&] { std::string b = "\xff\xfe"; for (char c : good) b += std::string{c, '\0'}; return b; }()},
        {"larger than any honest file", std::string(kTallyFileMaxBytes + 1, 'x')},
    };
    for (const auto& c : damaged)
        EXPECT_FALSE(parseTallyFile(c.bytes)) << c.what;

    // Whole files of wrong content, each with a check line that holds: none reads.
    auto file = [](const std::string& counts, const std::string& best) {
        std::string b = "Ravelnook tally 1\r\nexplorer=Anna\r\n" + counts + best;
        appendCheckLine(b);
        return b;
    };
    const std::string counts = "seconds=5\r\nmoves=1\r\nhints=0\r\n";
    ASSERT_TRUE(parseTallyFile(file(counts, "best=1-2-3-4\r\nbest=2-1-3-0\r\n")));
    const struct {
        const char* what;
        std::string counts, best;
    } wrong[] = {
        {"a negative count", "seconds=-5\r\nmoves=1\r\nhints=0\r\n", ""},
        {"a count past the cap", "seconds=1000000000000000001\r\nmoves=1\r\nhints=0\r\n", ""},
        {"a leading zero", "seconds=05\r\nmoves=1\r\nhints=0\r\n", ""},
        {"a missing count", "seconds=5\r\nhints=0\r\n", ""},
        {"counts out of order", "moves=1\r\nseconds=5\r\nhints=0\r\n", ""},
        {"puzzles out of order", counts, "best=2-1-3-4\r\nbest=1-2-3-4\r\n"},
        {"a puzzle twice", counts, "best=1-2-3-4\r\nbest=1-2-5-6\r\n"},
        {"a solve in no moves", counts, "best=1-2-0-4\r\n"},
        {"quest 0", counts, "best=0-2-3-4\r\n"},
        {"three fields", counts, "best=1-2-3\r\n"},
        {"five fields", counts, "best=1-2-3-4-5\r\n"},
        {"an unknown line", counts, "worst=1-2-3-4\r\n"},
    };
    for (const auto& c : wrong)
        EXPECT_FALSE(parseTallyFile(file(c.counts, c.best))) << c.what;
}

TEST(TallyFile, AddsCountsAndKeepsTheBestOfEachPuzzle)
{
    Tally a = sample();
    Tally b;
    b.seconds = 5;
    b.moves = kTallyCountMax;
    b.hints = 1;
    b.best[{1, 2}] = {6, 20}; // more moves, less time: each keeps its best
    b.best[{1, 1}] = {1, 15};
    b.best[{3, 1}] = {9, 90};
    addTally(a, b);
    EXPECT_EQ(a.seconds, 3730);
    EXPECT_EQ(a.moves, kTallyCountMax); // stops at the cap, never wraps
    EXPECT_EQ(a.hints, 3);
    EXPECT_EQ(a.best.at({1, 1}), (PuzzleTally{1, 12}));
    EXPECT_EQ(a.best.at({1, 2}), (PuzzleTally{4, 20}));
    EXPECT_EQ(a.best.at({3, 1}), (PuzzleTally{9, 90}));
    EXPECT_EQ(a.best.size(), 4u);
}

TEST(ExplorerTally, TwoCopiesBothCountAndAFileThatDoesNotReadIsSetAside)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    const std::string path = dir.path() + "/" + tallyFileName("Anna");
    ExplorerTally one(dir.path(), false, inPlace);
    ExplorerTally two(dir.path(), false, inPlace);
    one.addMove("Anna");
    one.addSeconds("Anna", 30);
    two.addMove("Anna");
    two.addHint("Anna");
    two.addSolve("Anna", 1, 2, 7, 40);
    // Not on disk until saved, but counted already.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(one.read("Anna").tally.moves, 1);
    one.save();
    two.save();
    one.addMove("Anna");
    one.addSolve("Anna", 1, 2, 5, 60);
    one.save();
    Tally want;
    want.explorer = "Anna";
    want.seconds = 30;
    want.moves = 3;
    want.hints = 1;
    want.best[{1, 2}] = {5, 40};
    EXPECT_EQ(parseTallyFile(readFileBytes(path, 1 << 20).value_or("")), want);
    EXPECT_EQ(two.read("Anna").tally, want);
    EXPECT_FALSE(two.read("Anna").setAside);
    // Another Explorer counts apart.
    two.addMove("Ben");
    two.save();
    EXPECT_EQ(one.read("Ben").tally.moves, 1);
    EXPECT_EQ(one.read("Anna").tally, want);

    // A damaged file is moved aside whole and the count starts again from what is added now.
    const std::string damaged = formatTallyFile(want).substr(0, 40);
    std::ofstream(path, std::ios::binary) << damaged;
    one.addMove("Anna");
    one.save();
    EXPECT_EQ(readFileBytes(path + ".damaged", 1 << 20), damaged);
    const ExplorerTally::Figures f = one.read("Anna");
    EXPECT_EQ(f.tally.moves, 1);
    EXPECT_TRUE(f.setAside);
    // Another Explorer's file copied in its place is not theirs.
    fs::copy_file(dir.path() + "/" + tallyFileName("Ben"), path, fs::copy_options::overwrite_existing);
    EXPECT_EQ(two.read("Anna").tally.moves, 0);
    EXPECT_TRUE(two.read("Anna").setAside);

    // Gone with the Explorer, what waited for them too.
    one.addMove("Ben");
    one.remove("Ben");
    one.save();
    EXPECT_FALSE(fs::exists(dir.path() + "/" + tallyFileName("Ben")));
}

TEST(ExplorerTally, WhatCouldNotBeWrittenGoesOutWithTheNextSave)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    const std::string path = dir.path() + "/" + tallyFileName("Anna");
    fs::create_directories(path + "/in-the-way");
    ExplorerTally t(dir.path(), false, inPlace);
    t.addMove("Anna");
    t.addSeconds("Anna", 9);
    t.save();
    EXPECT_TRUE(fs::is_directory(path)); // a folder is never moved or removed
    EXPECT_EQ(t.read("Anna").tally.moves, 1);
    fs::remove_all(path);
    t.addMove("Anna");
    t.save();
    const auto onDisk = parseTallyFile(readFileBytes(path, 1 << 20).value_or(""));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->moves, 2);
    EXPECT_EQ(onDisk->seconds, 9);

    // A folder the player plays from without saving: counted, read, never written.
    ExplorerTally readOnly(dir.path(), true, inPlace);
    readOnly.addMove("Anna");
    readOnly.save();
    EXPECT_EQ(readOnly.read("Anna").tally.moves, 3);
    EXPECT_EQ(parseTallyFile(readFileBytes(path, 1 << 20).value_or(""))->moves, 2);
}

namespace {

constexpr Axis H = Axis::Horizontal;
constexpr Axis V = Axis::Vertical;

class TallyGameTest : public ::testing::Test, public GameOnDisk {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.valid());
        // Quest 1: puzzle 2's three-cell block closes the target's row until it goes down three
        // cells (minimum 2). Quest 2: three puzzles of minimum 3, 4 and 5.
        writeQuestPack(data(packs::questPackCountName(1)), {"1,1,17,20-15;7,2,17,20-12,13-2"});
        writeQuestPack(data(packs::questPackCountName(2)), {"1,3,17,20-15;1,4,17,20-15;1,5,17,20-15"});
        put(data("player.dat"), "None,\r\nAnna,\r\nBen,\r\n");
        put(data("curpl.dat"), "1\r\n");
    }
    std::optional<Tally> tallyOnDisk(const std::string& explorer = "Anna") const
    {
        return parseTallyFile(readFileBytes(data(tallyFileName(explorer)), 1 << 20).value_or(""));
    }
    void toPuzzle(int p) { ASSERT_TRUE(GameOnDisk::toPuzzle(p)); }
};

} // namespace

TEST_F(TallyGameTest, PlayCountsTimeMovesHintsAndTheBestSolve)
{
    start();
    toPuzzle(2);
    game->pickUp(V, 1);
    advance(7000);
    game->slideHeld(V, 1, 1);
    game->putDown(V, 1, false);
    move(V, 1, 2);
    game->UndoMove(); // a move taken back was still made; the undo itself is none
    // On disk with the move, before any close: a killed game loses only the seconds since.
    ASSERT_TRUE(tallyOnDisk());
    EXPECT_EQ(tallyOnDisk()->moves, 2);
    EXPECT_EQ(tallyOnDisk()->seconds, 7);
    move(V, 1, 2);
    advance(3000);
    move(H, 1, 4);
    ASSERT_TRUE(game->board().winShown);
    Tally want;
    want.explorer = "Anna";
    want.seconds = 10;
    want.moves = 4;
    want.best[{1, 2}] = {3, 10};
    EXPECT_EQ(tallyOnDisk(), want);

    // A hinted solve counts its hint and its moves, and is no best of the Explorer's.
    game->winimage_Click();
    game->step_Click(2);
    advance(5000);
    prompts.answers = {true};
    game->ShowHint();
    ASSERT_TRUE(game->session().hintUsed());
    move(V, 1, 3);
    move(H, 1, 4);
    ASSERT_TRUE(game->board().winShown);
    game->shutdown();
    want.moves = 6;
    want.hints = 1;
    EXPECT_EQ(tallyOnDisk(), want);
    EXPECT_EQ(game->statistics().moves, 6);

    // Deleting the Explorer deletes their tally, and leaves another's.
    start();
    game->SelectExplorer(2);
    toPuzzle(2);
    move(V, 1, 3);
    game->shutdown();
    ASSERT_TRUE(tallyOnDisk("Ben"));
    start();
    game->SelectExplorer(1);
    prompts.answers = {true};
    game->ButDeleteExp_Click();
    EXPECT_FALSE(fs::exists(data(tallyFileName("Anna"))));
    EXPECT_TRUE(tallyOnDisk("Ben"));
}

TEST_F(TallyGameTest, StatisticsMatchAHandMadePlayerFile)
{
    put(data("player.dat"), "None,Q1-1;10;1,Q1-2;30;4,Q2-3;50;6,Q2-1;8;3,\r\nAnna,Q1-1,Q1-2,Q2-3,\r\nBen,Q2-1,\r\n");
    // Anna solved quest 1's first puzzle before the tally was kept: solved, no count of hers.
    Tally t = sample();
    t.best.erase({1, 1});
    put(data(tallyFileName("Anna")), formatTallyFile(t));
    start();
    const Statistics s = game->statistics();
    EXPECT_EQ(s.explorer, "Anna");
    EXPECT_EQ(s.seconds, 3725);
    EXPECT_EQ(s.moves, 120);
    EXPECT_EQ(s.hints, 2);
    EXPECT_EQ(s.puzzles, 5);
    EXPECT_EQ(s.solved, 3);
    EXPECT_EQ(s.atMinimum, 1); // quest 2's third in 5, its minimum; quest 1's second took 4 of 2
    EXPECT_EQ(s.chartQuest, 1);
    ASSERT_EQ(s.quests.size(), 2u);
    const QuestFigures& q1 = s.quests[0];
    const QuestFigures& q2 = s.quests[1];
    EXPECT_EQ(q1.solved, 2);
    EXPECT_EQ(q1.atMinimum, 0);
    EXPECT_EQ(q2.solved, 1);
    EXPECT_EQ(q2.atMinimum, 1);
    ASSERT_EQ(q1.puzzles.size(), 2u);
    ASSERT_EQ(q2.puzzles.size(), 3u);
    EXPECT_TRUE(q1.puzzles[0].solved);
    EXPECT_FALSE(q1.puzzles[0].own);
    EXPECT_EQ(q1.puzzles[0].minimum, 1);
    EXPECT_EQ(q1.puzzles[1].own, (PuzzleTally{4, 30}));
    EXPECT_EQ(q1.puzzles[1].minimum, 2);
    EXPECT_EQ(q1.puzzles[1].record, (PuzzleBest{30, 4}));
    EXPECT_FALSE(q2.puzzles[0].solved); // Ben's, not hers
    EXPECT_EQ(q2.puzzles[0].record, (PuzzleBest{8, 3}));
    EXPECT_TRUE(q2.puzzles[2].atMinimum());
    EXPECT_EQ(q2.puzzles[2].minimum, 5);
    EXPECT_FALSE(s.tallySetAside);

    // Ben: no tally yet, all counts zero; his one solve is in quest 2.
    game->SelectExplorer(2);
    const Statistics b = game->statistics();
    EXPECT_EQ(b.solved, 1);
    EXPECT_EQ(b.quests[1].solved, 1);
    EXPECT_EQ(b.moves, 0);
    EXPECT_FALSE(fs::exists(data(tallyFileName("Ben")))); // looking writes nothing
}
