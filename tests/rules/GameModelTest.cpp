// The game model without a window: a whole game from the title to a quest's reward, undo and
// redo, a hinted win, the pause and the build-up, all driven through the model and its one clock.
#include "rules/game/GameModel.h"

#include "rules/common/TextFile.h"
#include "rules/packs/QuestPackLayout.h"
#include "testing/FileSizeLimit.h"
#include "testing/GameOnDisk.h"
#include "testing/QuestPackFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace ravel;
using namespace ravel::testing;

namespace {

// What is not saved, as the log says it.
std::vector<std::string> texts(const std::vector<ravel::Unsaved>& unsaved)
{
    std::vector<std::string> out;
    for (const ravel::Unsaved& u : unsaved)
        out.push_back(u.text());
    return out;
}

constexpr Axis H = Axis::Horizontal;
constexpr Axis V = Axis::Vertical;

// Puzzle 1: the target one column short of its exit. Puzzle 2, on the quest's own board 7: a
// three-cell block closes the target's row until it goes down.
const char* const kQuest = "1,1,17,20-15;7,2,17,20-12,13-2";

class GameModelTest : public ::testing::Test, protected GameOnDisk {
protected:
    void SetUp() override { ASSERT_TRUE(dir.valid()); }

    void pack(int n, const std::string& records) const { writeQuestPack(data(packs::questPackCountName(n)), {records}); }
    void load() { start(); }
    bool running(GameClock::Channel c) const { return game->clock().enabled(c); }
    const GameModel::Timers& timers() const { return game->timers(); }
};

} // namespace

TEST_F(GameModelTest, AWholeGameFromTheTitleToTheReward)
{
    pack(1, kQuest);
    load();
    EXPECT_TRUE(game->panels().title);
    EXPECT_EQ(game->questList().count, 1);

    // An Explorer, current and saved.
    EXPECT_TRUE(game->ButCreateExp_Click("Anna"));
    EXPECT_EQ(game->explorers().current(), 1);
    EXPECT_EQ(read("player.dat"), "None,\r\nAnna,\r\n");
    EXPECT_EQ(read("curpl.dat"), "1\r\n");

    // Play opens the help over the quest list; the help's Play goes on to it.
    game->ButStartGame_Click();
    EXPECT_TRUE(game->panels().help && game->panels().questList && !game->panels().title);
    game->ButHelpPlay_Click();
    EXPECT_FALSE(game->panels().help);

    // The quest: its map, two steps, no footprints, the goal open.
    game->QuestBox_Click(1);
    EXPECT_EQ(game->currentQuest(), 1);
    EXPECT_TRUE(game->panels().map && !game->panels().questList);
    ASSERT_EQ(game->map().steps.size(), 2u);
    EXPECT_TRUE(game->map().footprints.empty());
    EXPECT_FALSE(game->map().goalReached);
    EXPECT_TRUE(game->map().iconHorizontal);

    // Puzzle 1 builds up on the clock: the board, then the target, then the plaque for ten seconds.
    game->step_Click(1);
    EXPECT_TRUE(game->buildingUp());
    advance(9);
    EXPECT_TRUE(game->panels().map);
    advance(1);
    EXPECT_TRUE(game->panels().board && !game->panels().map);
    EXPECT_TRUE(game->board().exitShown);
    EXPECT_EQ(game->board().exitCell, 17);
    EXPECT_EQ(game->scores().minimum, "1");
    advance(1500);
    EXPECT_EQ(game->session().blockCount(), 1);
    advance(200);
    EXPECT_FALSE(game->buildingUp());
    EXPECT_TRUE(game->board().plaqueShown);
    advance(10000);
    EXPECT_FALSE(game->board().plaqueShown);

    // A press starts the clock; a release one cell on is the move that wins.
    game->pressBlock(H, 1, 1);
    EXPECT_TRUE(running(timers().Timer));
    EXPECT_TRUE(game->scores().resetButton);
    advance(5000);
    EXPECT_EQ(game->scores().seconds, 5);
    game->releaseBlock(H, 1, 4);
    EXPECT_TRUE(game->board().winShown);
    EXPECT_EQ(game->session().blockCount(), 0);
    EXPECT_EQ(game->session().moves(), 1);
    EXPECT_FALSE(running(timers().Timer));
    EXPECT_TRUE(game->scores().recordTime && game->scores().recordMoves);
    // The Best boxes show the record just set, beside its badges.
    EXPECT_TRUE(game->scores().bestShown);
    EXPECT_EQ(game->scores().best, (PuzzleBest{5, 1}));
    EXPECT_FALSE(game->session().inProgress());
    EXPECT_EQ(read("player.dat"), "None,Q1-1;5;1,\r\nAnna,Q1-1,\r\n");

    // The map again: the new footprint blinks for a second, then stays; the quest is not complete.
    game->winimage_Click();
    EXPECT_EQ(game->map().footprints, std::vector<int>{1});
    EXPECT_TRUE(running(timers().StepTime));
    advance(100);
    EXPECT_FALSE(game->map().blinkVisible);
    advance(900);
    EXPECT_TRUE(game->map().blinkVisible);
    EXPECT_FALSE(running(timers().StepTime));
    EXPECT_FALSE(running(timers().TimerWin));
    EXPECT_EQ(game->justSolvedPuzzle(), 0);

    // Puzzle 2 on the quest's own board, solved by whole-cell moves.
    game->step_Click(2);
    advance(2500);
    ASSERT_FALSE(game->buildingUp());
    EXPECT_EQ(game->board().picture, (PackPicture{false, 1, 8}));
    EXPECT_FALSE(game->board().plaqueShown); // once a run
    move(V, 1, 3);
    EXPECT_EQ(game->session().moves(), 1);
    move(H, 1, 4);
    EXPECT_TRUE(game->board().winShown);
    EXPECT_EQ(game->session().moves(), 2);

    // The last footprint blinks; the goal flashes into its reached look; the reward shows.
    lib.clear();
    game->winimage_Click();
    EXPECT_FALSE(game->map().goalReached); // open until the flash
    advance(1000);
    EXPECT_TRUE(running(timers().TimerWin));
    advance(15 * 150);
    EXPECT_FALSE(running(timers().TimerWin));
    EXPECT_TRUE(game->map().goalReached);
    EXPECT_TRUE(game->panels().reward && game->panels().board && !game->panels().map);
    EXPECT_EQ(game->board().picture, (PackPicture{false, 1, packs::kRewardPicture}));
    EXPECT_EQ(lib.count("FSOUND_PlaySound"), 3); // the win, the photo, the quest

    // A click on the reward goes back to the map, which now shows the quest complete.
    game->board_MouseDown(1);
    EXPECT_TRUE(game->panels().map && !game->panels().board);
    EXPECT_EQ(read("player.dat"), "None,Q1-1;5;1,Q1-2;0;2,\r\nAnna,Q1-1,Q1-2,\r\n");
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_TRUE(prompts.told.empty());
}

