// The player's data survives what a hostile tester tried: a huge or unreadable player file, a second
// copy of the game, a full disk, mixed encodings, huge music files.
#include "GameFixture.h"

#include "platform/app/SingleInstance.h"
#include "platform/audio/SdlSoundLibrary.h"
#include "rules/quests/PlayerFileStore.h"
#include "testing/FileSizeLimit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTimer>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

using namespace ravel;
using namespace ravel::testing;
namespace fs = std::filesystem;

namespace {

// Puzzle 1 and 2 of quest 1 start with the target at the exit: the first release wins.
const QuestPackSpec kQuickWins{"1,0,17,20-16;1,0,17,20-16,1-0"};

void create(Form1& f, const QString& name)
{
    f.game().ButCreateExp_Click(name.toStdString());
}

QComboBox* combo(const Form1& f)
{
    return f.findChild<QComboBox*>("ComboSelectExp");
}

// The Explorers as the window lists them.
std::vector<std::string> names(const Form1& f)
{
    std::vector<std::string> out;
    for (int i = 0; i < combo(f)->count(); ++i)
        out.push_back(combo(f)->itemText(i).toStdString());
    return out;
}

} // namespace

class PlayerDataTest : public GameTest {
protected:
    // Wins puzzle n of quest 1 as the current Explorer, from the title screen or the map.
    void win(int n)
    {
        if (game().panels().title) {
            playPuzzle(1, n);
        } else {
            game().winimage_Click();
            game().step_Click(n);
            finishBuildUp();
        }
        drag(block(1), 0, 0);
        ASSERT_FALSE(hidden("winimage"));
    }
    std::string bytesOf(const std::string& path) const { return readFileBytes(path, 512u << 20).value_or("<none>"); }
};

TEST_F(PlayerDataTest, FiveMegabytePlayerFileKeepsEveryExplorerAfterAWin)
{
    questPack(1, kQuickWins);
    std::string before = "None,\r\n";
    for (int i = 1; i <= 100000; ++i)
        before += "Explorer" + std::to_string(i) + ",Q2-1,Q2-2,Q2-3,Q2-4,Q2-5,Q2-6,Q2-7,\r\n";
    ASSERT_GT(before.size(), 5'000'000u);
    writeData("player.dat", before);
    writeData("curpl.dat", "5\r\n");
    start();
    EXPECT_EQ(combo(*form)->count(), 100001);
    EXPECT_EQ(game().explorers().current(), 5);
    win(1);

    std::string expected = before;
    expected.replace(0, 7, "None,Q1-1;0;0,\r\n");
    const std::string line5 = "Explorer5,Q2-1,Q2-2,Q2-3,Q2-4,Q2-5,Q2-6,Q2-7,";
    expected.replace(expected.find(line5), line5.size(), line5 + "Q1-1,");
    EXPECT_TRUE(bytesOf(data("player.dat")) == expected) << "the file was not kept line for line";
    EXPECT_EQ(readData("curpl.dat"), "5\r\n");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PlayerDataTest, PlayerFileThatCannotBeReadIsLeftAsItWasAndSaidOnce)
{
    const std::string content = "None,Q1-1;40;9,\r\nAnna,Q1-1,\r\n";
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"too large",
         [&](const std::string& p) {
             std::ofstream(p, std::ios::binary) << content;
             fs::resize_file(p, kPlayerFileMaxBytes + 100);
         },
         "larger than 64 MiB"},
        // Root reads every file whatever its mode; a loop of links cannot be opened even by root.
        {"a loop of links", [](const std::string& p) { fs::create_symlink("player.dat", p); }, "symbolic links"},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "folder"},
    };
    questPack(1, kQuickWins);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        dialogs.shown.clear();
        fs::remove_all(data("player.dat"));
        fs::remove(data("curpl.dat"));
        c.make(data("player.dat"));
        const auto type = fs::symlink_status(data("player.dat")).type();

        start();
        waitUntil([&] { return !dialogs.shown.empty(); });
        QTest::qWait(10);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_NE(dialogs.shown[0].first.find(data("player.dat")), std::string::npos) << dialogs.shown[0].first;
        EXPECT_NE(dialogs.shown[0].first.find(c.reason), std::string::npos) << dialogs.shown[0].first;

        // Play on: an Explorer, a win. Nothing reaches the disk, and nothing more is said.
        create(*form, "Zed");
        win(1);
        EXPECT_EQ(game().explorers().lines()[0], "None,Q1-1;0;0,");
        EXPECT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(fs::symlink_status(data("player.dat")).type(), type);
        if (type == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(data("player.dat")), kPlayerFileMaxBytes + 100);
            std::ifstream in(data("player.dat"), std::ios::binary);
            std::string start(200, '\0');
            in.read(start.data(), 200);
            EXPECT_EQ(start.substr(0, content.size()), content);
        }
        EXPECT_FALSE(fs::exists(data("curpl.dat")));
    }
}

