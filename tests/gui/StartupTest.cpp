// Start-up, settings and shutdown of the main window.
#include "GameFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>

using namespace ravel;
using namespace ravel::testing;

TEST_F(GameTest, FirstLaunchCreatesPlayerFilesAndQuitWritesDefaults)
{
    start();
    EXPECT_EQ(form->windowTitle(), "Ravelnook");
    EXPECT_EQ(form->client->size(), QSize(399, 500));
    EXPECT_EQ(form->centralWidget(), form->client);
    EXPECT_EQ(form->UserPic->geometry(), QRect(0, 0, 400, 500));
    EXPECT_TRUE(form->UserPic->isVisible());
    EXPECT_EQ(form->QuestPic->pos(), QPoint(50, 190));
    EXPECT_EQ(form->map->pos(), QPoint(50, 190));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);

    EXPECT_EQ(readData("player.dat"), "None,\r\n");
    EXPECT_EQ(readData("curpl.dat"), "0\r\n");
    EXPECT_EQ(form->ComboSelectExp->count(), 1);
    EXPECT_EQ(form->ComboSelectExp->currentText(), "None");
    EXPECT_EQ(form->CurrentExplorerMenu[0]->text(), "Current Explorer: None");
    EXPECT_EQ(form->questCount, 0);
    EXPECT_EQ(form->QuestBox.size(), 1u);
    // Without a settings file tips 0 and 1 keep their design state.
    EXPECT_TRUE(!form->titletext[0]->isHidden() && !form->titletext[1]->isHidden());

    dialogs.answers = {false};
    form->mainmenu_Click(3);
    EXPECT_EQ(dialogs.lastText(), "Do you really want to Quit?");
    EXPECT_EQ(dialogs.lastTitle(), "Exit?");
    EXPECT_EQ(dialogs.icons.back(), Dialogs::Icon::Question);
    EXPECT_FALSE(form->shutDown());
    EXPECT_EQ(readData("help.dat"), "<none>");

    dialogs.answers = {true};
    form->mainmenu_Click(3);
    EXPECT_TRUE(form->shutDown());
    EXPECT_EQ(readData("help.dat"), "0,True,True,True\r\n");
    EXPECT_TRUE(lib.called("FSOUND_Close"));
}

TEST_F(GameTest, SettingsFileIsAppliedAndWrittenBack)
{
    writeData("help.dat", "1,False,False,False\r\n");
    start();
    EXPECT_TRUE(form->CheckHelp->isChecked());
    EXPECT_TRUE(form->soundmenu[1]->isChecked() && !form->soundmenu[0]->isChecked());
    EXPECT_TRUE(form->musicmenu[1]->isChecked() && !form->musicmenu[0]->isChecked());
    EXPECT_TRUE(form->timermenu[1]->isChecked() && !form->timermenu[0]->isChecked());
    EXPECT_TRUE(form->TimeLbl->isHidden());
    EXPECT_EQ(form->sound->musicOff(), -1);
    EXPECT_FALSE(form->TimerOggFade.enabled()); // music off from the start: no fade-out
    // A random tip was picked: exactly one shows.
    int tips = 0;
    for (auto* t : form->titletext)
        tips += t->isHidden() ? 0 : 1;
    EXPECT_EQ(tips, 1);
    form->close();
    EXPECT_EQ(readData("help.dat"), "1,False,False,False\r\n");
}

TEST_F(GameTest, ShortOrUnknownSettingsKeepDefaults)
{
    writeData("help.dat", "yes,maybe\r\n");
    start();
    EXPECT_FALSE(form->CheckHelp->isChecked());
    EXPECT_TRUE(form->soundmenu[0]->isChecked());
    EXPECT_TRUE(form->musicmenu[0]->isChecked());
    EXPECT_TRUE(form->timermenu[0]->isChecked());
    form->close();
    EXPECT_EQ(readData("help.dat"), "0,True,True,True\r\n");
}

TEST_F(GameTest, QuestPacksAreCountedWithoutGapsAndBoxesPlaced)
{
    questPack(1, {"1,9,17,20-12,13-3"});
    questPack(2, {"1,9,17,20-12,13-3"});
    questPack(4, {"1,9,17,20-12,13-3"});
    start();
    EXPECT_EQ(form->questCount, 2);
    ASSERT_EQ(form->QuestBox.size(), 3u);
    EXPECT_EQ(form->QuestBox[1]->y(), 25);
    EXPECT_EQ(form->QuestBox[2]->y(), 99);
    EXPECT_EQ(form->QuestBox[1]->x(), 25);
    EXPECT_EQ(form->QuestBox[1]->size(), QSize(235, 70));
    EXPECT_EQ(form->QuestBox[2]->tag, "2");
    EXPECT_EQ(form->QuestBox[1]->parentWidget(), form->QuestPic);
}

