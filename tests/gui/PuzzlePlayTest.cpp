// Build-up, dragging with real mouse events, the win, the clock and the pause.
#include "GameFixture.h"

#include <QLabel>

#include <csignal>
#include <sys/resource.h>

using namespace ravel;
using namespace ravel::testing;

namespace {

// Caps the size of files this process writes, as a full disk would; restored on scope exit.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{bytes, old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
    rlimit old{};
};

int blockCount(const std::vector<BlockWidget*>& arr)
{
    return static_cast<int>(arr.size()) - 1;
}

} // namespace

TEST_F(GameTest, BuildUpTickByTick)
{
    questPack(1, {"1,9,17,20-12,13-3"});
    start();
    form->ButStartGame_Click();
    form->ButHelpPlay_Click();
    form->QuestBox_Click(1);
    form->step_Click(1);
    EXPECT_EQ(form->TimerPuzzleStart.tag(), "1");
    EXPECT_EQ(form->TimerPuzzleStart.interval(), 10); // the design's interval before the first build-up
    EXPECT_TRUE(form->TimerPuzzleStart.enabled());

    lib.clear();
    form->TimerPuzzleStart_Timer(); // tick 2: board, exit marker
    EXPECT_EQ(form->minimum->toolTip(), "Minimum Moves: 9");
    EXPECT_TRUE(!form->board->isHidden() && form->map->isHidden());
    EXPECT_EQ(form->target->pos(), QPoint(300, 120));
    EXPECT_FALSE(form->target->isHidden());
    EXPECT_EQ(form->TimerPuzzleStart.interval(), 1500);
    EXPECT_EQ(lib.count("FSOUND_PlaySound"), 1);
    EXPECT_EQ(blockCount(form->block), 0);

    form->TimerPuzzleStart_Timer(); // tick 3: the target
    EXPECT_EQ(form->TimerPuzzleStart.interval(), 200);
    ASSERT_EQ(blockCount(form->block), 1);
    EXPECT_EQ(form->block[1]->geometry(), QRect(35, 125, 92, 42));
    EXPECT_EQ(form->block[1]->tag, "1");
    EXPECT_EQ(form->Plaque_start->pos(), QPoint(60, 175));

    form->TimerPuzzleStart_Timer(); // tick 4: the vertical block
    ASSERT_EQ(blockCount(form->blockv), 1);
    EXPECT_EQ(form->blockv[1]->geometry(), QRect(185, 25, 42, 142));
    EXPECT_EQ(form->blockv[1]->index(), 1);

    form->TimerPuzzleStart_Timer(); // tick 5: the end
    EXPECT_FALSE(form->TimerPuzzleStart.enabled());
    EXPECT_EQ(lib.count("FSOUND_PlaySound"), 3);
    EXPECT_FALSE(form->Plaque_start->isHidden()); // quest 1, first build-up of the run
    EXPECT_TRUE(form->Timer_plaque.enabled());
    EXPECT_EQ(form->Plaque_start->tag, "done");

    // The next puzzle starts numbering at 1 again and shows no plaque.
    form->Plaque_start_Click();
    form->ButToMap_Click();
    form->step_Click(1);
    EXPECT_EQ(form->TimerPuzzleStart.interval(), 200);
    finishBuildUp();
    EXPECT_EQ(blockCount(form->block), 1);
    EXPECT_EQ(form->block[1]->index(), 1);
    EXPECT_TRUE(form->Plaque_start->isHidden());
}

TEST_F(GameTest, MalformedSpecsPlaceNothingAndTheBuildUpGoesOn)
{
    questPack(1, {"1,9,17,20-12,x-3,99-4,13,13-3"});
    start();
    playPuzzle(1, 1);
    EXPECT_EQ(blockCount(form->block), 1);
    EXPECT_EQ(blockCount(form->blockv), 1);
    EXPECT_FALSE(form->TimerPuzzleStart.enabled());
}