TEST_F(PlayerDataTest, PlayerFileWithoutReadPermissionIsLeftAsItWas)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file; the loop of links covers this case as root";
    questPack(1, kQuickWins);
    writeData("player.dat", "None,\r\nAnna,Q1-1,\r\n");
    ::chmod(data("player.dat").c_str(), 0200);
    start();
    waitUntil([&] { return !dialogs.shown.empty(); });
    QTest::qWait(10);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].first.find("the game has no permission for that file"), std::string::npos);
    win(1);
    ::chmod(data("player.dat").c_str(), 0600);
    EXPECT_EQ(readData("player.dat"), "None,\r\nAnna,Q1-1,\r\n");
}

TEST_F(PlayerDataTest, TwoCopiesOnOneFolderKeepEachOthersExplorers)
{
    questPack(1, kQuickWins);
    start();
    ScriptedDialogs dialogsB;
    RecordingSoundLibrary libB;
    AppServices s = services();
    s.dialogs = &dialogsB;
    s.sound = &libB;
    auto b = std::make_unique<Form1>(s);
    b->Form_Load();
    b->show();

    create(*form, "Alpha");
    // B never saw Alpha; its win must not take Alpha away.
    std::swap(form, b);
    win(1);
    std::swap(form, b);
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;0,\r\nAlpha,\r\n");
    EXPECT_EQ(names(*b), (std::vector<std::string>{"None", "Alpha"}));

    create(*b, "Beta");
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;0,\r\nAlpha,\r\nBeta,\r\n");
    EXPECT_EQ(readData("curpl.dat"), "2\r\n");

    // A wins as Alpha, then creates Cleo: Beta and B's record stay, Cleo is current at index 3.
    win(2);
    create(*form, "Cleo");
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;0,Q1-2;0;0,\r\nAlpha,Q1-2,\r\nBeta,\r\nCleo,\r\n");
    EXPECT_EQ(names(*form), (std::vector<std::string>{"None", "Alpha", "Beta", "Cleo"}));
    EXPECT_EQ(game().explorers().current(), 3);
    EXPECT_EQ(readData("curpl.dat"), "3\r\n");

    // B deletes Alpha, whom it knows only from the file.
    b->ComboSelectExp_Click(1);
    dialogsB.answers = {true};
    b->ButDeleteExp_Click();
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;0,Q1-2;0;0,\r\nBeta,\r\nCleo,\r\n");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(dialogsB.shown.size() == 1u); // the Delete question alone
    b.reset();
}

