// The daily puzzle in the game model: today's puzzle on the quest list, played on the board like a
// quest's, its solve kept in the Explorer's calendar through the player's ordered saves.
#include "rules/game/GameModel.h"

#include "rules/common/TextFile.h"
#include "rules/packs/QuestPackLayout.h"
#include "testing/GameOnDisk.h"
#include "testing/QuestPackFixture.h"

#include <gtest/gtest.h>

using namespace ravel;
using namespace ravel::testing;

namespace {

constexpr Axis H = Axis::Horizontal;

// A week of days from Monday 2026-01-05. From Tuesday on, the target one column short of its exit;
// Wednesday's (index 2) on board 7 of the pack that dresses it.
const char* const kWeek = "first 2026-01-05\n"
                          "1,2,17,20-12,13-2\n"
                          "2,1,17,20-15\n"
                          "7,1,17,20-15\n"
                          "4,1,17,20-15\n"
                          "5,1,17,20-15\n"
                          "6,1,17,20-15\n"
                          "7,1,17,20-15\n";

class GameDailyTest : public ::testing::Test, protected GameOnDisk {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.valid());
        writeQuestPack(data(packs::questPackCountName(1)), {"1,1,17,20-15;7,2,17,20-12,13-2"});
    }

    void toQuestList()
    {
        game->ButStartGame_Click();
        game->ButHelpPlay_Click();
    }
    // Today's puzzle from the quest list, built up, solved in one keyboard move after `seconds`.
    void solveToday(int seconds)
    {
        game->ButDaily_Click();
        ASSERT_TRUE(game->playingDaily());
        advance(10000);
        ASSERT_FALSE(game->buildingUp());
        ASSERT_EQ(game->session().blockCount(), 1);
        game->pickUp(H, 1);
        advance(seconds * 1000);
        game->slideHeld(H, 1, 1);
        game->putDown(H, 1, false);
        ASSERT_TRUE(game->board().winShown);
    }
};

} // namespace

TEST_F(GameDailyTest, TodaysPuzzleIsPlayedAndKeptInTheExplorersCalendar)
{
    writeFileSafely(data("daily.txt"), kWeek);
    start();
    ASSERT_TRUE(game->ButCreateExp_Click("Anna"));
    const std::string playerBefore = read("player.dat");
    toQuestList();
    ASSERT_TRUE(game->daily().available);
    EXPECT_EQ(game->daily().date, (CivilDate{2026, 1, 7}));
    EXPECT_EQ(game->daily().minimumMoves, 1);
    EXPECT_FALSE(game->daily().result);
    EXPECT_EQ(game->daily().streak, 0);

    // On the board like a quest's puzzle: the last pack dresses it, its minimum shown, no map.
    game->ButDaily_Click();
    EXPECT_FALSE(game->panels().questList || game->panels().map || game->scores().toMapButton);
    EXPECT_EQ(game->currentQuest(), 0);
    EXPECT_EQ(game->packs().openQuest(), 1);
    advance(10000);
    EXPECT_TRUE(game->panels().board);
    EXPECT_EQ(game->board().picture, (PackPicture{false, 1, 8}));
    EXPECT_EQ(game->scores().minimum, std::optional<std::string>("1"));
    EXPECT_FALSE(game->scores().best.moves);

    // Leaving it in progress goes back to the quest list, not to a map.
    game->pickUp(H, 1);
    game->slideHeld(H, 1, -1);
    game->putDown(H, 1, false);
    prompts.answers = {true};
    game->ButToMap_Click();
    EXPECT_TRUE(game->panels().questList);
    EXPECT_FALSE(game->playingDaily());
    EXPECT_EQ(read(dailyCalendarFileName("Anna")), "<none>");

    solveToday(12);
    EXPECT_TRUE(game->scores().recordTime && game->scores().recordMoves);
    EXPECT_EQ(read(dailyCalendarFileName("Anna")), "2026-01-07 1 12 0\r\n");
    // The quests' records and progress are not touched by it.
    EXPECT_EQ(read("player.dat"), playerBefore);
    ASSERT_TRUE(game->daily().result);
    EXPECT_EQ(game->daily().streak, 1);
    EXPECT_TRUE(game->daily().month.at(6));

    // The win picture leads back to the list; a slower solve keeps the better one and no badge.
    game->winimage_Click();
    EXPECT_TRUE(game->panels().questList);
    EXPECT_FALSE(game->board().winShown || game->scores().recordTime || game->scores().recordMoves);
    solveToday(30);
    EXPECT_FALSE(game->scores().recordTime || game->scores().recordMoves);
    EXPECT_EQ(game->scores().best.seconds, std::optional<int>(12));
    EXPECT_EQ(read(dailyCalendarFileName("Anna")), "2026-01-07 1 12 0\r\n");

    // Tomorrow: a new puzzle, the streak still counts yesterday.
    today = {2026, 1, 8};
    game->winimage_Click();
    EXPECT_EQ(game->daily().date, today);
    EXPECT_FALSE(game->daily().result);
    EXPECT_EQ(game->daily().streak, 1);
    solveToday(5);
    EXPECT_EQ(read(dailyCalendarFileName("Anna")), "2026-01-07 1 12 0\r\n2026-01-08 1 5 0\r\n");
    EXPECT_EQ(game->daily().streak, 2);

    // The next start reads it back; another Explorer has a calendar of their own.
    game->shutdown();
    start();
    toQuestList();
    EXPECT_EQ(game->daily().streak, 2);
    EXPECT_TRUE(game->daily().result);
    game->ShowTitleScreen();
    ASSERT_TRUE(game->ButCreateExp_Click("Bo"));
    toQuestList();
    EXPECT_FALSE(game->daily().result);
    EXPECT_EQ(game->daily().streak, 0);
    EXPECT_TRUE(prompts.told.empty());
}

