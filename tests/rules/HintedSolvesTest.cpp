// The map's mark for puzzles solved only with a hint: its per-Explorer file, read leniently, and the
// game keeping it: set by a hinted first solve, taken away by a solve without a hint, gone with its
// Explorer, set aside when it cannot be read. And "None", whose hinted solve leaves a footprint.
#include "rules/game/GameModel.h"
#include "rules/quests/HintedSolves.h"

#include "rules/common/TextFile.h"
#include "rules/packs/QuestPackLayout.h"
#include "testing/GameOnDisk.h"
#include "testing/QuestPackFixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace ravel;
using namespace ravel::testing;

TEST(HintedSolves, ReadsWhatItWritesAndSkipsOnlyTheLinesItCannotRead)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string kept;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"sorted, duplicates once", "Q2-1\r\nQ1-12\r\nQ1-3\r\nQ1-3\r\n", "Q1-3\r\nQ1-12\r\nQ2-1\r\n"},
        {"bare LF and no last line end", "Q1-1\nQ9999-9999", "Q1-1\r\nQ9999-9999\r\n"},
        {"damaged lines around a good one",
         "Q0-1\r\nQ1-0\r\nQ1-03\r\nQ10000-1\r\nQ1--1\r\nQ-1\r\nQ1-\r\nQ7-7-7\r\nq1-1\r\n Q1-1\r\nQ+1-1\r\nQ4-2\r\n\r\n",
         "Q4-2\r\n"},
        {"binary", std::string("\0Q1-1\xff\r\n", 8), ""},
        {"over the cap", std::string(HintedSolves::kMaxBytes - 4, '\n') + "Q1-1\r\n", ""},
    };
    for (const Case& c : cases) {
        const HintedSolves h = HintedSolves::parse(c.bytes);
        EXPECT_EQ(h.format(), c.kept) << c.what;
        EXPECT_EQ(HintedSolves::parse(h.format()).format(), c.kept) << c.what;
    }

    HintedSolves h;
    EXPECT_TRUE(h.add(3, 4));
    EXPECT_FALSE(h.add(3, 4));
    EXPECT_FALSE(h.add(0, 1)); // nothing a file could not hold
    EXPECT_FALSE(h.add(1, 10000));
    EXPECT_TRUE(h.contains(3, 4));
    EXPECT_TRUE(h.remove(3, 4));
    EXPECT_FALSE(h.remove(3, 4));
    EXPECT_EQ(hintedSolvesFileName("Anna"), "hinted-416e6e61.dat");
}

namespace {

constexpr Axis H = Axis::Horizontal;

class HintedGameTest : public ::testing::Test, protected GameOnDisk {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.valid());
        // Two puzzles, each won by moving the target one cell right.
        writeQuestPack(data(packs::questPackCountName(1)), {"1,1,17,20-15;2,1,17,20-15"});
        std::ofstream(data("player.dat"), std::ios::binary) << "None,\r\nAnna,\r\nBen,\r\n";
        std::ofstream(data("curpl.dat"), std::ios::binary) << "1\r\n";
    }
    // Puzzle p of quest 1 from the map, won with or without a hint; back on the map.
    void win(int p, bool withHint)
    {
        ASSERT_TRUE(game->panels().map);
        game->step_Click(p);
        advance(5000);
        ASSERT_FALSE(game->buildingUp());
        if (withHint) {
            prompts.answers = {true};
            game->ShowHint();
            ASSERT_TRUE(game->session().hintUsed());
        }
        move(H, 1, 1);
        ASSERT_TRUE(game->board().winShown);
        game->winimage_Click();
        ASSERT_TRUE(game->panels().map);
    }
    void toMap()
    {
        game->ButStartGame_Click();
        game->ButHelpPlay_Click();
        game->QuestBox_Click(1);
    }
    // Per step of the map: '.' unsolved, 'o' solved, 'h' solved only with a hint.
    std::string marks() const
    {
        std::string out;
        for (const MapStep& s : game->map().steps)
            out += !s.footprint ? '.' : s.hinted ? 'h' : 'o';
        return out;
    }
};

} // namespace

TEST_F(HintedGameTest, AHintedFirstSolveIsMarkedUntilASolveWithoutAHint)
{
    start();
    toMap();
    EXPECT_EQ(marks(), ".."); // no file: no hinted solves
    win(1, true);
    EXPECT_EQ(marks(), "h.");
    EXPECT_EQ(read(hintedSolvesFileName("Anna")), "Q1-1\r\n");
    EXPECT_EQ(read("player.dat"), "None,\r\nAnna,Q1-1,\r\nBen,\r\n"); // solved, no record

    // Solved plainly first, then with a hint: it stays a plain solve.
    win(2, false);
    win(2, true);
    EXPECT_EQ(marks(), "ho");

    // Read back at the next start.
    game->shutdown();
    start();
    toMap();
    EXPECT_EQ(marks(), "ho");

    // A solve without a hint takes the mark away, on the map and in the file.
    win(1, false);
    EXPECT_EQ(marks(), "oo");
    EXPECT_EQ(read(hintedSolvesFileName("Anna")), "");
    EXPECT_TRUE(prompts.told.empty());
}

TEST_F(HintedGameTest, AHintedWinByNoneLeavesItsFootprintAsAPlainOneDoes)
{
    std::ofstream(data("curpl.dat"), std::ios::binary) << "0\r\n";
    start();
    toMap();
    win(1, true);
    // A bare key among the records: the footprint, no record for anyone.
    EXPECT_EQ(read("player.dat"), "None,Q1-1,\r\nAnna,\r\nBen,\r\n");
    EXPECT_EQ(marks(), "h.");
    EXPECT_EQ(read(hintedSolvesFileName("None")), "Q1-1\r\n");
    game->step_Click(1);
    advance(5000);
    EXPECT_FALSE(game->scores().best.seconds || game->scores().best.moves);
    game->ButToMap_Click();

    // The plain win after it sets the record, as a first plain win by None does.
    win(1, false);
    EXPECT_EQ(read("player.dat"), "None,Q1-1,Q1-1;0;1,\r\nAnna,\r\nBen,\r\n");
    EXPECT_EQ(marks(), "o.");
    win(2, false);
    EXPECT_EQ(marks(), "oo");
}

TEST_F(HintedGameTest, TheMarksGoWithTheirExplorerAndAFileThatCannotBeReadIsSetAside)
{
    const std::string huge(2 << 20, 'Q');
    std::ofstream(data(hintedSolvesFileName("Anna")), std::ios::binary) << huge;
    start();
    toMap();
    EXPECT_EQ(marks(), "..");
    win(2, true);
    game->shutdown();
    EXPECT_EQ(read(hintedSolvesFileName("Anna")), "Q1-2\r\n");
    EXPECT_TRUE(readFileBytes(data(hintedSolvesFileName("Anna") + ".damaged"), 4 << 20) == huge);

    start();
    game->ShowTitleScreen();
    prompts.answers = {true};
    game->ButDeleteExp_Click();
    game->shutdown();
    EXPECT_EQ(read(hintedSolvesFileName("Anna")), "<none>");
    // A new Explorer of the same name starts with no marks.
    start();
    ASSERT_TRUE(game->ButCreateExp_Click("Anna"));
    toMap();
    EXPECT_EQ(marks(), "..");
}
