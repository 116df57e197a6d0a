// The window around its saves, as a hostile tester plays it: a full disk until the close, links and
// modes, edits behind the game's back, UTF-16, the lock, a portable folder that cannot be written,
// and keys with the help skipped.
#include "GameFixture.h"

#include "rules/quests/PlayerFiles.h"
#include "rules/quests/PlayerFolders.h"
#include "testing/FileSizeLimit.h"
#include "ui/app/GameStart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <csignal>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

using namespace ravel;
using namespace ravel::testing;
namespace fs = std::filesystem;

namespace {

using FullDisk = ravel::testing::FileSizeLimit;

// Scripted answers, and something the test does the moment the player is asked for a folder.
struct HookedDialogs : ScriptedDialogs {
    std::function<void()> onFolder;
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& start) override
    {
        if (onFolder)
            onFolder();
        return ScriptedDialogs::chooseFolder(title, start);
    }
};

// Puzzle 1 and 2 of quest 1 start with the target at the exit: the first release wins.
const QuestPackSpec kQuickWins{"1,0,17,20-16;1,0,17,20-16,1-0"};

mode_t modeOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

} // namespace

class SaveHostileTest : public GameTest {
protected:
    void startWith(AppServices s)
    {
        form = std::make_unique<Form1>(std::move(s));
        form->Form_Load();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    AppServices hooked()
    {
        AppServices s = services();
        s.dialogs = &hook;
        return s;
    }
    void create(const QString& name)
    {
        find<QLineEdit>("inputExpBox")->setText(name);
        form->ButCreateExp_Click();
    }
    // Wins puzzle n of quest 1 as the current Explorer, from the title screen or the map.
    void win(int n)
    {
        if (game().panels().title) {
            form->ButStartGame_Click();
            if (game().panels().help)
                form->ButHelpPlay_Click();
            form->QuestBox_Click(1);
        } else {
            form->winimage_Click();
        }
        form->step_Click(n);
        finishBuildUp();
        drag(block(1), 0, 0);
        ASSERT_FALSE(hidden("winimage"));
    }
    // The Explorers as the window lists them.
    std::vector<std::string> names() const
    {
        auto* combo = find<QComboBox>("ComboSelectExp");
        std::vector<std::string> out;
        for (int i = 0; i < combo->count(); ++i)
            out.push_back(combo->itemText(i).toStdString());
        return out;
    }
    QString shownExplorer() const { return find<QComboBox>("ComboSelectExp")->currentText(); }
    bool retryWaiting() { return running(timers().TimerSaveRetry); }
    void retryTick() { game().clock().fire(timers().TimerSaveRetry); }
    bool told(const std::string& words) const
    {
        for (const auto& [text, title] : hook.shown)
            if (text.find(words) != std::string::npos)
                return true;
        return false;
    }
    HookedDialogs hook;
};

TEST_F(SaveHostileTest, ProgressAFullDiskKeptIsSavedAtEveryKindOfClose)
{
    struct Case {
        const char* how;
        std::function<void(Form1&)> close;
    };
    const std::vector<Case> cases = {
        {"Main > Quit", [this](Form1& f) { hook.answers = {true}; f.mainmenu_Click(3); }},
        {"a signal or the session's end", [](Form1& f) { f.closeUnattended(); }},
        {"a Window Size restart", [](Form1& f) { f.windowsizemenu_Click(2); }},
    };
    questPack(1, kQuickWins);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        form.reset();
        hook = {};
        writeData("player.dat", "None,\r\nAnna,\r\n");
        writeData("curpl.dat", "1\r\n");
        writeData("help.dat", "1,True,True,True\r\n");
        startWith(hooked());
        {
            FullDisk full;
            create("Zed");
            win(1);
            form->soundmenu_Click(1);
        }
        EXPECT_EQ(readData("player.dat"), "None,\r\nAnna,\r\n");
        ASSERT_EQ(hook.shown.size(), 1u); // said once
        EXPECT_TRUE(retryWaiting());
        // Room is made; then the game is closed.
        c.close(*form);
        EXPECT_TRUE(form->shutDown());
        EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;0,\r\nAnna,\r\nZed,Q1-1,\r\n");
        EXPECT_EQ(readData("curpl.dat"), "2\r\n");
        EXPECT_EQ(readData("help.dat").rfind("1,False,True,True", 0), 0u) << readData("help.dat");
        EXPECT_EQ(hook.offered.size(), 0u) << "nothing to ask about";
    }
}