TEST_F(GameDailyTest, AHintedSolveIsMarkedAndAnUnhintedOneWins)
{
    writeFileSafely(data("daily.txt"), kWeek);
    start();
    ASSERT_TRUE(game->ButCreateExp_Click("Anna"));
    toQuestList();
    game->ButDaily_Click();
    advance(10000);
    prompts.answers = {true};
    game->ShowHint();
    ASSERT_TRUE(game->session().hintUsed());
    game->pickUp(H, 1);
    game->slideHeld(H, 1, 1);
    game->putDown(H, 1, false);
    ASSERT_TRUE(game->board().winShown);
    EXPECT_FALSE(game->scores().recordTime);
    EXPECT_EQ(read(dailyCalendarFileName("Anna")), "2026-01-07 1 0 1\r\n");
    game->winimage_Click();
    solveToday(40);
    EXPECT_EQ(read(dailyCalendarFileName("Anna")), "2026-01-07 1 40 0\r\n");
}

TEST_F(GameDailyTest, WithoutTheListOrWithADamagedOneThereIsNoEntry)
{
    for (const char* list : {"", "first 2026-01-05\n1,1,17,20-15\n"}) {
        SCOPED_TRACE(list);
        if (*list)
            writeFileSafely(data("daily.txt"), list);
        start();
        toQuestList();
        EXPECT_FALSE(game->daily().available);
        game->ButDaily_Click();
        EXPECT_FALSE(game->playingDaily());
        EXPECT_TRUE(game->panels().questList);
    }
}

// A window-size restart cannot keep a daily puzzle in progress: the player is asked first.
TEST_F(GameDailyTest, ADailyPuzzleInProgressIsNotSilentlyLost)
{
    writeFileSafely(data("daily.txt"), kWeek);
    start();
    toQuestList();
    game->ButDaily_Click();
    advance(10000);
    EXPECT_TRUE(game->keepPuzzleNow()); // nothing played yet
    game->pickUp(H, 1);
    game->slideHeld(H, 1, -1);
    game->putDown(H, 1, false);
    EXPECT_FALSE(game->keepPuzzleNow());
    EXPECT_FALSE(game->puzzleSnapshot());
}

TEST_F(GameDailyTest, ACalendarGoesWithItsExplorer)
{
    writeFileSafely(data("daily.txt"), kWeek);
    start();
    ASSERT_TRUE(game->ButCreateExp_Click("Anna"));
    toQuestList();
    solveToday(12);
    game->winimage_Click();
    game->ShowTitleScreen();
    prompts.answers = {true};
    game->ButDeleteExp_Click();
    game->shutdown();
    EXPECT_EQ(read(dailyCalendarFileName("Anna")), "<none>");

    // A new Explorer of the same name starts with no solved day.
    start();
    ASSERT_TRUE(game->ButCreateExp_Click("Anna"));
    toQuestList();
    EXPECT_FALSE(game->daily().result);
    EXPECT_EQ(game->daily().streak, 0);
}

TEST_F(GameDailyTest, ACalendarThatCannotBeReadIsSetAsideNotWrittenOver)
{
    writeFileSafely(data("daily.txt"), kWeek);
    const std::string huge(2 << 20, '7');
    writeFileSafely(data(dailyCalendarFileName("Anna")), huge);
    start();
    ASSERT_TRUE(game->ButCreateExp_Click("Anna"));
    toQuestList();
    solveToday(12);
    game->shutdown();
    EXPECT_EQ(read(dailyCalendarFileName("Anna")), "2026-01-07 1 12 0\r\n");
    EXPECT_TRUE(readFileBytes(data(dailyCalendarFileName("Anna") + ".damaged"), 4 << 20) == huge);
}
