// The keys are written where a player looks: a Keys page in How to Play, and Enter named beside
// every "Click" of the pictures, and doing what the click does.
#include "GameFixture.h"

#include <QPushButton>

using namespace ravel;
using namespace ravel::testing;

TEST_F(GameTest, HowToPlayHasAKeysPage)
{
    start();
    game().ButStartGame_Click();
    ASSERT_TRUE(game().panels().help);
    auto* keys = find<QPushButton>("ButKeys");
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(hidden("KeysPage"));
    EXPECT_EQ(keys->text(), "Keys");
    click(keys);
    ASSERT_FALSE(hidden("KeysPage"));
    const QString page = text("KeysPage");
    for (const char* key : {"Tab", "Space or Enter", "Arrow keys", "Escape", "<b>P</b>", "<b>H</b>", "<b>R</b>",
                            "Ctrl+Z", "Ctrl+Y", "Undo lowers the move count"})
        EXPECT_TRUE(page.contains(key)) << key;
    EXPECT_EQ(keys->text(), "How to Play");
    // Play and the switch stay where they were, uncovered.
    for (const char* other : {"ButHelpPlay", "CheckHelp", "Label5_0"})
        EXPECT_FALSE(find("KeysPage")->geometry().intersects(find(other)->geometry())) << other;
    click(keys);
    EXPECT_TRUE(hidden("KeysPage"));
    // Opened again, the help starts on its own page.
    click(keys);
    game().ButHelpPlay_Click();
    game().DoHelp();
    EXPECT_TRUE(hidden("KeysPage"));
}

TEST_F(GameTest, ThePauseAndTheWinSayEnterBesideClickAndEnterDoesIt)
{
    questPack(1, {"1,1,17,20-15"}); // the target one column short of its exit
    start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    playPuzzle(1, 1);
    EXPECT_TRUE(hidden("PauseKeysLbl"));
    game().pressBlock(Axis::Horizontal, 1, 1);
    game().releaseBlock(Axis::Horizontal, 1, 3);
    game().PauseGame();
    ASSERT_TRUE(game().session().paused());
    EXPECT_FALSE(hidden("PauseKeysLbl"));
    EXPECT_EQ(text("PauseKeysLbl"), "or press Enter");
    // Even with a button in focus while the board is hidden, Enter resumes, as the screen says.
    find("ButToMap")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(form->focusWidget(), find("ButToMap"));
    QTest::keyClick(find("ButToMap"), Qt::Key_Return);
    EXPECT_FALSE(game().session().paused());
    EXPECT_FALSE(game().panels().map);
    EXPECT_TRUE(hidden("PauseKeysLbl"));

    EXPECT_TRUE(hidden("WinKeysLbl"));
    game().pressBlock(Axis::Horizontal, 1, 1);
    game().releaseBlock(Axis::Horizontal, 1, 4);
    ASSERT_FALSE(hidden("winimage"));
    EXPECT_FALSE(hidden("WinKeysLbl"));
    EXPECT_EQ(text("WinKeysLbl"), "or press Enter");
    QTest::keyClick(form->focusWidget() ? form->focusWidget() : form.get(), Qt::Key_Return);
    EXPECT_TRUE(game().panels().map);
    EXPECT_TRUE(hidden("WinKeysLbl"));
}
