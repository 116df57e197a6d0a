// The puzzle left in play: its file, read back only whole and consistent; the game keeping it after
// every move and at shutdown, offering it at the next start, and dropping a damaged one quietly.
#include "rules/game/GameModel.h"
#include "rules/game/ResumeFile.h"

#include "rules/common/TextFile.h"
#include "rules/packs/QuestPackLayout.h"
#include "testing/GameOnDisk.h"
#include "testing/QuestPackFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>

using namespace ravel;
using namespace ravel::testing;

namespace {

constexpr Axis H = Axis::Horizontal;
constexpr Axis V = Axis::Vertical;

// Puzzle 2: a three-cell block closes the target's row until it goes down three cells.
const char* const kQuest = "1,1,17,20-15;7,2,17,20-12,13-2";

SavedPuzzle sample()
{
    SavedPuzzle s;
    s.explorer = "Anna";
    s.quest = 1;
    s.puzzle = 2;
    PuzzleSession p;
    p.addBlock(20, 12, {1, 21});
    p.addBlock(13, 2, {0, 0});
    p.moveBlock(V, 1, 1);
    p.moveBlock(V, 1, 2);
    p.undo();
    p.noteHintUsed();
    p.setElapsedSeconds(42);
    s.session = p.snapshot();
    return s;
}

} // namespace

TEST(ResumeFile, ReadsBackWhatItWrites)
{
    const SavedPuzzle s = sample();
    const std::string text = formatResumeFile(s);
    const auto back = parseResumeFile(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
    EXPECT_EQ(back->session.history.size(), 2u);
    EXPECT_EQ(back->session.done, 1u);
    EXPECT_TRUE(back->session.hintUsed);
    EXPECT_EQ(formatResumeFile(*back), text);
    // The starting board is the record's: the move done taken back.
    const auto start = startingBoard(back->session);
    ASSERT_TRUE(start);
    EXPECT_EQ((*start)[1].cell, 2);
    EXPECT_EQ(resumeFileName("Jo"), "resume-4a6f.dat");

    // The daily puzzle: quest 0 and its date.
    SavedPuzzle d = sample();
    d.quest = 0;
    d.puzzle = 1;
    d.daily = CivilDate{2027, 2, 28};
    const std::string dailyText = formatResumeFile(d);
    EXPECT_NE(dailyText.find("daily=2027-02-28"), std::string::npos);
    const auto dailyBack = parseResumeFile(dailyText);
    ASSERT_TRUE(dailyBack);
    EXPECT_EQ(*dailyBack, d);
}

TEST(ResumeFile, RefusesEveryDamagedFile)
{
    const std::string good = formatResumeFile(sample());
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"empty", ""},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"cut before its last line end", good.substr(0, good.size() - 1)},
        {"a changed digit", [&] { std::string b = good; b[b.find("seconds=") + 8] = '9'; return b; }()},
        {"UTF-16", [&] {
             std::string b = "\xff\xfe";
             for (char c : good)
                 b += std::string{c, '\0'};
             return b;
         }()},
        {"another version", [&] { std::string b = good; b[b.find("resume 1") + 7] = '2'; return b; }()},
        {"bytes after the check line", good + "x"},
        {"larger than any honest file", std::string(kResumeFileMaxBytes + 1, 'x')},
    };
    // Damage the check line would not catch: a whole file of wrong content, written by the writer.
    auto written = [](auto change) {
        SavedPuzzle s = sample();
        change(s);
        return formatResumeFile(s);
    };
    cases.push_back({"blocks that overlap", written([](SavedPuzzle& s) { s.session.blocks[1].cell = 13; })});
    cases.push_back({"a history that does not replay",
                     written([](SavedPuzzle& s) { s.session.history[1].from = 2; })});
    cases.push_back({"a move through another block", written([](SavedPuzzle& s) {
                         s.session.blocks[0].cell = 16;
                         s.session.blocks[1].cell = 2;
                         s.session.history = {{H, 1, 0, 4}};
                         s.session.done = 1;
                     })});
    cases.push_back({"more done than moves", written([](SavedPuzzle& s) { s.session.moves = 0; })});
    cases.push_back({"a move of a block that is not there",
                     written([](SavedPuzzle& s) { s.session.history[0].index = 2; })});
    cases.push_back({"no blocks", written([](SavedPuzzle& s) { s.session.blocks.clear(); s.session.history.clear();
                                                          s.session.done = 0; })});
    cases.push_back({"an unknown kind", written([](SavedPuzzle& s) { s.session.blocks[0].kind = 7; })});
    cases.push_back({"quest 0 without a date", written([](SavedPuzzle& s) { s.quest = 0; })});
    cases.push_back({"a quest's puzzle with a date", written([](SavedPuzzle& s) { s.daily = CivilDate{2027, 1, 1}; })});
    cases.push_back({"the daily puzzle as puzzle 2", written([](SavedPuzzle& s) {
                         s.quest = 0;
                         s.daily = CivilDate{2027, 1, 1};
                     })});
    cases.push_back({"a date that does not exist", written([](SavedPuzzle& s) {
                         s.quest = 0;
                         s.puzzle = 1;
                         s.daily = CivilDate{2027, 2, 29};
                     })});
    cases.push_back({"a clock past its limit",
                     written([](SavedPuzzle& s) { s.session.elapsedSeconds = PuzzleSession::kClockLimit + 1; })});
    for (const Case& c : cases)
        EXPECT_FALSE(parseResumeFile(c.bytes)) << c.what;
}