TEST_F(GameModelTest, UndoAndRedoAskTheSessionAndOnlyWhileThePuzzleIsInPlay)
{
    pack(1, "1,5,17,20-12,12-3,2-20");
    load();
    game->ButStartGame_Click();
    game->ButHelpPlay_Click();
    game->QuestBox_Click(1);
    game->step_Click(1);
    advance(10 + 1500);
    EXPECT_FALSE(game->canHint()); // the build-up still runs
    advance(5000);
    EXPECT_FALSE(game->canUndo() || game->canRedo());
    EXPECT_TRUE(game->canHint());

    move(H, 2, -2);
    ASSERT_EQ(game->session().moves(), 1);
    EXPECT_TRUE(game->canUndo());
    game->pickUp(H, 1); // nothing is taken back while a block is held
    EXPECT_FALSE(game->canUndo());
    game->putDown(H, 1, true);
    game->UndoMove();
    EXPECT_EQ(game->session().moves(), 0);
    EXPECT_EQ(game->session().block(H, 2).column(), 2);
    EXPECT_TRUE(game->canRedo());
    game->RedoMove();
    EXPECT_EQ(game->session().block(H, 2).column(), 0);

    // Paused: nothing to undo; on again, it may.
    game->PauseGame();
    EXPECT_FALSE(game->canUndo());
    game->UndoMove();
    EXPECT_EQ(game->session().moves(), 1);
    game->Form_MouseDown(1);
    game->UndoMove();
    EXPECT_EQ(game->session().moves(), 0);

    // Leaving the puzzle leaves nothing to undo or redo.
    prompts.answers = {true};
    game->ButToMap_Click();
    EXPECT_EQ(prompts.asked, std::vector<Question>{Question::ExitPuzzle});
    EXPECT_FALSE(game->canRedo() || game->canHint());
}