TEST_F(SaveHostileTest, ACloseOnAFullDiskSaysWhatIsLostAndOffersToRetryOrCopy)
{
    writeData("player.dat", "None,\r\nAnna,\r\n");
    std::optional<FullDisk> full;

    // Try again while still full, then a copy in another folder.
    startWith(hooked());
    full.emplace();
    create("Zed");
    const std::string copy = programDir + "/usb";
    hook.choices = {0, 1};
    hook.folders = {copy};
    hook.onFolder = [&] { full.reset(); }; // the other disk has room
    hook.answers = {true};
    form->mainmenu_Click(3);
    ASSERT_EQ(hook.offered.size(), 2u);
    EXPECT_EQ(hook.offered[0], (std::vector<std::string>{"Try again", "Save a copy...", "Quit without saving"}));
    EXPECT_TRUE(told("the new Explorer Zed")) << hook.lastText();
    EXPECT_TRUE(told("your settings"));
    EXPECT_TRUE(told("the file is too large"));
    EXPECT_TRUE(told("If you quit now, they are lost."));
    EXPECT_EQ(readFileBytes(copy + "/player.dat", 100).value_or(""), "None,\r\nAnna,\r\nZed,\r\n");
    EXPECT_EQ(readFileBytes(copy + "/curpl.dat", 100).value_or(""), "2\r\n");
    EXPECT_TRUE(fs::exists(copy + "/help.dat"));
    EXPECT_TRUE(told("A copy of your Explorers and settings"));
    EXPECT_EQ(readData("player.dat"), "None,\r\nAnna,\r\n");

    // Quit without saving: said, and nothing written.
    form.reset();
    hook = {};
    startWith(hooked());
    full.emplace();
    create("Bo");
    hook.answers = {true};
    form->mainmenu_Click(3);
    EXPECT_EQ(hook.offered.size(), 1u);
    EXPECT_TRUE(form->shutDown());
    full.reset();
    EXPECT_EQ(readData("player.dat"), "None,\r\nAnna,\r\n");
}

TEST_F(SaveHostileTest, ASignalWhenTheSaveStillFailsLeavesACopyWhereItCan)
{
    writeData("player.dat", "None,\r\nAnna,\r\n");
    const std::string tmp = programDir + "/tmp";
    fs::create_directory(tmp);
    const char* was = std::getenv("TMPDIR");
    const std::string before = was ? was : "";
    ::setenv("TMPDIR", tmp.c_str(), 1);
    startWith(hooked());
    // The data folder goes away under the game (a drive unplugged): no save reaches it.
    fs::rename(programDir + "/data", programDir + "/data.away");
    std::ofstream(programDir + "/data") << "not a folder";
    create("Zed");
    ::testing::internal::CaptureStderr();
    form->closeUnattended();
    const std::string said = ::testing::internal::GetCapturedStderr();
    fs::remove(programDir + "/data");
    fs::rename(programDir + "/data.away", programDir + "/data");
    if (before.empty())
        ::unsetenv("TMPDIR");
    else
        ::setenv("TMPDIR", before.c_str(), 1);
    EXPECT_TRUE(form->shutDown());
    EXPECT_TRUE(hook.offered.empty()) << "nobody to ask";
    std::vector<fs::path> copies;
    for (const auto& e : fs::directory_iterator(tmp))
        copies.push_back(e.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].filename().string().rfind("ravelnook-unsaved-", 0), 0u);
    EXPECT_EQ(readFileBytes((copies[0] / "player.dat").string(), 100).value_or(""), "None,\r\nAnna,\r\nZed,\r\n");
    EXPECT_NE(said.find("the new Explorer Zed"), std::string::npos) << said;
    EXPECT_NE(said.find(copies[0].string()), std::string::npos) << said;
    EXPECT_EQ(readData("player.dat"), "None,\r\nAnna,\r\n");
}