TEST(ResumeFile, FitsOnlyThePuzzleItWasPlayedOn)
{
    const PuzzleSession::Snapshot s = sample().session;
    EXPECT_TRUE(fitsPuzzle(s, readQuestPuzzle("7,2,17,20-12,13-2")));
    for (const char* other : {"7,2,17,20-12,13-3", "7,2,17,20-12", "7,2,17,20-12,13-2,1-30", "7,2,17,13-2,20-12",
                              "7,2,17,20-6,13-2"})
        EXPECT_FALSE(fitsPuzzle(s, readQuestPuzzle(other))) << other;
}

namespace {

class ResumeGameTest : public ::testing::Test, protected GameOnDisk {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.valid());
        writeQuestPack(data(packs::questPackCountName(1)), {kQuest});
        std::ofstream(data("player.dat"), std::ios::binary) << "None,\r\nAnna,\r\nBen,\r\n";
        std::ofstream(data("curpl.dat"), std::ios::binary) << "1\r\n";
    }
    std::string resumeFile(const std::string& explorer = "Anna") const { return data(resumeFileName(explorer)); }

    // Puzzle 2 with two moves, one taken back, after seven seconds.
    void playSome()
    {
        ASSERT_TRUE(toPuzzle(2));
        game->pickUp(V, 1);
        advance(7000);
        game->slideHeld(V, 1, 1);
        game->putDown(V, 1, false);
        move(V, 1, 2);
        game->UndoMove();
    }
};

} // namespace

