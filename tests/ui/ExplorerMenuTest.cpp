// Explorers on the title panel, the menus, the help panel and the hover beep.
#include "GameFixture.h"

#include "ui/app/FormAbout.h"
#include "ui/app/FormTellAFriend.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace ravel;
using namespace ravel::testing;

namespace {

// Types the name into the box and presses Create.
void create(Form1& f, const QString& name)
{
    auto* box = f.findChild<QLineEdit*>("inputExpBox");
    box->setText(name);
    QTest::mouseClick(f.findChild<QPushButton*>("ButCreateExp"), Qt::LeftButton);
}

QComboBox* combo(Form1& f)
{
    return f.findChild<QComboBox*>("ComboSelectExp");
}

} // namespace

TEST_F(GameTest, CreatingAnnaThenBen)
{
    start();
    create(*form, "Anna");
    create(*form, "Ben");
    EXPECT_EQ(readData("player.dat"), "None,\r\nAnna,\r\nBen,\r\n");
    EXPECT_EQ(readData("curpl.dat"), "2\r\n");
    EXPECT_EQ(game().explorers().current(), 2);
    EXPECT_EQ(action("CurrentExplorerMenu0")->text(), "Current Explorer: Ben");
    EXPECT_EQ(game().explorers().lines(), (std::vector<std::string>{"None,", "Anna,", "Ben,", ""}));
    EXPECT_EQ(find<QLineEdit>("inputExpBox")->text(), "");

    // Case matters; an existing name, "None" included, is refused.
    create(*form, "anna");
    EXPECT_EQ(combo(*form)->count(), 4);
    create(*form, "None");
    EXPECT_EQ(dialogs.lastText(), "That name exists already. To clear an Explorer, delete the name and create it again ");
    EXPECT_EQ(dialogs.lastTitle(), "Hmmm");
    EXPECT_EQ(combo(*form)->count(), 4);
}

TEST_F(GameTest, RefusedNames)
{
    start();
    const struct {
        QString name;
        const char* text;
    } cases[] = {
        {"a,b", "Explorer names may not contain a comma :("},
        {"", "You must enter something for a name..."},
        {"a\tb", "Explorer names may not contain a tab or a line break :("},
    };
    for (const auto& c : cases) {
        create(*form, c.name);
        EXPECT_EQ(dialogs.lastText(), c.text);
        EXPECT_EQ(dialogs.lastTitle(), "Doh!");
    }
    EXPECT_EQ(readData("player.dat"), "None,\r\n");
    // The box takes at most ten characters.
    auto* box = find<QLineEdit>("inputExpBox");
    box->clear();
    QTest::keyClicks(box, "Abcdefghijkl");
    EXPECT_EQ(box->text(), "Abcdefghij");
    // Enter in the box creates too.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(combo(*form)->currentText(), "Abcdefghij");
}

TEST_F(GameTest, NewExplorerLineDoesNotDamageALastLineWithoutLineEnd)
{
    writeData("player.dat", "None,Q1-1;5;5,\r\nAnna,Q1-1,");
    start();
    create(*form, "Ben");
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;5;5,\r\nAnna,Q1-1,\r\nBen,\r\n");
}

TEST_F(GameTest, DeletingAnnaMovesBenUp)
{
    start();
    create(*form, "Anna");
    create(*form, "Ben");
    form->ComboSelectExp_Click(1);
    dialogs.answers = {false};
    game().ButDeleteExp_Click();
    EXPECT_EQ(dialogs.lastText(), "Are you sure you want to Delete Anna?");
    EXPECT_EQ(combo(*form)->count(), 3);

    dialogs.answers = {true};
    game().ButDeleteExp_Click();
    EXPECT_EQ(combo(*form)->count(), 2);
    EXPECT_EQ(combo(*form)->itemText(1), "Ben");
    EXPECT_EQ(game().explorers().lines(), (std::vector<std::string>{"None,", "Ben,", ""}));
    EXPECT_EQ(readData("player.dat"), "None,\r\nBen,\r\n");
    EXPECT_EQ(game().explorers().current(), 0);
    EXPECT_EQ(readData("curpl.dat"), "0\r\n");

    dialogs.shown.clear();
    game().ButDeleteExp_Click();
    EXPECT_EQ(dialogs.lastText(), "You must select an explorer to delete.");
    EXPECT_EQ(dialogs.lastTitle(), "Okely Dokely");
    EXPECT_EQ(combo(*form)->count(), 2);
}

