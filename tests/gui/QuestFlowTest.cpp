// Quest list, quest map, the puzzle-screen buttons and quest completion.
#include "GameFixture.h"

#include <QComboBox>

using namespace ravel;
using namespace ravel::testing;

namespace {

// n puzzles whose target already stands at the exit: one release wins.
std::string quickRecords(int n, int firstMoves = 5)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += (i ? ";" : "") + std::string("1,") + std::to_string(firstMoves + 3 * i) + ",17,20-16";
    return s;
}

} // namespace

TEST_F(GameTest, QuestListPagingWithFourPacks)
{
    for (int n = 1; n <= 4; ++n)
        questPack(n, {quickRecords(1)});
    start();
    form->ButStartGame_Click();
    EXPECT_FALSE(form->helppic->isHidden()); // the help panel opens while CheckHelp is clear
    form->ButHelpPlay_Click();
    EXPECT_FALSE(form->QuestPic->isHidden());
    EXPECT_TRUE(form->UserPic->isHidden());

    lib.clear();
    form->ButMoreQuests_Click();
    EXPECT_EQ(lib.count("FSOUND_PlaySound"), 1);
    EXPECT_EQ(form->QuestBox[1]->tag, "4");
    EXPECT_TRUE(form->QuestBox[1]->hasPicture());
    EXPECT_FALSE(form->QuestBox[2]->hasPicture());
    EXPECT_EQ(form->QuestBox[2]->tag, "2"); // emptied slots keep their tags
    EXPECT_EQ(form->QuestBox[3]->tag, "3");

    // Empty slots and the banner at the top are no choice, and make no sound.
    lib.clear();
    form->QuestBox_Click(2);
    form->QuestBox_Click(0);
    EXPECT_EQ(lib.count("FSOUND_PlaySound"), 0);
    EXPECT_FALSE(form->QuestPic->isHidden());

    form->ButMoreQuests_Click();
    EXPECT_EQ(form->QuestBox[1]->tag, "1");
    EXPECT_EQ(form->QuestBox[3]->tag, "3");
    EXPECT_TRUE(form->QuestBox[3]->hasPicture());
}

TEST_F(GameTest, ChoosingAQuestOpensItsPackEvenAfterPaging)
{
    for (int n = 1; n <= 6; ++n)
        questPack(n, {quickRecords(n)});
    start();
    form->ButStartGame_Click();
    form->ButHelpPlay_Click();
    form->ButMoreQuests_Click(); // page 4-6 leaves the reader on pack 6
    form->QuestBox_Click(2);     // quest 5
    EXPECT_EQ(form->currentQuest, 5);
    EXPECT_EQ(form->puzzleRecords.size(), 5u);
    EXPECT_EQ(form->step.size(), 6u);
    EXPECT_FALSE(form->map->isHidden());
    EXPECT_TRUE(form->QuestPic->isHidden());
    EXPECT_FALSE(form->ButNewQuest->isHidden());
}

TEST_F(GameTest, MapLayoutForEighteenAndNineteenPuzzles)
{
    questPack(1, {quickRecords(18)});
    questPack(2, {quickRecords(19)});
    rng = SequenceRandom{0.5}; // offsets of 0
    start();
    form->ButStartGame_Click();
    form->ButHelpPlay_Click();
    form->QuestBox_Click(1);
    ASSERT_EQ(form->step.size(), 19u);
    EXPECT_EQ(form->step[4]->geometry(), QRect(220, 25, 50, 50));  // row 0, column 4
    EXPECT_EQ(form->step[5]->geometry(), QRect(20, 75, 50, 50));   // row 1, column 0
    EXPECT_EQ(form->step[18]->geometry(), QRect(170, 175, 50, 50)); // row 3, column 3
    EXPECT_EQ(form->stepX->geometry(), QRect(215, 170, 60, 60));
    EXPECT_EQ(form->MapIcon->geometry(), QRect(14, 30, 54, 28));

    form->ButNewQuest_Click();
    form->QuestBox_Click(2);
    ASSERT_EQ(form->step.size(), 20u);
    EXPECT_EQ(form->step[1]->geometry(), QRect(63, 25, 43, 43)); // 20 + 42.5 at the nearest pixel
    // The goal at position 20: row 3, column 2 at 100, 147.5, 51 x 51.
    const QRect goal = form->stepX->geometry();
    EXPECT_EQ(goal.x(), 100);
    EXPECT_TRUE(goal.y() == 147 || goal.y() == 148);
    EXPECT_EQ(goal.width(), 51);
}