TEST_F(SaveHostileTest, TheRetryTimerSavesOnceThereIsRoomAndThenSleeps)
{
    writeData("player.dat", "None,\r\n");
    startWith(hooked());
    {
        FullDisk full;
        create("Zed");
        retryTick();
    }
    EXPECT_EQ(readData("player.dat"), "None,\r\n");
    EXPECT_TRUE(retryWaiting());
    retryTick();
    EXPECT_EQ(readData("player.dat"), "None,\r\nZed,\r\n");
    EXPECT_EQ(readData("curpl.dat"), "1\r\n");
    EXPECT_FALSE(retryWaiting());
    EXPECT_EQ(hook.shown.size(), 1u);
}

TEST_F(SaveHostileTest, AWindowSizeChosenOnAFullDiskComesBackAtThatSize)
{
    writeData("help.dat", "1,True,False,True\r\n");
    startWith(hooked());
    {
        FullDisk full;
        hook.choices = {2}; // restart without saving
        form->windowsizemenu_Click(2);
    }
    ASSERT_TRUE(form->restartAt());
    ASSERT_EQ(hook.offered.size(), 1u);
    EXPECT_EQ(hook.offered[0].back(), "Restart without saving");
    EXPECT_TRUE(told("your settings"));
    ASSERT_TRUE(form->restartSettings());
    EXPECT_EQ(*form->restartSettings(), "1,True,False,True,Huge");
    EXPECT_EQ(parseSettingsOption(formatSettingsOption(*form->restartSettings())), form->restartSettings());
    EXPECT_EQ(readData("help.dat"), "1,True,False,True\r\n");

    // The new start takes them, and saves them once it can.
    form.reset();
    AppServices s = hooked();
    s.settingsLine = "1,True,False,True,Huge";
    startWith(s);
    EXPECT_EQ(form->windowSize(), WindowSize::Huge);
    EXPECT_TRUE(action("windowsizemenu2")->isChecked());
    EXPECT_EQ(readData("help.dat"), "1,True,False,True,Huge\r\n");
}

TEST_F(SaveHostileTest, AStartOnAFullDiskSaysNothingWhenNothingChanged)
{
    writeData("player.dat", "None,\r\nAnna,\r\nBen,\r\n");
    writeData("curpl.dat", "2\r\n");
    writeData("help.dat", "0,True,True,True\r\n");
    {
        FullDisk full;
        startWith(hooked());
        QTest::qWait(50);
        form->close();
    }
    EXPECT_TRUE(hook.shown.empty()) << hook.lastText();
    EXPECT_EQ(game().explorers().current(), 2);
}

TEST_F(SaveHostileTest, LinksAndModesOfThePlayersFilesAreKept)
{
    fs::create_directories(programDir + "/sync");
    std::ofstream(programDir + "/sync/progress.dat") << "None,\r\nAnna,\r\n";
    ::chmod((programDir + "/sync/progress.dat").c_str(), 0600);
    fs::create_symlink("../sync/progress.dat", data("player.dat"));
    writeData("help.dat", "1,True,True,True\r\n");
    ::chmod(data("help.dat").c_str(), 0444);
    writeData("curpl.dat", "1\r\n");
    fs::create_hard_link(data("curpl.dat"), programDir + "/sync/curpl-copy.dat");
    startWith(hooked());
    create("Zed");
    form->timermenu_Click(1);
    form->close();
    EXPECT_TRUE(fs::is_symlink(data("player.dat")));
    EXPECT_EQ(readFileBytes(programDir + "/sync/progress.dat", 100).value_or(""), "None,\r\nAnna,\r\nZed,\r\n");
    EXPECT_EQ(modeOf(programDir + "/sync/progress.dat"), 0600u);
    EXPECT_EQ(readData("help.dat"), "1,True,True,False\r\n");
    EXPECT_EQ(modeOf(data("help.dat")), 0444u);
    // A hard link cannot follow a safe save; the player hears so once.
    EXPECT_EQ(readData("curpl.dat"), "2\r\n");
    ASSERT_EQ(hook.shown.size(), 1u);
    EXPECT_TRUE(told(data("curpl.dat") + " had 1 other name (a hard link)")) << hook.lastText();
}

