// The fewest moves of a puzzle is in plain sight on the map and the board, so no hint is needed
// to learn it, and the design's tooltip stays as it is.
#include "GameFixture.h"

#include <QLabel>

using namespace ravel;
using namespace ravel::testing;

namespace {

class MinimumShownTest : public GameTest {
protected:
    void press(int k)
    {
        QWidget* to = form->focusWidget() ? form->focusWidget() : form.get();
        QTest::keyClick(to, Qt::Key(k));
    }
    QLabel* mapLabel() const { return form->mapView().minimumLabel(); }
};

} // namespace

TEST_F(MinimumShownTest, TheMapNamesTheMinimumOfTheStepPointedAt)
{
    questPack(1, {"1,9,17,20-12,13-3,2-20;2,23,17,20-12,13-3,2-20"});
    start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    game().ButStartGame_Click();
    game().ButHelpPlay_Click();
    game().QuestBox_Click(1);
    ASSERT_TRUE(game().panels().map);
    // The stones say it to the pointer too, beside their picture.
    EXPECT_EQ(form->mapView().step(2)->toolTip(), "Puzzle 2: Minimum Moves: 23");

    // The arrows start on the first unsolved step: the label follows them.
    EXPECT_TRUE(mapLabel()->isHidden());
    press(Qt::Key_Right);
    EXPECT_FALSE(mapLabel()->isHidden());
    EXPECT_EQ(mapLabel()->text(), "Puzzle 2\nMinimum Moves: 23");
    press(Qt::Key_Left);
    EXPECT_EQ(mapLabel()->text(), "Puzzle 1\nMinimum Moves: 9");
    // The goal mark has no minimum; leaving the map takes the label away.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_TRUE(mapLabel()->isHidden());
    press(Qt::Key_Left);
    EXPECT_FALSE(mapLabel()->isHidden());
    game().step_Click(2);
    finishBuildUp();
    EXPECT_TRUE(mapLabel()->isHidden());
}

TEST_F(MinimumShownTest, TheBoardShowsTheMinimumWithoutAHint)
{
    questPack(1, {"1,9,17,20-12,13-3,2-20"});
    start();
    EXPECT_TRUE(hidden("MinimumLbl"));
    playPuzzle(1, 1);
    EXPECT_FALSE(hidden("MinimumLbl"));
    EXPECT_EQ(text("MinimumLbl"), "Minimum Moves: 9");
    EXPECT_EQ(find("minimum")->toolTip(), "Minimum Moves: 9");
    EXPECT_FALSE(game().session().hintUsed());
    // It lies clear of the buttons and the counters.
    for (const char* other : {"ButReset", "ButToMap", "ButNewQuest", "MovesLbl", "TimeBestLbl", "QuestPartImg"})
        EXPECT_FALSE(find("MinimumLbl")->geometry().intersects(find(other)->geometry())) << other;
    game().ButToMap_Click();
    EXPECT_TRUE(hidden("MinimumLbl"));
}
