// Build-up, dragging with real mouse events, the win, the clock and the pause.
#include "GameFixture.h"

#include "testing/FileSizeLimit.h"

#include <QLabel>

using namespace ravel;
using namespace ravel::testing;

TEST_F(GameTest, BuildUpTickByTick)
{
    questPack(1, {"1,9,17,20-12,13-3"});
    start();
    game().ButStartGame_Click();
    game().ButHelpPlay_Click();
    game().QuestBox_Click(1);
    game().step_Click(1);
    EXPECT_EQ(game().buildUpTick(), 1);
    EXPECT_EQ(interval(timers().TimerPuzzleStart), 10); // the design's interval before the first build-up
    EXPECT_TRUE(game().buildingUp());

    lib.clear();
    advance(10); // tick 2: board, exit marker
    EXPECT_EQ(find("minimum")->toolTip(), "Minimum Moves: 9");
    EXPECT_TRUE(!hidden("board") && hidden("map"));
    EXPECT_EQ(find("target")->pos(), QPoint(300, 120));
    EXPECT_FALSE(hidden("target"));
    EXPECT_EQ(interval(timers().TimerPuzzleStart), 1500);
    EXPECT_EQ(lib.count("FSOUND_PlaySound"), 1);
    EXPECT_EQ(blocks(Axis::Horizontal), 0);

    advance(1499); // the first block comes one and a half seconds after the board
    EXPECT_EQ(blocks(Axis::Horizontal), 0);
    advance(1); // tick 3: the target
    EXPECT_EQ(interval(timers().TimerPuzzleStart), 200);
    ASSERT_EQ(blocks(Axis::Horizontal), 1);
    EXPECT_EQ(block(1)->geometry(), QRect(35, 125, 92, 42));
    EXPECT_TRUE(game().session().block(Axis::Horizontal, 1).target);

    advance(200); // tick 4: the vertical block
    ASSERT_EQ(blocks(Axis::Vertical), 1);
    EXPECT_EQ(blockv(1)->geometry(), QRect(185, 25, 42, 142));
    EXPECT_EQ(blockv(1)->index(), 1);

    advance(200); // tick 5: the end
    EXPECT_FALSE(game().buildingUp());
    EXPECT_EQ(lib.count("FSOUND_PlaySound"), 3);
    EXPECT_FALSE(hidden("Plaque_start")); // quest 1, first build-up of the run
    EXPECT_TRUE(running(timers().Timer_plaque));
    // Beside the blocks, not over them, and below the counters.
    const QWidget* plaque = find("Plaque_start");
    const QWidget* board = find("board");
    EXPECT_GE(plaque->y(), board->y());
    for (const QWidget* b : {static_cast<const QWidget*>(block(1)), static_cast<const QWidget*>(blockv(1))})
        EXPECT_FALSE(plaque->mask().intersects(b->geometry().translated(board->pos() - plaque->pos())));
    EXPECT_TRUE(game().board().plaqueDone);
    // How to Play over the puzzle covers the plaque too; it is back when the help closes.
    form->about_Click(1);
    EXPECT_TRUE(hidden("Plaque_start"));
    game().ButHelpPlay_Click();
    EXPECT_FALSE(hidden("Plaque_start"));

    // The next puzzle starts numbering at 1 again and shows no plaque.
    game().Plaque_start_Click();
    game().ButToMap_Click();
    game().step_Click(1);
    EXPECT_EQ(interval(timers().TimerPuzzleStart), 200);
    finishBuildUp();
    EXPECT_EQ(blocks(Axis::Horizontal), 1);
    EXPECT_EQ(block(1)->index(), 1);
    EXPECT_TRUE(hidden("Plaque_start"));
}

TEST_F(GameTest, MalformedSpecsPlaceNothingAndTheBuildUpGoesOn)
{
    questPack(1, {"1,9,17,20-12,x-3,99-4,13,13-3"});
    start();
    playPuzzle(1, 1);
    EXPECT_EQ(blocks(Axis::Horizontal), 1);
    EXPECT_EQ(blocks(Axis::Vertical), 1);
    EXPECT_FALSE(game().buildingUp());
}