TEST_F(SaveHostileTest, EditsBehindTheGamesBackAreSeenAndKept)
{
    questPack(1, kQuickWins);
    writeData("player.dat", "None,\r\nAnna,\r\nBen,\r\nCleo,\r\n");
    writeData("curpl.dat", "3\r\n");
    startWith(hooked());
    ASSERT_EQ(game().explorers().current(), 3);

    // An editor removes Anna; the player then picks Ben from the list the window still shows.
    writeData("player.dat", "None,\r\nBen,\r\nCleo,\r\n");
    form->ComboSelectExp_Click(2);
    EXPECT_EQ(readData("curpl.dat"), "1\r\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"None", "Ben", "Cleo"}));
    EXPECT_EQ(shownExplorer(), "Ben");
    win(1);
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;0,\r\nBen,Q1-1,\r\nCleo,\r\n");

    // An edit of the same size with its time put back.
    struct stat st {};
    ::stat(data("player.dat").c_str(), &st);
    writeData("player.dat", "None,Q1-1;0;0,\r\nBen,Q1-1,\r\nCleX,\r\n");
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, data("player.dat").c_str(), times, 0);
    win(2);
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;0,Q1-2;0;0,\r\nBen,Q1-1,Q1-2,\r\nCleX,\r\n");

    // Emptied by another program: every Explorer comes back, and the player hears why.
    writeData("player.dat", "");
    form->winimage_Click();
    form->ButNewQuest_Click();
    form->mainmenu_Click(1);
    create("Dora");
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;0,Q1-2;0;0,\r\nBen,Q1-1,Q1-2,\r\nCleX,\r\nDora,\r\n");
    EXPECT_TRUE(told("was emptied by another program")) << hook.lastText();

    // Two Explorers of one name; an editor puts a new one first; the second is deleted.
    writeData("player.dat", "None,\r\nAnna,Q1-1,\r\nAnna,Q1-2,\r\n");
    form.reset();
    writeData("curpl.dat", "2\r\n");
    startWith(hooked());
    writeData("player.dat", "None,\r\nZed,\r\nAnna,Q1-1,\r\nAnna,Q1-2,\r\n");
    hook.answers = {true};
    form->ButDeleteExp_Click();
    EXPECT_EQ(readData("player.dat"), "None,\r\nZed,\r\nAnna,Q1-1,\r\n");
    EXPECT_EQ(readData("curpl.dat"), "0\r\n");
}

TEST_F(SaveHostileTest, AUtf16PlayerFileIsReportedAndKept)
{
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("N\0o\0n\0e\0,\0\r\0\n\0A\0n\0n\0a\0,\0\r\0\n\0", 28);
    writeData("player.dat", utf16);
    startWith(hooked());
    waitUntil([&] { return !hook.shown.empty(); });
    ASSERT_EQ(hook.shown.size(), 1u);
    EXPECT_TRUE(told("UTF-16")) << hook.lastText();
    create("Zed");
    form->close();
    EXPECT_TRUE(readData("player.dat") == utf16);
    EXPECT_EQ(hook.shown.size(), 1u) << hook.lastText();

    // Settings lost to a full disk at the close: the copy holds only them, and says so.
    form.reset();
    hook = {};
    startWith(hooked());
    waitUntil([&] { return !hook.shown.empty(); });
    std::optional<FullDisk> full;
    full.emplace();
    form->soundmenu_Click(1);
    const std::string copy = programDir + "/usb";
    hook.choices = {1};
    hook.folders = {copy};
    hook.onFolder = [&] { full.reset(); };
    hook.answers = {true};
    form->mainmenu_Click(3);
    EXPECT_TRUE(fs::exists(copy + "/help.dat"));
    EXPECT_FALSE(fs::exists(copy + "/player.dat"));
    EXPECT_TRUE(told("A copy of your settings (help.dat) is now in")) << hook.lastText();
    EXPECT_TRUE(told("put that file into")) << hook.lastText();
    EXPECT_TRUE(readData("player.dat") == utf16);
}

