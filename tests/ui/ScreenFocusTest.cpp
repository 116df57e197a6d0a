// Keyboard focus follows the screen on top: the Tab order of each screen, where the focus starts,
// the board's blocks and its buttons, and the two small windows.
#include "GameFixture.h"

#include "ui/app/FormAbout.h"
#include "ui/app/FormTellAFriend.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace ravel;
using namespace ravel::testing;

namespace {

class ScreenFocusTest : public GameTest {
protected:
    void startActive()
    {
        start();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QWidget* focus() const { return form->focusWidget(); }
    // A key where the player's keyboard sends it: to the focused control.
    void press(int k, Qt::KeyboardModifiers mods = {})
    {
        QWidget* to = focus() ? focus() : form.get();
        QTest::keyClick(to, Qt::Key(k), mods);
    }
    // What has the focus: a control's name, or the block the board's focus is on.
    QString at() const
    {
        QWidget* f = focus();
        if (!f)
            return "<none>";
        if (f == find("board") && form->focusedBlock())
            return form->focusedBlock()->objectName();
        return f->objectName();
    }
    // Tab pressed `n` times, what has the focus after each.
    QStringList tabs(int n, bool back = false)
    {
        QStringList out;
        for (int i = 0; i < n; ++i) {
            press(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            out << at();
        }
        return out;
    }
};

// Target 20-12 (row 2, columns 0-1), a vertical 13-3 in column 3 rows 0-2, a horizontal 2-20 in
// row 3 columns 2-3.
const char* kPuzzle = "1,9,17,20-12,13-3,2-20";

} // namespace

TEST_F(ScreenFocusTest, EachScreenTabsThroughItsOwnControlsInReadingOrder)
{
    for (int q = 1; q <= 4; ++q)
        questPack(q, {std::string(kPuzzle) + ";" + kPuzzle});
    startActive();

    // The title: the Explorer list first; nothing of the covered screens takes the focus.
    EXPECT_EQ(at(), "ComboSelectExp");
    EXPECT_EQ(tabs(5), (QStringList{"ButDeleteExp", "inputExpBox", "ButCreateExp", "ButStartGame", "ComboSelectExp"}));
    EXPECT_EQ(tabs(2, true), (QStringList{"ButStartGame", "ButCreateExp"}));
    for (const char* covered : {"ButMoreQuests", "ButHelpPlay", "CheckHelp", "ButReset", "board", "QuestPic", "map"})
        EXPECT_EQ(find(covered)->focusPolicy(), Qt::NoFocus) << covered;

    // The help: its Play, then the switch.
    game().ButStartGame_Click();
    ASSERT_FALSE(hidden("helppic"));
    EXPECT_EQ(at(), "ButHelpPlay");
    EXPECT_EQ(tabs(3), (QStringList{"CheckHelp", "ButKeys", "ButHelpPlay"}));
    EXPECT_EQ(find("ComboSelectExp")->focusPolicy(), Qt::NoFocus);

    // The quest list: the list itself (its arrows choose a banner), Make a Puzzle, then More Quests.
    game().ButHelpPlay_Click();
    EXPECT_EQ(at(), "QuestPic");
    EXPECT_EQ(tabs(2), (QStringList{"ButMakePuzzle", "ButMoreQuests"}));
    EXPECT_FALSE(form->choiceRingShown()); // one ring: More Quests has it
    EXPECT_EQ(tabs(1), QStringList{"QuestPic"});
    EXPECT_EQ(form->keyChoice(), 1);
    press(Qt::Key_Down);
    EXPECT_EQ(form->keyChoice(), 2);
    EXPECT_EQ(at(), "QuestPic");

    // The map: the first puzzle without a footprint is chosen.
    game().QuestBox_Click(1);
    EXPECT_EQ(at(), "map");
    EXPECT_EQ(form->keyChoice(), 1);
    EXPECT_TRUE(form->choiceRingShown());

    // The puzzle: the board first, its blocks in reading order, then the buttons, and back.
    game().step_Click(1);
    finishBuildUp();
    EXPECT_EQ(at(), "board");
    EXPECT_EQ(form->focusedBlock(), nullptr);
    EXPECT_EQ(tabs(6), (QStringList{"blockv1", "block1", "block2", "ButNewQuest", "ButToMap", "blockv1"}));
    EXPECT_EQ(tabs(2, true), (QStringList{"ButToMap", "ButNewQuest"}));
    EXPECT_EQ(tabs(1, true), QStringList{"block2"});
    EXPECT_TRUE(form->focusRingShown());
    // Once a block has moved, Reset shows and joins the order after To Map.
    press(Qt::Key_Space);
    press(Qt::Key_Left);
    press(Qt::Key_Space);
    ASSERT_FALSE(hidden("ButReset"));
    EXPECT_EQ(tabs(4), (QStringList{"ButNewQuest", "ButToMap", "ButReset", "blockv1"}));
}

TEST_F(ScreenFocusTest, APuzzleIsResetAndLeftByKeysWithOneFocusRing)
{
    questPack(1, {std::string(kPuzzle) + ";" + kPuzzle});
    startActive();
    playPuzzle(1, 1);
    ASSERT_EQ(at(), "board");

    tabs(2); // the target
    ASSERT_EQ(form->focusedBlock(), block(1));
    press(Qt::Key_Space);
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    ASSERT_EQ(text("MovesLbl"), "1");
    advance(1000);

    // R asks as Reset does; No keeps the board.
    dialogs.answers = {false};
    press(Qt::Key_R);
    EXPECT_EQ(dialogs.lastText(), "Are you sure you want to start this puzzle over?");
    EXPECT_EQ(text("MovesLbl"), "1");
    dialogs.answers = {true};
    press(Qt::Key_R);
    finishBuildUp();
    EXPECT_EQ(text("MovesLbl"), "0");
    EXPECT_EQ(block(1)->x(), 35);

    // F1 and back: the ring is on one control at a time.
    tabs(1);
    ASSERT_TRUE(form->focusRingShown());
    press(Qt::Key_F1);
    ASSERT_FALSE(hidden("helppic"));
    EXPECT_EQ(at(), "ButHelpPlay");
    EXPECT_FALSE(form->focusRingShown());
    press(Qt::Key_Return);
    ASSERT_TRUE(hidden("helppic"));
    EXPECT_EQ(focus(), find("board"));
    // Enter on a button is the button's: To Map asks and leaves.
    for (int i = 0; i < 6 && at() != "ButToMap"; ++i)
        tabs(1);
    ASSERT_EQ(at(), "ButToMap");
    EXPECT_FALSE(form->focusRingShown());
    dialogs.answers = {true};
    press(Qt::Key_Return);
    EXPECT_FALSE(hidden("map"));
    EXPECT_EQ(at(), "map");
}

TEST_F(ScreenFocusTest, TheRingFollowsABlockTheMouseDrags)
{
    questPack(1, {kPuzzle});
    startActive();
    playPuzzle(1, 1);
    tabs(2);
    ASSERT_EQ(form->focusedBlock(), block(1));
    const QPoint grab(10, 10);
    QTest::mousePress(block(1), Qt::LeftButton, {}, grab);
    QTest::mouseMove(block(1), grab + QPoint(30, 0));
    EXPECT_EQ(form->boardView().focusRingRect(), block(1)->geometry());
    QTest::mouseRelease(block(1), Qt::LeftButton, {}, grab + QPoint(30, 0));
    EXPECT_EQ(block(1)->x(), 85);
    EXPECT_EQ(form->boardView().focusRingRect(), block(1)->geometry());
}

TEST_F(ScreenFocusTest, AboutAndTellAFriendTakeTheKeysAndCloseOnEscape)
{
    startActive();
    form->about_Click(0);
    QPointer<FormAbout> about = form->aboutWindow();
    ASSERT_TRUE(about && about->isVisible());
    EXPECT_EQ(about->focusWidget(), about->cmdOK);
    QTest::keyClick(about->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());

    form->titletext_Click(1);
    QPointer<FormTellAFriend> tell = form->tellAFriendWindow();
    ASSERT_TRUE(tell && tell->isVisible());
    EXPECT_EQ(tell->focusWidget(), tell->emaillbl);
    QTest::keyClicks(tell->emaillbl, "a@b.example");
    QTest::keyClick(tell->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(tell->isVisible());
    EXPECT_TRUE(tell->emaillbl->text().isEmpty());
    EXPECT_TRUE(shell.opened.empty());
}

// Enter acts where the ring stands: on the title's push buttons as on the game's own, and on the
// banner the quest list rings as it appears.
TEST_F(ScreenFocusTest, EnterActsOnTheRingedControl)
{
    questPack(1, {kPuzzle});
    questPack(2, {kPuzzle});
    startActive();

    // Explorer list, Delete, the name box: a name typed, then Enter on Create makes the Explorer.
    tabs(2);
    ASSERT_EQ(at(), "inputExpBox");
    QTest::keyClicks(focus(), "Ann");
    tabs(1);
    ASSERT_EQ(at(), "ButCreateExp");
    press(Qt::Key_Return);
    EXPECT_EQ(game().explorers().names().back(), "Ann");
    EXPECT_EQ(find<QLineEdit>("inputExpBox")->text(), "");

    // Play, the help's Play, by Enter: the list appears with its ring on the first banner.
    for (int i = 0; i < 5 && at() != "ButStartGame"; ++i)
        tabs(1);
    press(Qt::Key_Return);
    ASSERT_EQ(at(), "ButHelpPlay");
    press(Qt::Key_Return);
    ASSERT_TRUE(hidden("helppic"));
    EXPECT_EQ(at(), "QuestPic");
    EXPECT_TRUE(form->choiceRingShown());
    EXPECT_EQ(form->keyChoice(), 1);
    press(Qt::Key_Return);
    EXPECT_FALSE(hidden("map"));
    EXPECT_EQ(game().currentQuest(), 1);
}