TEST_F(GameTest, BlockSlidesToTheObstacleAndSnapsByThresholds)
{
    // Target in row 2 (cells 12-13), a vertical three-cell block in column 4 rows 0-2.
    questPack(1, {"1,9,17,20-12,13-4"});
    start();
    playPuzzle(1, 1);
    BlockWidget* t = block(1);

    drag(t, 400, 0);
    // Held at Left 143 by the vertical block at 235, then snapped back into column 2.
    EXPECT_EQ(t->x(), 135);
    EXPECT_EQ(text("MovesLbl"), "1");
    EXPECT_TRUE(running(timers().Timer));
    EXPECT_FALSE(hidden("ButReset"));

    // 21 pixels forward is a new cell; 29 back is not.
    drag(t, -50, 0);
    EXPECT_EQ(t->x(), 85);
    EXPECT_EQ(text("MovesLbl"), "2");
    drag(t, -29, 0);
    EXPECT_EQ(t->x(), 85);
    EXPECT_EQ(text("MovesLbl"), "2");
    drag(t, 21, 0);
    EXPECT_EQ(t->x(), 135);
    EXPECT_EQ(text("MovesLbl"), "3");
    // A press and release without travel counts nothing.
    drag(t, 0, 0);
    EXPECT_EQ(text("MovesLbl"), "3");
}

TEST_F(GameTest, TargetWinsAtTheEdgeForBothAxesAndNotOneShort)
{
    questPack(1, {"1,1,17,20-15,11-0;1,2,2,21-14"});
    writeData("player.dat", "None,\r\nAnna,\r\n");
    writeData("curpl.dat", "1");
    start();
    playPuzzle(1, 1);
    drag(block(1), 50, 0); // from column 3 to the edge
    ASSERT_FALSE(hidden("winimage"));
    EXPECT_EQ(blocks(Axis::Horizontal), 0);
    EXPECT_FALSE(running(timers().Timer));
    EXPECT_EQ(game().explorers().lines()[0], "None,Q1-1;0;1,");
    EXPECT_EQ(game().explorers().lines()[1], "Anna,Q1-1,");
    EXPECT_FALSE(hidden("RecordTimeImg"));
    EXPECT_FALSE(hidden("RecordMovesImg"));
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;1,\r\nAnna,Q1-1,\r\n");
    EXPECT_EQ(game().justSolvedPuzzle(), 1);

    game().winimage_Click();
    game().step_Click(2);
    finishBuildUp();
    BlockWidget* v = blockv(1);
    drag(v, 0, -50); // row 2 → row 1: not yet at the top
    EXPECT_EQ(v->y(), 75);
    EXPECT_TRUE(hidden("winimage"));
    drag(v, 0, -50);
    EXPECT_FALSE(hidden("winimage"));
    EXPECT_EQ(game().explorers().lines()[1], "Anna,Q1-1,Q1-2,");
}

TEST_F(GameTest, OneColumnShortIsNoWin)
{
    questPack(1, {"1,1,17,20-13"});
    start();
    playPuzzle(1, 1);
    BlockWidget* t = block(1);
    EXPECT_EQ(t->x(), 85);
    drag(t, 100, 0);
    EXPECT_EQ(t->x(), 185);
    EXPECT_TRUE(hidden("winimage"));
    EXPECT_EQ(blocks(Axis::Horizontal), 1);
}

TEST_F(GameTest, TargetAlreadyAtTheEdgeWinsAtFirstReleaseWithNoMoves)
{
    questPack(1, {"1,0,17,20-16"});
    start();
    playPuzzle(1, 1);
    drag(block(1), 0, 0);
    EXPECT_FALSE(hidden("winimage"));
    EXPECT_EQ(game().explorers().lines()[0], "None,Q1-1;0;0,");
}

TEST_F(GameTest, DraggingDuringTheBuildUpStartsTheClockButMovesNothing)
{
    questPack(1, {"1,9,17,20-12,13-4"});
    start();
    game().ButStartGame_Click();
    game().ButHelpPlay_Click();
    game().QuestBox_Click(1);
    game().step_Click(1);
    game().TimerPuzzleStart_Timer();
    game().TimerPuzzleStart_Timer(); // the target is placed, the build-up still runs
    drag(block(1), 60, 0);
    EXPECT_EQ(block(1)->x(), 35);
    EXPECT_TRUE(running(timers().Timer));
    EXPECT_EQ(text("MovesLbl"), "0");
}