TEST_F(SaveHostileTest, WithTheHelpSkippedKeysReachTheBoardNotTheButtons)
{
    questPack(1, {"1,9,17,20-12,13-3"});
    writeData("help.dat", "1,True,True,True\r\n");
    startWith(hooked());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto press = [&](int k) {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(to, Qt::Key(k));
    };
    // The help waits unopened: Tab on the title screen never lands on its box.
    for (int i = 0; i < 12; ++i) {
        press(Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), find("CheckHelp")) << "after " << i + 1 << " Tabs";
    }
    form->ButStartGame_Click();
    form->QuestBox_Click(1);
    form->step_Click(1);
    finishBuildUp();
    press(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), find("ButToMap"));
    EXPECT_NE(form->focusedBlock(), nullptr);
    press(Qt::Key_Space);
    EXPECT_TRUE(form->blockPickedUp());
    EXPECT_TRUE(game().panels().board) << "Space pressed To Map";
    for (int k : {Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space})
        press(k);
    EXPECT_TRUE(find<QCheckBox>("CheckHelp")->isChecked());
    form->close();
    EXPECT_EQ(readData("help.dat"), "1,True,True,True\r\n");
}

TEST_F(SaveHostileTest, SavesOffTheWindowsThreadKeepTheirOrderAndTheCloseWaitsForThem)
{
    questPack(1, kQuickWins);
    writeData("player.dat", "None,\r\n");
    AppServices s = hooked();
    s.savesOnWorker = true;
    startWith(s);
    create("Anna");
    create("Ben");
    win(1);
    create("Cleo");
    form->ComboSelectExp_Click(2);
    win(2);
    hook.answers = {true};
    form->mainmenu_Click(3);
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;0,Q1-2;0;0,\r\nAnna,\r\nBen,Q1-1,Q1-2,\r\nCleo,\r\n");
    EXPECT_EQ(readData("curpl.dat"), "2\r\n");
    EXPECT_TRUE(hook.offered.empty());
}

TEST_F(SaveHostileTest, APortableFolderThatCannotBeWrittenLetsThePlayerChoose)
{
    const std::string portable = programDir + "/data";
    const std::string home = programDir + "/home/.local/share/ravelnook";
    writeData("player.dat", "None,Q1-1;9;9,\r\nAnna,Q1-1,\r\n");
    writeData("curpl.dat", "1\r\n");
    DataLocations d = DataLocations::portableIn(programDir);
    d.readOnly = true;
    d.homeDir = home;

    // Play without saving: the Explorers show, nothing is written, and the close asks nothing.
    ScriptedDialogs ask;
    ask.choices = {1};
    DataLocations stay = choosePlayerFolder(d, ask);
    EXPECT_TRUE(stay.readOnly);
    EXPECT_EQ(stay.playerDir, portable);
    ASSERT_EQ(ask.offered.size(), 1u);
    EXPECT_EQ(ask.offered[0], (std::vector<std::string>{"Copy and play there", "Play without saving"}));
    AppServices s = hooked();
    s.locations = stay;
    startWith(s);
    EXPECT_EQ(shownExplorer(), "Anna");
    create("Zed");
    form->close();
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;9;9,\r\nAnna,Q1-1,\r\n");
    EXPECT_TRUE(hook.shown.empty()) << hook.lastText();
    EXPECT_FALSE(fs::exists(home));

    // Copy them home: the home folder plays on, and the portable folder is offered them back later.
    ask.choices = {0};
    DataLocations moved = choosePlayerFolder(d, ask);
    EXPECT_EQ(moved.playerDir, home);
    EXPECT_FALSE(moved.readOnly);
    EXPECT_EQ(readFileBytes(home + "/player.dat", 100).value_or(""), "None,Q1-1;9;9,\r\nAnna,Q1-1,\r\n");
    form.reset();
    s.locations = moved;
    startWith(s);
    EXPECT_EQ(shownExplorer(), "Anna");
    create("Ben");
    form->close();

    DataLocations writable = DataLocations::portableIn(programDir);
    writable.homeDir = home;
    ask.choices = {0};
    DataLocations back = choosePlayerFolder(writable, ask);
    EXPECT_EQ(back.playerDir, portable);
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;9;9,\r\nAnna,Q1-1,\r\nBen,\r\n");
    EXPECT_FALSE(tookExplorersFrom(home, portable)); // asked once
}
