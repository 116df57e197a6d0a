// Plays the installed game's data through the game window, as the installed program would find
// it: the content of DESTDIR/usr/share/ravelnook, the player's files in $XDG_DATA_HOME.
// install_test.sh runs its two steps in separate processes, with the install read-only.
#include "gui/GameFixture.h"

#include "rules/puzzle/Solver.h"
#include "rules/quests/PlayerData.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>

using namespace ravel;
using namespace ravel::testing;

namespace {

class InstalledGame : public GameTest {
protected:
    void startInstalled()
    {
        const char* bindir = std::getenv("RAVEL_INSTALLED_BINDIR");
        ASSERT_NE(bindir, nullptr);
        AppServices s;
        s.programDir = bindir;
        s.locations = locateData(bindir, {RAVEL_RELATIVE_DATADIR, RAVEL_RELATIVE_DOCDIR}, UserEnvironment::fromProcess());
        s.dialogs = &dialogs;
        s.sound = &lib;
        s.random = &rng;
        s.shell = &shell;
        s.pointerProbe = [this] { return pointerOver; };
        form = std::make_unique<Form1>(s);
        form->Form_Load();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        std::printf("content %s\nplayer  %s\n", s.locations.contentDir.c_str(), s.locations.playerDir.c_str());
    }
};

} // namespace

TEST_F(InstalledGame, CreateAnExplorerWinPuzzleOneAndQuit)
{
    startInstalled();
    EXPECT_FALSE(form->locations().portable);
    ASSERT_GE(form->questCount, 1);
    form->inputExpBox->setText("Tester");
    form->ButCreateExp_Click();
    ASSERT_EQ(form->currentExplorer, 1);
    form->CheckHelp->setChecked(true);
    form->musicmenu_Click(1);
    form->timermenu_Click(1);

    playPuzzle(1, 1);
    const auto record = parseRecord(form->puzzleRecords.at(0));
    ASSERT_TRUE(record);
    const SolveResult result = solve(*record);
    ASSERT_TRUE(result.solved());
    std::vector<BlockWidget*> widgetOf;
    size_t h = 1, v = 1;
    for (const BlockSpec& b : record->blocks)
        widgetOf.push_back(kindInfo(b.kind)->horizontal ? form->block[h++] : form->blockv[v++]);
    for (const SolverMove& m : result.moves) {
        const bool horizontal = kindInfo(m.kind)->horizontal;
        const int cells = horizontal ? (m.to % 6 - m.from % 6) : (m.to / 6 - m.from / 6);
        drag(widgetOf[static_cast<size_t>(m.block)], horizontal ? cells * 50 : 0, horizontal ? 0 : cells * 50, 5);
    }
    ASSERT_FALSE(form->winimage->isHidden());
    form->winimage_Click();

    dialogs.answers = {true};
    form->mainmenu_Click(3); // Main > Quit, Yes
    EXPECT_TRUE(form->shutDown());
    EXPECT_TRUE(dialogs.shown.size() == 1 && dialogs.shown[0].first == "Do you really want to Quit?");
}

TEST_F(InstalledGame, FindsTheExplorerFootprintSettingsAndThePlayersQuestAfterARestart)
{
    startInstalled();
    EXPECT_TRUE(dialogs.shown.empty()); // no complaint about an unwritable folder
    ASSERT_EQ(form->currentExplorer, 1);
    EXPECT_EQ(form->ComboSelectExp->currentText(), "Tester");
    EXPECT_TRUE(form->CheckHelp->isChecked());
    EXPECT_TRUE(form->musicmenu[1]->isChecked());
    EXPECT_TRUE(form->timermenu[1]->isChecked());
    EXPECT_TRUE(form->soundmenu[0]->isChecked());

    form->ButStartGame_Click();
    form->QuestBox_Click(1);
    ASSERT_GE(form->footstep.size(), 2u);
    EXPECT_EQ(form->footstep[1]->tag, "1");

    // The script put Q_5.pyx into the player's folder: it is quest 5, ahead of any shipped one.
    EXPECT_EQ(form->questCount, 5);
    const auto pack5 = form->locations().questPackPath(5);
    ASSERT_TRUE(pack5.has_value());
    EXPECT_EQ(pack5->rfind(form->locations().playerDir, 0), 0u);
    form->ButNewQuest_Click();
    form->ButMoreQuests_Click();
    EXPECT_EQ(form->QuestBox[2]->tag, "5");
    form->QuestBox_Click(2);
    EXPECT_EQ(form->currentQuest, 5);
    EXPECT_FALSE(form->puzzleRecords.empty());
    form->close();
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
