// The daily puzzle's entry on the quest list: shown from the shipped list, reached by Tab, started
// by the keyboard, and marked solved once won.
#include "GameFixture.h"

#include <QPushButton>

using namespace ravel;
using namespace ravel::testing;

TEST_F(GameTest, DailyButtonIsReachedByTabPlayedAndMarkedSolved)
{
    questPack(1, {"1,5,17,20-16"});
    // Every day of the week the same one-move puzzle, so any date the test runs on will do.
    std::string week = "first 2026-01-05\n";
    for (int i = 0; i < 7; ++i)
        week += "1,1,17,20-15\n";
    writeData("daily.txt", week);
    start();
    game().ButStartGame_Click();
    game().ButHelpPlay_Click();
    auto* daily = find<QPushButton>("ButDaily");
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(daily->isVisible());
    EXPECT_TRUE(daily->text().contains("Today"));
    EXPECT_TRUE(daily->accessibleName().startsWith("Today's puzzle, "));
    EXPECT_FALSE(daily->accessibleName().contains("solved"));

    // Tab from the quest list reaches it; Space starts it.
    form->activateWindow();
    find("QuestPic")->setFocus();
    for (int i = 0; i < 6 && QApplication::focusWidget() != daily; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), daily);
    QTest::keyClick(daily, Qt::Key_Space);
    ASSERT_TRUE(game().playingDaily());
    EXPECT_FALSE(daily->isVisible());
    finishBuildUp();
    ASSERT_EQ(blocks(Axis::Horizontal), 1);

    game().pickUp(Axis::Horizontal, 1);
    game().slideHeld(Axis::Horizontal, 1, 1);
    game().putDown(Axis::Horizontal, 1, false);
    ASSERT_TRUE(game().board().winShown);
    game().winimage_Click();
    EXPECT_TRUE(daily->isVisible());
    EXPECT_TRUE(daily->text().contains(QChar(0x2713)));
    EXPECT_TRUE(daily->accessibleName().contains("solved in 1 move"));
    EXPECT_FALSE(daily->accessibleName().contains("solved in 1 moves"));
    EXPECT_NE(readData(dailyCalendarFileName("None")), "<none>");
}

TEST_F(GameTest, NoDailyButtonWithoutTheList)
{
    questPack(1, {"1,5,17,20-16"});
    start();
    game().ButStartGame_Click();
    game().ButHelpPlay_Click();
    auto* daily = find<QPushButton>("ButDaily");
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->isHidden());
}