TEST_F(GameTest, RightClickDuringTheBuildUpCountsNoMove)
{
    questPack(1, {"1,9,17,20-12,13-4,2-32"});
    start();
    playPuzzle(1, 1);
    drag(block(1), 50, 0); // a real move sets the drag's start
    ASSERT_EQ(text("MovesLbl"), "1");
    game().ButReset_Click();
    game().Timer_Timer();
    game().StopPuzzleClock();
    game().StartPuzzle(1);
    for (int i = 0; i < 4; ++i)
        game().TimerPuzzleStart_Timer();
    ASSERT_TRUE(game().buildingUp()); // the last block is still to come
    // No pause during the build-up, and the release of that right click is no move.
    click(block(2), {5, 5}, Qt::RightButton);
    EXPECT_EQ(text("MovesLbl"), "0");
    EXPECT_FALSE(game().session().paused());
}

TEST_F(GameTest, RightPressPausesAndAClickResumesTheClock)
{
    questPack(1, {"1,9,17,20-12,13-4"});
    start();
    playPuzzle(1, 1);
    drag(block(1), 50, 0);
    advance(42'000);
    EXPECT_EQ(text("TimeLbl"), "0:42");

    QTest::mousePress(block(1), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(block(1), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(game().session().paused());
    EXPECT_FALSE(running(timers().Timer));
    EXPECT_TRUE(hidden("board"));
    EXPECT_EQ(text("TimeLbl"), "0:42");
    advance(5000);
    EXPECT_EQ(text("TimeLbl"), "0:42");

    click(find("client"), {200, 300});
    EXPECT_FALSE(game().session().paused());
    EXPECT_TRUE(running(timers().Timer));
    EXPECT_FALSE(hidden("board"));
    advance(1000);
    EXPECT_EQ(text("TimeLbl"), "0:43");

    // A block held while the game pauses (the window was minimised) counts no move at its release.
    const QString moves = text("MovesLbl");
    form->block_MouseDown(1, 1, 0, 5, 5);
    game().PauseGame();
    form->block_MouseMove(1, 1, 0, -45, 5);
    form->block_MouseUp(1, 1, 0, 5, 5);
    EXPECT_EQ(game().session().block(Axis::Horizontal, 1).column(), 0); // it went back a cell
    EXPECT_EQ(text("MovesLbl"), moves);
}

TEST_F(GameTest, ClockStopsAtItsLimit)
{
    questPack(1, {"1,9,17,20-12,13-4"});
    start();
    playPuzzle(1, 1);
    form->block_MouseDown(1, 1, 0, 5, 5);
    form->block_MouseUp(1, 1, 0, 5, 5);
    advance(32'768'000); // nine hours and more
    EXPECT_EQ(game().session().elapsedSeconds(), 32767);
    EXPECT_EQ(text("TimeLbl"), "546:07");
}

TEST_F(GameTest, HidingTheClockKeepsItRunning)
{
    questPack(1, {"1,9,17,20-12,13-4"});
    start();
    playPuzzle(1, 1);
    form->block_MouseDown(1, 1, 0, 5, 5);
    form->block_MouseUp(1, 1, 0, 5, 5);
    form->timermenu_Click(1);
    EXPECT_TRUE(hidden("TimeLbl"));
    advance(1000);
    form->timermenu_Click(0);
    EXPECT_FALSE(hidden("TimeLbl"));
    EXPECT_EQ(text("TimeLbl"), "0:01");
    EXPECT_TRUE(action("timermenu0")->isChecked() && !action("timermenu1")->isChecked());
}

TEST_F(GameTest, FailedSaveKeepsTheOldFileAndRetriesLater)
{
    questPack(1, {"1,0,17,20-16;1,0,17,20-16,1-0"});
    start();
    const std::string before = readData("player.dat");
    playPuzzle(1, 1);
    {
        // A full disk: no file may grow past a few bytes while the win saves.
        FileSizeLimit full(4);
        drag(block(1), 0, 0);
    }
    ASSERT_FALSE(hidden("winimage"));
    EXPECT_EQ(readData("player.dat"), before);
    EXPECT_EQ(game().explorers().lines()[0], "None,Q1-1;0;0,");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].first.find("could not be saved"), std::string::npos);

    game().winimage_Click();
    game().step_Click(2);
    finishBuildUp();
    drag(block(1), 0, 0);
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;0,Q1-2;0;0,\r\n");
    EXPECT_EQ(dialogs.shown.size(), 1u);
}