TEST_F(GameTest, BlockSlidesToTheObstacleAndSnapsByThresholds)
{
    // Target in row 2 (cells 12-13), a vertical three-cell block in column 4 rows 0-2.
    questPack(1, {"1,9,17,20-12,13-4"});
    start();
    playPuzzle(1, 1);
    BlockWidget* t = form->block[1];

    drag(t, 400, 0);
    // Held at Left 143 by the vertical block at 235, then snapped back into column 2.
    EXPECT_EQ(t->x(), 135);
    EXPECT_EQ(form->MovesLbl->text(), "1");
    EXPECT_TRUE(form->Timer.enabled());
    EXPECT_FALSE(form->ButReset->isHidden());

    // 21 pixels forward is a new cell; 29 back is not.
    drag(t, -50, 0);
    EXPECT_EQ(t->x(), 85);
    EXPECT_EQ(form->MovesLbl->text(), "2");
    drag(t, -29, 0);
    EXPECT_EQ(t->x(), 85);
    EXPECT_EQ(form->MovesLbl->text(), "2");
    drag(t, 21, 0);
    EXPECT_EQ(t->x(), 135);
    EXPECT_EQ(form->MovesLbl->text(), "3");
    // A press and release without travel counts nothing.
    drag(t, 0, 0);
    EXPECT_EQ(form->MovesLbl->text(), "3");
}

TEST_F(GameTest, TargetWinsAtTheEdgeForBothAxesAndNotOneShort)
{
    questPack(1, {"1,1,17,20-15,11-0;1,2,2,21-14"});
    writeData("player.dat", "None,\r\nAnna,\r\n");
    writeData("curpl.dat", "1");
    start();
    playPuzzle(1, 1);
    BlockWidget* t = form->block[1];
    drag(t, 50, 0); // from column 3 to the edge
    ASSERT_FALSE(form->winimage->isHidden());
    EXPECT_EQ(blockCount(form->block), 0);
    EXPECT_FALSE(form->Timer.enabled());
    EXPECT_EQ(form->playerLines[0], "None,Q1-1;0;1,");
    EXPECT_EQ(form->playerLines[1], "Anna,Q1-1,");
    EXPECT_FALSE(form->RecordTimeImg->isHidden());
    EXPECT_FALSE(form->RecordMovesImg->isHidden());
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;1,\r\nAnna,Q1-1,\r\n");
    EXPECT_EQ(form->justSolvedPuzzle, 1);

    form->winimage_Click();
    form->step_Click(2);
    finishBuildUp();
    BlockWidget* v = form->blockv[1];
    drag(v, 0, -50); // row 2 → row 1: not yet at the top
    EXPECT_EQ(v->y(), 75);
    EXPECT_TRUE(form->winimage->isHidden());
    drag(v, 0, -50);
    EXPECT_FALSE(form->winimage->isHidden());
    EXPECT_EQ(form->playerLines[1], "Anna,Q1-1,Q1-2,");
}

TEST_F(GameTest, OneColumnShortIsNoWin)
{
    questPack(1, {"1,1,17,20-13"});
    start();
    playPuzzle(1, 1);
    BlockWidget* t = form->block[1];
    EXPECT_EQ(t->x(), 85);
    drag(t, 100, 0);
    EXPECT_EQ(t->x(), 185);
    EXPECT_TRUE(form->winimage->isHidden());
    EXPECT_EQ(blockCount(form->block), 1);
}

TEST_F(GameTest, TargetAlreadyAtTheEdgeWinsAtFirstReleaseWithNoMoves)
{
    questPack(1, {"1,0,17,20-16"});
    start();
    playPuzzle(1, 1);
    drag(form->block[1], 0, 0);
    EXPECT_FALSE(form->winimage->isHidden());
    EXPECT_EQ(form->playerLines[0], "None,Q1-1;0;0,");
}

TEST_F(GameTest, DraggingDuringTheBuildUpStartsTheClockButMovesNothing)
{
    questPack(1, {"1,9,17,20-12,13-4"});
    start();
    form->ButStartGame_Click();
    form->ButHelpPlay_Click();
    form->QuestBox_Click(1);
    form->step_Click(1);
    form->TimerPuzzleStart_Timer();
    form->TimerPuzzleStart_Timer(); // the target is placed, the build-up still runs
    drag(form->block[1], 60, 0);
    EXPECT_EQ(form->block[1]->x(), 35);
    EXPECT_TRUE(form->Timer.enabled());
    EXPECT_EQ(form->MovesLbl->text(), "0");
}