TEST_F(GameModelTest, AWinAfterAHintCountsButSetsNoRecord)
{
    pack(1, kQuest);
    load();
    game->ButCreateExp_Click("Anna");
    ASSERT_TRUE(toPuzzle(2));
    // The first hint asks whether to give up the record; No shows nothing.
    prompts.answers = {false};
    game->ShowHint();
    ASSERT_EQ(prompts.asked, std::vector<Question>{Question::GiveUpRecord});
    EXPECT_FALSE(game->shownHint());
    EXPECT_FALSE(game->session().hintUsed());
    prompts.answers = {true};
    game->ShowHint();
    ASSERT_TRUE(game->shownHint());
    EXPECT_EQ(game->shownHint()->status, Hint::Status::Move);
    EXPECT_EQ(game->shownHint()->movesToGo, 2);
    EXPECT_TRUE(game->session().hintUsed());
    advance(3000); // three seconds later it is gone
    EXPECT_FALSE(game->shownHint());

    for (int i = 0; i < 2 && !game->board().winShown; ++i) {
        game->ShowHint();
        ASSERT_TRUE(game->shownHint());
        const Hint h = *game->shownHint();
        move(h.axis, h.index, h.cells);
    }
    ASSERT_TRUE(game->board().winShown);
    EXPECT_EQ(prompts.asked.size(), 2u); // asked once: the later hints show at once
    EXPECT_EQ(game->session().moves(), 2);
    EXPECT_FALSE(game->scores().recordTime || game->scores().recordMoves);
    EXPECT_EQ(read("player.dat"), "None,\r\nAnna,Q1-2,\r\n");
}

TEST_F(GameModelTest, APauseStopsTheClockUntilTheWindowIsClicked)
{
    pack(1, kQuest);
    load();
    ASSERT_TRUE(toPuzzle(1));
    game->pressBlock(H, 1, 1);
    game->releaseBlock(H, 1, 3); // no move: the clock runs all the same
    advance(3000);
    ASSERT_EQ(game->scores().seconds, 3);

    game->PauseGame();
    EXPECT_TRUE(game->session().paused());
    EXPECT_FALSE(game->panels().board);
    EXPECT_EQ(game->resumePoint().screen, ResumePoint::Screen::Puzzle);
    advance(5000);
    EXPECT_EQ(game->scores().seconds, 3);
    game->Form_MouseDown(2);
    EXPECT_TRUE(game->panels().board);
    advance(1000);
    EXPECT_EQ(game->scores().seconds, 4);

    // Minimised the running clock pauses; shown again the puzzle waits for the player.
    game->Form_Resize(true);
    EXPECT_TRUE(game->session().paused());
    game->Form_Resize(false);
    EXPECT_TRUE(game->session().paused());
    // A right press on the board pauses too; a press elsewhere on it does nothing during a puzzle.
    game->Form_MouseDown(1);
    game->board_MouseDown(1);
    EXPECT_TRUE(game->panels().board && !game->panels().map);
    game->board_MouseDown(2);
    EXPECT_TRUE(game->session().paused());
}

TEST_F(GameModelTest, TheBuildUpKeepsTheIntervalItLeft)
{
    pack(1, kQuest);
    pack(2, kQuest);
    load();
    game->ButStartGame_Click();
    game->QuestBox_Click(2);
    // The first build-up of a run starts 10 ms after the puzzle; nothing moves or pauses meanwhile.
    game->step_Click(1);
    EXPECT_EQ(game->clock().interval(timers().TimerPuzzleStart), 10);
    game->PauseGame();
    EXPECT_FALSE(game->session().paused());
    advance(10 + 1500 + 200);
    EXPECT_FALSE(game->buildingUp());
    // In quest 2 the first build-up shows no plaque, and none shows later in the run.
    EXPECT_FALSE(game->board().plaqueShown);
    EXPECT_TRUE(game->board().plaqueDone);

    // A complete build-up leaves 200 ms before the next one's board.
    game->ButToMap_Click();
    game->step_Click(2);
    advance(199);
    EXPECT_TRUE(game->panels().map);
    advance(1);
    EXPECT_FALSE(game->panels().map);
    // Left in its pause after the board, the next build-up waits 1500 ms for its board.
    game->ButToMap_Click();
    EXPECT_FALSE(game->buildingUp());
    EXPECT_EQ(game->session().blockCount(), 0);
    game->step_Click(1);
    advance(1499);
    EXPECT_TRUE(game->panels().map);
    advance(1);
    EXPECT_FALSE(game->panels().map);
}

TEST_F(GameModelTest, ObserversHearOnlyWhatChanged)
{
    pack(1, kQuest);
    load();
    ASSERT_TRUE(toPuzzle(1));
    game->pressBlock(H, 1, 1);
    told.clear();
    advance(1000);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], change::Clock);
    told.clear();
    game->releaseBlock(H, 1, 3);
    ASSERT_EQ(told.size(), 1u); // one action, one message
    EXPECT_TRUE(told[0] & change::Blocks);
    EXPECT_FALSE(told[0] & change::Map);
}