TEST_F(GameTest, DifficultyDotsFollowMinimumMoves)
{
    questPack(1, {"1,11,17,20-16;1,12,17,20-16;1,19,17,20-16;1,20,17,20-16;1,29,17,20-16;1,30,17,20-16"});
    start();
    playPuzzle(1, 1);
    form->ButToMap_Click();
    const int expected[] = {0, 1, 1, 2, 2, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(form->step[static_cast<size_t>(i + 1)]->picture().cacheKey(),
                  form->stepimg[static_cast<size_t>(expected[i])]->picture().cacheKey())
            << "step " << i + 1;
}

TEST_F(GameTest, SolvingEveryPuzzleBlinksTheFootprintFlashesTheGoalAndShowsTheReward)
{
    questPack(1, {quickRecords(2)});
    writeData("player.dat", "None,\r\nAnna,\r\n");
    writeData("curpl.dat", "1");
    start();
    playPuzzle(1, 1);
    drag(form->block[1], 0, 0);
    ASSERT_FALSE(form->winimage->isHidden());
    form->winimage_Click();
    EXPECT_FALSE(form->map->isHidden());
    ASSERT_EQ(form->footstep.size(), 2u);
    EXPECT_EQ(form->footstep[1]->tag, "1");
    EXPECT_TRUE(form->StepTime.enabled());
    EXPECT_FALSE(form->goalShowsReached());

    // The blink: ten ticks, ending visible, and no goal flash for an unfinished quest.
    for (int i = 0; i < 10; ++i)
        form->StepTime_Timer();
    EXPECT_FALSE(form->StepTime.enabled());
    EXPECT_FALSE(form->footstep[1]->isHidden());
    EXPECT_FALSE(form->TimerWin.enabled());
    EXPECT_EQ(form->justSolvedPuzzle, 0);

    dialogs.shown.clear();
    form->stepX_Click();
    EXPECT_EQ(dialogs.lastText(), "You must complete all the steps of the quest first!");
    EXPECT_EQ(dialogs.lastTitle(), "Doh!");

    // The last puzzle: blink, then the goal flashes 15 times and the reward shows.
    form->step_Click(2);
    finishBuildUp();
    drag(form->block[1], 0, 0);
    form->winimage_Click();
    EXPECT_FALSE(form->goalShowsReached()); // kept open for the flash
    lib.clear();
    for (int i = 0; i < 10; ++i)
        form->StepTime_Timer();
    EXPECT_TRUE(form->TimerWin.enabled());
    EXPECT_EQ(lib.count("FSOUND_PlaySound"), 1); // the win sound starts the flash
    for (int i = 0; i < 14; ++i)
        form->TimerWin_Timer();
    EXPECT_TRUE(form->TimerWin.enabled());
    form->TimerWin_Timer();
    EXPECT_FALSE(form->TimerWin.enabled());
    EXPECT_TRUE(form->goalShowsReached());
    EXPECT_FALSE(form->board->isHidden());
    EXPECT_TRUE(form->map->isHidden());
    EXPECT_EQ(form->board->picture().toImage().pixelColor(10, 10), QColor(Qt::yellow));
    EXPECT_EQ(lib.count("FSOUND_PlaySound"), 3); // photo, then quest

    // A click on the reward returns to the map; the goal now shows the reached look at once.
    QTest::mouseClick(form->board, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(form->map->isHidden());
    EXPECT_TRUE(form->board->isHidden());
    form->ButNewQuest_Click();
    form->QuestBox_Click(1);
    EXPECT_TRUE(form->goalShowsReached());
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;0,Q1-2;0;0,\r\nAnna,Q1-1,Q1-2,\r\n");
}

TEST_F(GameTest, ExplorerNamedLikeAKeyDoesNotSeeThatPuzzleSolved)
{
    questPack(1, {quickRecords(3)});
    writeData("player.dat", "None,\r\nQ1-3,\r\n");
    writeData("curpl.dat", "1");
    start();
    playPuzzle(1, 1);
    form->ButToMap_Click();
    EXPECT_EQ(form->footstep.size(), 1u);
    EXPECT_EQ(form->questComplete, 0);
}

TEST_F(GameTest, ExplorerNoneSeesEveryRecordAsSolved)
{
    questPack(1, {quickRecords(3)});
    writeData("player.dat", "None,Q1-2;40;7,\r\nAnna,Q1-1,\r\n");
    start();
    form->ButStartGame_Click();
    form->QuestBox_Click(1);
    ASSERT_EQ(form->footstep.size(), 2u);
    EXPECT_EQ(form->footstep[1]->tag, "2");
    form->footstep_Click(1);
    EXPECT_EQ(form->currentPuzzle, 2);
    EXPECT_EQ(form->TimeBestLbl->text(), "0:40");
    EXPECT_EQ(form->MovesBestLbl->text(), "7");
    EXPECT_EQ(form->PuzLbl->text(), "Puzzle 2");
}

TEST_F(GameTest, PuzzleScreenButtonsAskOnlyWhenSomethingWouldBeLost)
{
    questPack(1, {"1,9,17,20-12,13-4;1,9,17,20-12"});
    start();
    form->ButStartGame_Click();
    form->ButHelpPlay_Click();
    form->ButToMap_Click();
    EXPECT_EQ(dialogs.lastText(), "Select A quest to see it's map");
    EXPECT_EQ(dialogs.lastTitle(), "Bonk");

    form->QuestBox_Click(1);
    form->step_Click(1);
    form->TimerPuzzleStart_Timer();
    form->TimerPuzzleStart_Timer();
    // To the map during the build-up: no question, the build-up stops, its blocks go.
    dialogs.shown.clear();
    form->ButToMap_Click();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(form->TimerPuzzleStart.enabled());
    EXPECT_EQ(form->block.size(), 1u);
    EXPECT_FALSE(form->map->isHidden());

    form->step_Click(1);
    finishBuildUp();
    form->block_MouseDown(1, 1, 0, 5, 5);
    form->block_MouseUp(1, 1, 0, 5, 5);
    // Reset in the first second: nothing to start over yet.
    form->ButReset_Click();
    EXPECT_EQ(dialogs.lastText(), "You Haven't Made a move yet...");
    form->Timer.fire();
    dialogs.answers = {false};
    form->ButReset_Click();
    EXPECT_EQ(dialogs.lastText(), "Are you sure you want to start this puzzle over?");
    EXPECT_EQ(form->session.elapsedSeconds(), 1);
    dialogs.answers = {true};
    form->ButReset_Click();
    EXPECT_EQ(form->session.elapsedSeconds(), 0);
    EXPECT_TRUE(form->TimerPuzzleStart.enabled());
    EXPECT_EQ(form->TimeLbl->text(), "0:00");

    finishBuildUp();
    form->block_MouseDown(1, 1, 0, 5, 5);
    form->block_MouseUp(1, 1, 0, 5, 5);
    dialogs.answers = {false};
    form->ButToMap_Click();
    EXPECT_EQ(dialogs.lastText(), "Are you sure you want to exit this puzzle?");
    EXPECT_TRUE(form->map->isHidden());
    dialogs.answers = {false};
    form->ButNewQuest_Click();
    EXPECT_EQ(dialogs.lastText(), "Are you sure you want to exit your current quest?");
    EXPECT_TRUE(form->QuestPic->isHidden());
    dialogs.answers = {true};
    form->ButNewQuest_Click();
    EXPECT_FALSE(form->QuestPic->isHidden());
    EXPECT_FALSE(form->session.inProgress());
    EXPECT_EQ(form->TimeLbl->text(), "---");

    // From the map the quest list comes without a question.
    form->QuestBox_Click(1);
    dialogs.shown.clear();
    form->ButNewQuest_Click();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(form->QuestPic->isHidden());
}

TEST_F(GameTest, ResetAfterAWinStartsOverWithoutAsking)
{
    questPack(1, {quickRecords(1)});
    start();
    playPuzzle(1, 1);
    form->block_MouseDown(1, 1, 0, 5, 5);
    form->Timer.fire();
    form->block_MouseUp(1, 1, 0, 5, 5);
    ASSERT_FALSE(form->winimage->isHidden());
    EXPECT_FALSE(form->ButReset->isHidden());
    dialogs.shown.clear();
    form->ButReset_Click();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(form->winimage->isHidden());
    EXPECT_TRUE(form->TimerPuzzleStart.enabled());
}