TEST_F(ResumeGameTest, AnHonestPuzzleComesBackPausedAndItsWinSetsTheRecordWithTheWholeTime)
{
    start();
    playSome();
    const PuzzleSession::Snapshot before = game->session().snapshot();
    // Written at the move, before any close: a kill loses nothing but the seconds since.
    const auto kept = parseResumeFile(read(resumeFileName("Anna")));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->session.history, before.history);
    EXPECT_EQ(kept->session.done, 1u);
    EXPECT_EQ(kept->session.moves, 1);

    game.reset(); // killed: no shutdown
    prompts.answers = {true};
    start();
    game->offerResume();
    ASSERT_EQ(prompts.asked, std::vector<Question>{Question::ContinuePuzzle});
    EXPECT_EQ(game->currentQuest(), 1);
    EXPECT_EQ(game->currentPuzzle(), 2);
    PuzzleSession same;
    same.restore(before);
    EXPECT_EQ(game->session().cells(), same.cells());
    EXPECT_EQ(game->session().history(), before.history);
    EXPECT_EQ(game->session().moves(), 1);
    EXPECT_EQ(game->session().elapsedSeconds(), 7);
    EXPECT_EQ(game->scores().seconds, 7);
    EXPECT_TRUE(game->session().paused());
    EXPECT_FALSE(game->panels().board || game->panels().map || game->panels().title);
    EXPECT_FALSE(game->buildingUp());
    EXPECT_EQ(game->resumePoint(), (ResumePoint{ResumePoint::Screen::Puzzle, 1, 1, 2}));

    // A click on the window ends the pause; the clock counts on, redo gives back the move.
    game->Form_MouseDown(1);
    EXPECT_TRUE(game->panels().board);
    advance(5000);
    ASSERT_TRUE(game->canRedo());
    game->RedoMove();
    move(H, 1, 4);
    ASSERT_TRUE(game->board().winShown);
    EXPECT_EQ(read("player.dat"), "None,Q1-2;12;3,\r\nAnna,Q1-2,\r\nBen,\r\n");
    EXPECT_FALSE(std::filesystem::exists(resumeFile())); // a won puzzle is not kept
    EXPECT_TRUE(prompts.told.empty());
}

TEST_F(ResumeGameTest, AHintedPuzzleStaysHintedAcrossAClose)
{
    start();
    ASSERT_TRUE(toPuzzle(2));
    move(V, 1, 1);
    prompts.answers = {true}; // yes, give up the record for a hint
    game->ShowHint();
    ASSERT_TRUE(game->session().hintUsed());
    advance(4000);
    game->shutdown(); // the close, SIGTERM and logout all end here
    prompts.answers = {true};
    start();
    game->offerResume();
    ASSERT_TRUE(game->session().hintUsed());
    game->Form_MouseDown(1);
    move(V, 1, 2);
    move(H, 1, 4);
    ASSERT_TRUE(game->board().winShown);
    EXPECT_EQ(read("player.dat"), "None,\r\nAnna,Q1-2,\r\nBen,\r\n"); // solved, no record
}

TEST_F(ResumeGameTest, TheFileGoesWithThePuzzleAndWithItsExplorer)
{
    start();
    playSome();
    ASSERT_TRUE(std::filesystem::exists(resumeFile()));
    prompts.answers = {true};
    game->ButToMap_Click(); // leaving the puzzle
    EXPECT_FALSE(std::filesystem::exists(resumeFile()));

    // Declined at the next start: gone.
    game->step_Click(2);
    advance(5000);
    move(V, 1, 1);
    start();
    prompts.answers = {false};
    game->offerResume();
    EXPECT_FALSE(std::filesystem::exists(resumeFile()));
    EXPECT_TRUE(game->panels().title);

    // Deleting the Explorer deletes it, and leaves the other Explorer's.
    ASSERT_TRUE(toPuzzle(2));
    move(V, 1, 1);
    game.reset();
    std::filesystem::copy_file(resumeFile(), resumeFile("Ben"));
    start();
    prompts.answers = {true};
    game->ButDeleteExp_Click();
    EXPECT_FALSE(std::filesystem::exists(resumeFile()));
    EXPECT_TRUE(std::filesystem::exists(resumeFile("Ben")));

    // Ben's file holds Anna's name: chosen, Ben is told once and starts without it.
    prompts.told.clear();
    prompts.asked.clear();
    game->SelectExplorer(1);
    EXPECT_EQ(game->explorers().names()[1], "Ben");
    EXPECT_EQ(prompts.told, std::vector<Notice>{Notice::ResumeDropped});
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_FALSE(std::filesystem::exists(resumeFile("Ben")));
}