TEST_F(GameModelTest, ThePuzzleInPlayIsDataThatComesBack)
{
    pack(1, "1,5,17,20-12,12-3,2-20");
    load();
    ASSERT_TRUE(toPuzzle(1));
    game->pressBlock(H, 1, 1);
    advance(7000);
    game->releaseBlock(H, 1, 2);
    move(H, 2, -2);
    game->UndoMove();
    prompts.answers = {true};
    game->ShowHint();
    const auto snap = game->puzzleSnapshot();
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->quest, 1);
    EXPECT_EQ(snap->puzzle, 1);
    EXPECT_EQ(snap->session.moves, 1);
    EXPECT_EQ(snap->session.elapsedSeconds, 7);
    EXPECT_EQ(snap->session.history.size(), 2u);
    EXPECT_EQ(snap->session.done, 1u);
    EXPECT_TRUE(snap->session.hintUsed);

    PuzzleSession again;
    again.restore(snap->session);
    EXPECT_EQ(again.snapshot(), snap->session);
    EXPECT_EQ(again.cells(), game->session().cells());

    // Off the puzzle screen there is no puzzle to keep.
    prompts.answers = {true};
    game->ButToMap_Click();
    EXPECT_FALSE(game->puzzleSnapshot());
}

TEST_F(GameModelTest, TheClockStopsWhileAQuestionWaits)
{
    pack(1, kQuest);
    load();
    ASSERT_TRUE(toPuzzle(2));
    move(V, 1, 1);
    advance(2000);
    ASSERT_EQ(game->scores().seconds, 2);
    prompts.whileAsking = [this] {
        EXPECT_FALSE(running(timers().Timer));
        advance(10000);
    };
    // Kept: the clock counts on from where it stood.
    prompts.answers = {false};
    game->ButToMap_Click();
    ASSERT_EQ(prompts.asked.back(), Question::ExitPuzzle);
    EXPECT_EQ(game->scores().seconds, 2);
    EXPECT_TRUE(running(timers().Timer));
    advance(1000);
    EXPECT_EQ(game->scores().seconds, 3);
    // Started over: the clock waits for the first press of the new board.
    prompts.answers = {true};
    game->ButReset_Click();
    ASSERT_EQ(prompts.asked.back(), Question::StartOver);
    EXPECT_FALSE(running(timers().Timer));
}

TEST_F(GameModelTest, SavesThatFailAreRetriedOnTheClockAndAtTheCloseAndEditsBehindItsBackComeIn)
{
    std::ofstream(data("player.dat"), std::ios::binary) << "None,\r\nAnna,\r\n";
    std::ofstream(data("curpl.dat"), std::ios::binary) << "1\r\n";
    load();
    {
        FileSizeLimit full(0);
        ASSERT_TRUE(game->ButCreateExp_Click("Zed"));
        ASSERT_TRUE(game->ButCreateExp_Click("Kim"));
    }
    EXPECT_EQ(std::count(prompts.told.begin(), prompts.told.end(), Notice::SaveFailed), 1) << "said once";
    EXPECT_EQ(read("player.dat"), "None,\r\nAnna,\r\n");
    EXPECT_TRUE(running(timers().TimerSaveRetry));
    advance(20000);
    EXPECT_EQ(read("player.dat"), "None,\r\nAnna,\r\nZed,\r\nKim,\r\n");
    EXPECT_EQ(read("curpl.dat"), "3\r\n");
    EXPECT_FALSE(running(timers().TimerSaveRetry));

    // Another program puts two Explorers first; choosing Zed from the old list still means Zed.
    std::ofstream(data("player.dat"), std::ios::binary) << "None,\r\nBen,\r\nCleo,\r\nAnna,\r\nZed,\r\nKim,\r\n";
    game->SelectExplorer(2);
    EXPECT_EQ(game->explorers().names(), (std::vector<std::string>{"None", "Ben", "Cleo", "Anna", "Zed", "Kim"}));
    EXPECT_EQ(game->explorers().current(), 4);
    EXPECT_EQ(read("curpl.dat"), "4\r\n");

    // Still full at the close: what is lost is known, and a later try saves it.
    {
        FileSizeLimit full(0);
        game->setSkipHelp(true);
        game->shutdown();
        EXPECT_EQ(texts(game->unsavedAtClose()), (std::vector<std::string>{"your settings"}));
    }
    EXPECT_TRUE(game->retryAtClose().empty());
    EXPECT_EQ(read("help.dat").substr(0, 2), "1,");
}
