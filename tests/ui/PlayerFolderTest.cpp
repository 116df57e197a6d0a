// The player's files in their own folder apart from the shipped content, the player's own
// quest packs, and the orderly end on a signal.
#include "GameFixture.h"

#include "platform/app/SignalShutdown.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QElapsedTimer>

#include <algorithm>
#include <csignal>
#include <filesystem>

using namespace ravel;
using namespace ravel::testing;

namespace {

// Shipped content in programDir/share, the player's folder in programDir/home: an installed game.
class SplitFoldersTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        shipped = programDir + "/share";
        home = programDir + "/home/ravelnook";
        std::filesystem::create_directories(shipped);
    }

    void startSplit()
    {
        AppServices s = services();
        s.locations.contentDir = shipped;
        s.locations.playerDir = home;
        s.locations.readmePath = programDir + "/doc/readme.txt";
        form = std::make_unique<Form1>(s);
        form->Form_Load();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void shippedPack(int n, const QuestPackSpec& spec) const
    {
        writeQuestPack(shipped + "/Q_" + std::to_string(n) + ".pyx", spec);
    }
    std::string homeFile(const std::string& name) const
    {
        return readFileBytes(home + "/" + name, 1 << 20).value_or("<none>");
    }

    std::string shipped;
    std::string home;
};

} // namespace

TEST_F(SplitFoldersTest, PlayersFilesGoToTheirFolderAndTheShippedFolderIsOnlyRead)
{
    for (int n = 1; n <= 2; ++n)
        shippedPack(n, {"1,1,17,20-15"});
    startSplit();
    EXPECT_EQ(game().questList().count, 2);
    EXPECT_EQ(homeFile("player.dat"), "None,\r\n");
    EXPECT_EQ(homeFile("curpl.dat"), "0\r\n");

    game().ButCreateExp_Click("Anna");
    playPuzzle(1, 1);
    drag(block(1), 50, 0);
    ASSERT_FALSE(hidden("winimage"));
    form->soundmenu_Click(1);
    form->close();

    EXPECT_EQ(homeFile("player.dat"), "None,Q1-1;0;1,\r\nAnna,Q1-1,\r\n");
    EXPECT_EQ(homeFile("curpl.dat"), "1\r\n");
    EXPECT_EQ(homeFile("help.dat"), "0,False,True,True\r\n");
    std::vector<std::string> inShipped;
    for (const auto& e : std::filesystem::directory_iterator(shipped))
        inShipped.push_back(e.path().filename().string());
    std::sort(inShipped.begin(), inShipped.end());
    EXPECT_EQ(inShipped, (std::vector<std::string>{"Q_1.pyx", "Q_2.pyx"}));

    std::filesystem::create_directories(programDir + "/doc");
    std::ofstream(programDir + "/doc/readme.txt") << "Ravelnook\n";
    form->about_Click(2);
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], programDir + "/doc/readme.txt");
}

TEST_F(SplitFoldersTest, APlayersQuestPackFollowsTheShippedOnesAndReplacesItsNumber)
{
    for (int n = 1; n <= 4; ++n)
        shippedPack(n, {"1,1,17,20-15"});
    std::filesystem::create_directories(home);
    writeQuestPack(home + "/Q_5.pyx", {"1,1,17,20-15;1,2,17,20-14;1,3,17,20-13"});
    writeQuestPack(home + "/q_2.pyx", {"1,1,17,20-15;1,2,17,20-14"});
    startSplit();
    EXPECT_EQ(game().questList().count, 5);

    game().ButStartGame_Click();
    game().ButHelpPlay_Click();
    game().QuestBox_Click(2);
    EXPECT_EQ(game().puzzleRecords().size(), 2u); // the player's pack 2, not the shipped one
    game().ButNewQuest_Click();
    game().ButMoreQuests_Click();
    EXPECT_EQ(game().questList().boxes[1].quest, 5);
    ASSERT_TRUE(find<Picture>("QuestBox2")->hasPicture());
    game().QuestBox_Click(2);
    EXPECT_EQ(game().currentQuest(), 5);
    EXPECT_EQ(game().puzzleRecords().size(), 3u);
    EXPECT_FALSE(hidden("map"));
}

TEST_F(SplitFoldersTest, AFolderThatCannotBeMadeIsReportedByItsName)
{
    shippedPack(1, {"1,1,17,20-15"});
    std::ofstream(programDir + "/home") << "in the way";
    startSplit();
    waitUntil([&] { return !dialogs.shown.empty(); });
    QTest::qWait(20);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].first.find(home), std::string::npos) << dialogs.shown[0].first;
    form->close();
    EXPECT_EQ(readFileBytes(programDir + "/home", 100).value_or(""), "in the way");
}

TEST_F(GameTest, SigtermDuringPlayRunsTheOrderlyShutdown)
{
    questPack(1, {"1,1,17,20-13"});
    writeData("player.dat", "None,Q1-1;9;9,\r\nAnna,Q1-1,\r\n");
    writeData("help.dat", "1,True,True,True\r\n");
    start();
    SignalShutdown signalShutdown([this] { form->close(); });
    ASSERT_TRUE(signalShutdown.active());
    game().SelectExplorer(1);
    form->musicmenu_Click(1);
    playPuzzle(1, 1);
    drag(block(1), 50, 0); // a move, no win
    ASSERT_TRUE(running(timers().Timer));
    const std::string before = readData("player.dat");

    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        std::raise(sig);
        QElapsedTimer clock;
        clock.start();
        while (!form->shutDown() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_TRUE(form->shutDown());
        EXPECT_EQ(readData("help.dat"), "1,True,False,True\r\n");
        EXPECT_EQ(readData("player.dat"), before);
        EXPECT_EQ(lib.count("FSOUND_Close"), 1);
        // The next signal finds a fresh window.
        form.reset();
        lib.clear();
        start();
        form->musicmenu_Click(1);
    }
}