TEST_F(ResumeGameTest, APuzzleNoLongerInItsPackIsDroppedWithANote)
{
    start();
    playSome();
    game.reset();
    for (const char* quest : {"1,1,17,20-15;7,2,17,20-6,13-2", "1,1,17,20-15"}) {
        std::filesystem::copy_file(resumeFile(), data("kept"), std::filesystem::copy_options::overwrite_existing);
        writeQuestPack(data(packs::questPackCountName(1)), {quest});
        prompts = {};
        prompts.answers = {true};
        start();
        game->offerResume();
        EXPECT_EQ(prompts.told, std::vector<Notice>{Notice::ResumeDropped}) << quest;
        EXPECT_FALSE(std::filesystem::exists(resumeFile())) << quest;
        EXPECT_EQ(game->session().blockCount(), 0) << quest;
        std::filesystem::rename(data("kept"), resumeFile());
    }
}

TEST_F(ResumeGameTest, ADamagedFileNeverBlocksTheStartOrTouchesAnotherFile)
{
    const std::string good = [&] {
        start();
        playSome();
        game.reset();
        return read(resumeFileName("Anna"));
    }();
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        bool removed;
    };
    auto bytes = [](std::string b) {
        return [b](const std::string& path) { std::ofstream(path, std::ios::binary) << b; };
    };
    const Case cases[] = {
        {"empty", bytes(""), true},
        {"truncated", bytes(good.substr(0, good.size() - 9)), true},
        {"overlapping blocks", bytes([&] {
             SavedPuzzle s = *parseResumeFile(good);
             s.session.blocks[1].cell = 12;
             s.session.history.clear();
             s.session.done = 0;
             return formatResumeFile(s);
         }()),
         true},
        {"a history that does not replay", bytes([&] {
             SavedPuzzle s = *parseResumeFile(good);
             s.session.history[0].to = 3;
             return formatResumeFile(s);
         }()),
         true},
        {"100 MB", [](const std::string& path) {
             std::ofstream(path, std::ios::binary).put('R');
             fs::resize_file(path, 100u << 20);
         },
         true},
        {"UTF-16", bytes(std::string("\xff\xfeR\0a\0", 6)), true},
        {"a folder in its place", [](const std::string& path) { fs::create_directories(path + "/inside"); }, false},
        {"a pipe in its place", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }, false},
        {"unreadable", [&](const std::string& path) {
             bytes(good)(path);
             fs::permissions(path, fs::perms::none);
         },
         true},
    };
    for (const Case& c : cases) {
        if (::geteuid() == 0 && std::string(c.what) == "unreadable")
            continue; // nothing is unreadable to root
        fs::remove_all(resumeFile());
        fs::remove_all(resumeFile() + ".damaged");
        c.make(resumeFile());
        const std::string player = read("player.dat");
        const std::string current = read("curpl.dat");
        prompts = {};
        prompts.answers = {true};
        start();
        game->offerResume();
        EXPECT_EQ(prompts.told, std::vector<Notice>{Notice::ResumeDropped}) << c.what;
        EXPECT_TRUE(prompts.asked.empty()) << c.what;
        EXPECT_TRUE(game->panels().title) << c.what;
        EXPECT_EQ(game->explorers().current(), 1) << c.what;
        // Set aside, never deleted: nothing comes up again, and nothing of the player's is lost.
        EXPECT_EQ(fs::exists(resumeFile()), !c.removed) << c.what;
        EXPECT_EQ(fs::exists(resumeFile() + ".damaged"), c.removed) << c.what;
        // The game goes on: a puzzle played now is kept where it can be.
        ASSERT_TRUE(toPuzzle(2));
        move(V, 1, 1);
        game->shutdown();
        game.reset();
        EXPECT_EQ(read("player.dat"), player) << c.what;
        EXPECT_EQ(read("curpl.dat"), current) << c.what;
        if (c.removed) {
            EXPECT_TRUE(parseResumeFile(read(resumeFileName("Anna")))) << c.what;
        }
    }
}