TEST_F(GameTest, NewChangeExplorerAsksOnlyDuringAPressedPuzzle)
{
    questPack(1, {"1,9,17,20-12,13-4"});
    writeData("int.dat", "piece one");
    writeData("int2.dat", "piece two");
    start();
    form->mainmenu_Click(1); // on the title panel: nothing but hiding help
    EXPECT_TRUE(dialogs.shown.empty());

    playPuzzle(1, 1);
    form->block_MouseDown(1, 1, 0, 5, 5);
    form->block_MouseUp(1, 1, 0, 5, 5);
    dialogs.answers = {false};
    form->mainmenu_Click(1);
    EXPECT_EQ(dialogs.lastText(), "Are you sure you want to exit this puzzle?");
    EXPECT_TRUE(hidden("UserPic"));
    EXPECT_TRUE(game().session().inProgress());

    lib.clear();
    dialogs.answers = {true};
    form->mainmenu_Click(1);
    EXPECT_FALSE(hidden("UserPic"));
    EXPECT_FALSE(game().session().inProgress());
    // Piece 2 was playing: back to piece 1.
    EXPECT_EQ(game().sound().musicPiece(), 1);

    // From the map: no question.
    game().ButStartGame_Click();
    game().ButHelpPlay_Click();
    game().QuestBox_Click(1);
    dialogs.shown.clear();
    form->mainmenu_Click(1);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(hidden("UserPic"));
    EXPECT_TRUE(hidden("map"));
}

TEST_F(GameTest, HelpPanelSetsTheClockBack)
{
    questPack(1, {"1,9,17,20-12,13-4"});
    start();
    playPuzzle(1, 1);
    form->block_MouseDown(1, 1, 0, 5, 5);
    form->block_MouseUp(1, 1, 0, 5, 5);
    advance(95'000);
    form->about_Click(1);
    EXPECT_FALSE(hidden("helppic"));
    EXPECT_EQ(find("helppic")->pos(), QPoint(0, 0));
    advance(30'000);
    EXPECT_EQ(text("TimeLbl"), "2:05");
    game().ButHelpPlay_Click();
    EXPECT_EQ(game().session().elapsedSeconds(), 95);
    EXPECT_EQ(text("TimeLbl"), "1:35");
    EXPECT_TRUE(hidden("helppic"));
}

TEST_F(GameTest, CheckHelpSkipsTheHelpPanel)
{
    start();
    click(find("CheckHelp"));
    EXPECT_TRUE(game().settings().skipHelp);
    game().ButStartGame_Click();
    EXPECT_TRUE(hidden("helppic") || find("helppic")->pos() != QPoint(0, 0));
    EXPECT_FALSE(hidden("QuestPic"));
    form->about_Click(1);
    EXPECT_FALSE(hidden("helppic"));
}

TEST_F(GameTest, AboutTwiceShowsAndHidesTheAboutWindow)
{
    start();
    form->about_Click(0);
    ASSERT_TRUE(form->aboutWindow());
    EXPECT_TRUE(form->aboutWindow()->isVisible());
    form->about_Click(0);
    EXPECT_FALSE(form->aboutWindow()->isVisible());
}

TEST_F(GameTest, FullInstructionsAndTellAFriendGoThroughTheShell)
{
    std::ofstream(programDir + "/readme.txt") << "Ravelnook\n";
    start();
    form->about_Click(2);
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], programDir + "/readme.txt");
    EXPECT_TRUE(dialogs.shown.empty());

    form->titletext_Click(0);
    EXPECT_FALSE(form->tellAFriendWindow());
    form->titletext_Click(1);
    ASSERT_TRUE(form->tellAFriendWindow());
    EXPECT_TRUE(form->tellAFriendWindow()->isVisible());
}

TEST_F(GameTest, FullInstructionsThatCannotOpenSaySo)
{
    const std::string readme = programDir + "/readme.txt";
    const struct {
        const char* what;
        bool there;
        bool opens;
        std::string said; // empty: nothing to say
        bool tried;
    } cases[] = {
        {"the file is missing", false, true, "The instructions file " + readme + " is missing.", false},
        {"no program opens it", true, false, "No program could open the instructions file " + readme + ".", true},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(readme);
        if (c.there)
            std::ofstream(readme) << "Ravelnook\n";
        shell.opens = c.opens;
        shell.opened.clear();
        dialogs.shown.clear();
        form->about_Click(2);
        EXPECT_EQ(shell.opened.size(), c.tried ? 1u : 0u);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.lastText(), c.said);
        EXPECT_EQ(dialogs.lastTitle(), "Ravelnook");
    }
}

TEST_F(GameTest, EnteringAHoverButtonBeepsOnce)
{
    start();
    lib.clear();
    pointerOver = find("ButStartGame");
    find<HoverButton>("ButStartGame")->pollHover();
    find<HoverButton>("ButStartGame")->pollHover();
    EXPECT_EQ(lib.count("FSOUND_PlaySound"), 1);
    pointerOver = nullptr;
    find<HoverButton>("ButStartGame")->pollHover();
    EXPECT_EQ(lib.count("FSOUND_PlaySound"), 1);
}

TEST_F(GameTest, SoundAndMusicMenusKeepOneMarkEach)
{
    start();
    form->soundmenu_Click(1);
    form->soundmenu_Click(1);
    EXPECT_TRUE(action("soundmenu1")->isChecked() && !action("soundmenu0")->isChecked());
    lib.clear();
    game().sound().PlayClick();
    EXPECT_EQ(lib.count("FSOUND_PlaySound"), 0);
    form->musicmenu_Click(1);
    EXPECT_TRUE(action("musicmenu1")->isChecked());
    EXPECT_TRUE(running(game().sound().TimerOggFade()));
}