TEST_F(PlayerDataTest, FullDiskWhileCreatingLeavesNoTornLineAndIsSaidEachTime)
{
    questPack(1, kQuickWins);
    writeData("player.dat", "None,\r\nAnna,\r\n");
    writeData("curpl.dat", "1\r\n");
    start();
    {
        FileSizeLimit full(19); // five bytes more than the file holds
        create(*form, "Zedekiah12");
    }
    EXPECT_EQ(readData("player.dat"), "None,\r\nAnna,\r\n");
    EXPECT_EQ(readData("curpl.dat"), "1\r\n"); // not pointing past the end of the file
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].first.find("could not be saved to " + data("player.dat")), std::string::npos);
    EXPECT_NE(dialogs.shown[0].first.find("the file is too large"), std::string::npos) << dialogs.shown[0].first;
    EXPECT_EQ(combo(*form)->currentText(), "Zedekiah12");
    for (const auto& e : fs::directory_iterator(programDir + "/data"))
        EXPECT_EQ(e.path().filename().string().find(".dat."), std::string::npos) << e.path();

    // The disk has room again: the next save carries the kept line.
    win(1);
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;0,\r\nAnna,\r\nZedekiah12,Q1-1,\r\n");
    EXPECT_EQ(readData("curpl.dat"), "2\r\n");

    // Full again after a save that worked: said again.
    {
        FileSizeLimit full(10);
        create(*form, "Bo");
    }
    EXPECT_EQ(dialogs.shown.size(), 2u);
    create(*form, "Cy");
    EXPECT_EQ(readData("player.dat"), "None,Q1-1;0;0,\r\nAnna,\r\nZedekiah12,Q1-1,\r\nBo,\r\nCy,\r\n");
}

TEST_F(PlayerDataTest, MixedEncodingsRoundTripLineByLine)
{
    const std::string zoe = "Zo\xC3\xAB,Q1-1,";
    const std::string pyotr = "\xD0\x9F\xD1\x91\xD1\x82\xD1\x80,";
    writeData("player.dat", "None,\r\n" + zoe + "\r\n" + pyotr + "\r\nJos\xE9,\xFF\r\n");
    start();
    EXPECT_EQ(names(*form), (std::vector<std::string>{"None", "Zo\xC3\xAB", pyotr.substr(0, pyotr.size() - 1),
                                                      "Jos\xC3\xA9"}));
    create(*form, "Ann");
    EXPECT_EQ(readData("player.dat"), "None,\r\n" + zoe + "\r\n" + pyotr + "\r\nJos\xC3\xA9,\xC3\xBF\r\nAnn,\r\n");
}

TEST_F(PlayerDataTest, NameLimitCountsCharactersAndInvisibleNamesAreRefused)
{
    start();
    // A character outside the BMP is two UTF-16 units; it is kept whole or not at all.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    auto* box = find<QLineEdit>("inputExpBox");
    box->insert("Abcdefghi" + smile + smile);
    EXPECT_EQ(box->text(), "Abcdefghi" + smile);
    form->ButCreateExp_Click();
    EXPECT_EQ(readData("player.dat"), "None,\r\nAbcdefghi\xF0\x9F\x98\x80,\r\n");

    box->clear();
    box->insert(smile + "abcdefghijk");
    EXPECT_EQ(box->text(), smile + "abcdefghi");

    for (const QString& bad : {QString::fromUtf8("\xE2\x80\xAE" "enoN"), QString::fromUtf8("Ann\xE2\x80\xA8")}) {
        create(*form, bad);
        EXPECT_EQ(dialogs.lastText(), "Explorer names may not contain invisible characters :(");
        EXPECT_EQ(dialogs.lastTitle(), "Doh!");
    }
    create(*form, "   ");
    EXPECT_EQ(dialogs.lastText(), "You must enter something for a name...");
    EXPECT_EQ(combo(*form)->count(), 2);
}

TEST_F(PlayerDataTest, StaleTemporaryFilesAreRemovedAtStart)
{
    const std::string stale = tempNamePrefix("player.dat") + "Ab12Cd";
    const std::string staleCurrent = tempNamePrefix("curpl.dat") + "Zz99Yy";
    const std::string young = tempNamePrefix("player.dat") + "fresh1";
    writeData(stale, "None,\r\nTorn");
    writeData(staleCurrent, "3");
    writeData(young, "a save under way");
    const utimbuf old{1000000000, 1000000000};
    ::utime(data(stale).c_str(), &old);
    ::utime(data(staleCurrent).c_str(), &old);
    start();
    EXPECT_FALSE(fs::exists(data(stale)));
    EXPECT_FALSE(fs::exists(data(staleCurrent)));
    EXPECT_TRUE(fs::exists(data(young)));
}