TEST_F(GameTest, RightClickDuringTheBuildUpCountsNoMove)
{
    questPack(1, {"1,9,17,20-12,13-4,2-32"});
    start();
    playPuzzle(1, 1);
    drag(form->block[1], 50, 0); // a real move sets the drag's start
    ASSERT_EQ(form->MovesLbl->text(), "1");
    form->ButReset_Click();
    form->Timer.fire();
    form->StopPuzzleClock();
    form->StartPuzzle(1);
    for (int i = 0; i < 4; ++i)
        form->TimerPuzzleStart_Timer();
    ASSERT_TRUE(form->TimerPuzzleStart.enabled()); // the last block is still to come
    // No pause during the build-up, and the release of that right click is no move.
    QTest::mouseClick(form->block[2], Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(form->MovesLbl->text(), "0");
    EXPECT_NE(form->Timer.tag(), "paused");
}

TEST_F(GameTest, RightPressPausesAndAClickResumesTheClock)
{
    questPack(1, {"1,9,17,20-12,13-4"});
    start();
    playPuzzle(1, 1);
    drag(form->block[1], 50, 0);
    for (int i = 0; i < 42; ++i)
        form->Timer.fire();
    EXPECT_EQ(form->TimeLbl->text(), "0:42");

    QTest::mousePress(form->block[1], Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(form->block[1], Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(form->Timer.tag(), "paused");
    EXPECT_FALSE(form->Timer.enabled());
    EXPECT_TRUE(form->board->isHidden());
    EXPECT_EQ(form->TimeLbl->text(), "0:42");

    QTest::mouseClick(form->client, Qt::LeftButton, {}, QPoint(200, 300));
    EXPECT_EQ(form->Timer.tag(), "");
    EXPECT_TRUE(form->Timer.enabled());
    EXPECT_FALSE(form->board->isHidden());
    form->Timer.fire();
    EXPECT_EQ(form->TimeLbl->text(), "0:43");

    // A block held while the game pauses (the window was minimised) counts no move at its release.
    const QString moves = form->MovesLbl->text();
    form->block_MouseDown(1, 1, 0, 5, 5);
    form->PauseGame();
    form->block[1]->move(form->block[1]->x() - 50, form->block[1]->y());
    form->block_MouseUp(1, 1, 0, 5, 5);
    EXPECT_EQ(form->MovesLbl->text(), moves);
}

TEST_F(GameTest, ClockStopsAtItsLimit)
{
    questPack(1, {"1,9,17,20-12,13-4"});
    start();
    playPuzzle(1, 1);
    form->block_MouseDown(1, 1, 0, 5, 5);
    form->block_MouseUp(1, 1, 0, 5, 5);
    form->session.setElapsedSeconds(32766);
    form->Timer.fire();
    form->Timer.fire();
    EXPECT_EQ(form->session.elapsedSeconds(), 32767);
    EXPECT_EQ(form->TimeLbl->text(), "546:07");
}

TEST_F(GameTest, HidingTheClockKeepsItRunning)
{
    questPack(1, {"1,9,17,20-12,13-4"});
    start();
    playPuzzle(1, 1);
    form->block_MouseDown(1, 1, 0, 5, 5);
    form->block_MouseUp(1, 1, 0, 5, 5);
    form->timermenu_Click(1);
    EXPECT_TRUE(form->TimeLbl->isHidden());
    form->Timer.fire();
    form->timermenu_Click(0);
    EXPECT_FALSE(form->TimeLbl->isHidden());
    EXPECT_EQ(form->TimeLbl->text(), "0:01");
    EXPECT_TRUE(form->timermenu[0]->isChecked() && !form->timermenu[1]->isChecked());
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
        drag(form->block[1], 0, 0);
    }
    ASSERT_FALSE(form->winimage->isHidden());
    EXPECT_EQ(readData("player.dat"), before);
    EXPECT_EQ(form->playerLines[0], "None,Q1-1;0;0,");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].first.find("could not be saved"), std::string::npos);

    form->winimage_Click();
    form->step_Click(2);
    finishBuildUp();
    drag(form->block[1], 0, 0);
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;0,Q1-2;0;0,\r\n");
    EXPECT_EQ(dialogs.shown.size(), 1u);
}