TEST_F(GameTest, PackNamesAreFoundWhateverTheirCase)
{
    writeQuestPack(data("q_1.pyx"), {"1,9,17,20-12,13-3"});
    writeQuestPack(data("Q_2.PYX"), {"1,9,17,20-12,13-3"});
    start();
    EXPECT_EQ(form->questCount, 2);
    EXPECT_TRUE(form->QuestBox[1]->hasPicture());
    EXPECT_TRUE(form->QuestBox[2]->hasPicture());
}

TEST_F(GameTest, FiveQuestPacksMakeThreeBoxes)
{
    for (int n = 1; n <= 5; ++n)
        questPack(n, {"1,9,17,20-12,13-3"});
    start();
    EXPECT_EQ(form->questCount, 5);
    ASSERT_EQ(form->QuestBox.size(), 4u);
    EXPECT_EQ(form->QuestBox[3]->y(), 173);
    EXPECT_NE(QString::fromStdString(form->questPack->DLLName()).indexOf("q_3.pyx", 0, Qt::CaseInsensitive), -1);
}

TEST_F(GameTest, CurrentExplorerOutsideTheListFallsBackToNone)
{
    writeData("player.dat", "None,\r\nAnna,\r\n");
    writeData("curpl.dat", " 1 \r\n");
    start();
    EXPECT_EQ(form->currentExplorer, 1);
    EXPECT_EQ(form->currentExpLbl->text(), "Current Explorer: Anna");
    form.reset();
    writeData("curpl.dat", "7");
    start();
    EXPECT_EQ(form->currentExplorer, 0);
    EXPECT_EQ(readData("curpl.dat"), "0\r\n");
}

TEST_F(GameTest, UnwritableDataFolderIsReportedOnceAndNothingIsLost)
{
    // The data folder is a file: nothing can be created in it.
    QDir(dir.path()).rmdir("data");
    std::ofstream(programDir + "/data") << "keep me";
    start();
    waitUntil([&] { return !dialogs.shown.empty(); });
    QTest::qWait(20);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The message names the file and why it could not be written.
    EXPECT_NE(dialogs.shown[0].first.find(programDir + "/data/player.dat: Not a directory"), std::string::npos)
        << dialogs.shown[0].first;
    form->close();
    EXPECT_EQ(readFileBytes(programDir + "/data", 100).value_or(""), "keep me");
    EXPECT_EQ(form->playerLines.front(), "None,");
}

TEST_F(GameTest, MinimisePausesTheRunningClockAndFadesMusic)
{
    questPack(1, {"1,9,17,20-12,13-3"});
    start();
    playPuzzle(1, 1);
    form->block_MouseDown(1, 1, 0, 5, 5);
    form->block_MouseUp(1, 1, 0, 5, 5);
    ASSERT_TRUE(form->Timer.enabled());
    form->showMinimized();
    form->Form_Resize();
    EXPECT_TRUE(form->TimerOggFade.enabled());
    EXPECT_EQ(form->Timer.tag(), "paused");
    EXPECT_FALSE(form->Timer.enabled());
    form->showNormal();
    form->Form_Resize();
    EXPECT_TRUE(form->TimerOggFadeIn.enabled());
    EXPECT_EQ(form->Timer.tag(), "paused"); // the puzzle waits for the player
}

TEST_F(GameTest, ShownFirstTheWindowStartsItsSoundOnceOnScreen)
{
    questPack(1, {"1,9,17,20-12,13-3"});
    AppServices s = services();
    s.showFirst = true;
    form = std::make_unique<Form1>(s);
    form->Form_Load();
    form->PlayClick(); // asked for before the window shows
    QCoreApplication::processEvents();
    EXPECT_TRUE(lib.calls.empty()); // not even the question for a driver
    EXPECT_TRUE(form->windowIcon().isNull());

    form->show();
    ASSERT_TRUE(waitUntil([&] { return lib.count("FSOUND_PlaySound") > 0; }));
    EXPECT_EQ(lib.callsOf("FSOUND_Init").size(), 1u);
    EXPECT_EQ(lib.callsOf("FSOUND_PlaySound").size(), 1u); // the click, still timely
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_TRUE(form->QuestBox[1]->hasPicture()); // read from its pack when asked for
}