// With the real sound library: a 1 GB music piece and sample bank (sparse files) are refused at
// start-up and by the restart timer. (How long the window is held meanwhile is measured by
// bench/app_holds, not asserted here.)
TEST_F(PlayerDataTest, HugeMusicAndBankAreRefused)
{
    for (const char* name : {"int.dat", "int2.dat", "ravel.fsb"}) {
        writeData(name, "");
        fs::resize_file(data(name), 1u << 30);
    }
    SdlSoundLibrary sdl;
    AppServices s = services();
    s.sound = &sdl;

    form = std::make_unique<Form1>(s);
    form->Form_Load();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Restart-timer ticks as the running game gets them, between other events.
    for (int i = 0; i < 4; ++i) {
        QTimer::singleShot(20 * i, form.get(), [this] { game().clock().fire(game().sound().Timer_MusicRestart()); });
    }
    QTest::qWait(300);
    EXPECT_EQ(game().sound().musicStream(), 0);
    form->close();
}

TEST(SingleInstance, SecondCopyRaisesTheFirstAndAStaleLockIsTakenOver)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        SingleInstance first(dir.path());
        ASSERT_EQ(first.acquire(), SingleInstance::Outcome::First);
        QSignalSpy shown(&first, &SingleInstance::showRequested);

        SingleInstance second(dir.path());
        EXPECT_EQ(second.acquire(), SingleInstance::Outcome::AlreadyRunning);
        EXPECT_TRUE(second.askRunningCopyToShow());
        EXPECT_TRUE(shown.wait(2000));
    }

    // A copy that crashed leaves its lock behind: the process it names is gone.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    std::ofstream((dir.path() + "/ravelnook.lock").toStdString())
        << child << "\nravel_ui_tests\n" << QSysInfo::machineHostName().toStdString() << "\n";
    SingleInstance again(dir.path());
    EXPECT_EQ(again.acquire(), SingleInstance::Outcome::First);
}

TEST(SingleInstance, ASecondCopyHandsItsCodeToTheFirstAndNothingLargeGetsThrough)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SingleInstance first(dir.path());
    ASSERT_EQ(first.acquire(), SingleInstance::Outcome::First);
    QSignalSpy shown(&first, &SingleInstance::showRequested);
    QSignalSpy codes(&first, &SingleInstance::codeRequested);
    SingleInstance second(dir.path());
    ASSERT_EQ(second.acquire(), SingleInstance::Outcome::AlreadyRunning);

    // A link's text arrives as it was given; it is checked by the game, not here.
    EXPECT_TRUE(second.askRunningCopyToShow(2000, "ravelnook:00G693D"));
    ASSERT_TRUE(codes.wait(2000));
    EXPECT_EQ(codes.takeFirst().at(0).toString(), "ravelnook:00G693D");
    EXPECT_EQ(shown.count(), 1);

    // Too long to be a code, or breaking the message's lines: the window shows, no code follows.
    for (const QString& text : {QString(SingleInstance::kMaxCodeBytes + 1, QChar('A')), QString("AB\ncode CD")}) {
        shown.clear();
        EXPECT_TRUE(second.askRunningCopyToShow(2000, text));
        EXPECT_TRUE(shown.wait(2000));
        QTest::qWait(50);
        EXPECT_EQ(codes.count(), 0);
    }

    // Another program on the socket sending a flood: the copy reads up to its cap and no code.
    QLocalSocket flood;
    flood.connectToServer(first.serverName());
    ASSERT_TRUE(flood.waitForConnected(2000));
    flood.write("show\ncode " + QByteArray(1 << 20, 'A'));
    flood.waitForBytesWritten(2000);
    QTest::qWait(100);
    flood.disconnectFromServer();
    QTest::qWait(100);
    EXPECT_EQ(codes.count(), 0);
}
