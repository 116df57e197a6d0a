// The player file's safety: reading only in full, decoding line by line, names, laying one copy's
// changes onto another's lines, and the store that never writes over what it could not read.
#include "rules/common/TextFile.h"
#include "rules/common/TextLines.h"
#include "rules/quests/ExplorerNames.h"
#include "rules/quests/PlayerChanges.h"
#include "rules/quests/PlayerData.h"
#include "rules/quests/PlayerFileStore.h"
#include "testing/FileBytes.h"
#include "testing/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QTemporaryDir>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace ravel;
using ravel::testing::FileSizeLimit;
namespace fs = std::filesystem;

namespace {

using ravel::testing::put;
using ravel::testing::slurp;

// Each test gets a fresh temporary folder, removed with the QTemporaryDir, and the path of
// player.dat inside it.
class PlayerStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An assert in SetUp ends the test before any file work when the folder could not be made.
        ASSERT_TRUE(tmp.isValid());
        dir = tmp.path().toStdString();
        file = dir + "/player.dat";
    }
    QTemporaryDir tmp;
    std::string dir;
    std::string file;
};

} // namespace

// Strict UTF-8 refuses overlong forms, surrogates, values above U+10FFFF, cut-off sequences and
// bytes that never start a sequence.
TEST(TextLines, StrictUtf8)
{
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"plain", true},
        {"Zo\xC3\xAB", true},
        {"\xF0\x9F\x98\x80", true},          // U+1F600
        {"\xC0\xAF", false},                 // overlong "/"
        {"\xE0\x80\xAF", false},             // overlong
        {"\xED\xA0\x80", false},             // a surrogate
        {"\xF4\x90\x80\x80", false},         // above U+10FFFF
        {"\xC3", false},                     // cut short
        {"\xFF", false},
        {"Zo\xEB", false},                   // Windows-1252 "Zoë"
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes;
}

// Only the bytes "Jos\xE9\xFF\x80" are not valid UTF-8, so only that line is read as Windows-1252:
// E9 becomes é, FF ÿ and 80 €.
TEST(TextLines, EachLineIsDecodedOnItsOwn)
{
    // One old Windows-1252 line among UTF-8 ones: only that line is converted.
    const std::string zoe = "Zo\xC3\xAB,Q1-1,";
    const std::string pyotr = "\xD0\x9F\xD1\x91\xD1\x82\xD1\x80,";
    const std::string bytes = "None,\r\n" + zoe + "\r\nJos\xE9\xFF\x80,\r\n" + pyotr + "\r\n";
    const auto lines = decodeTextLines(bytes);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], zoe);
    EXPECT_EQ(lines[2], "Jos\xC3\xA9\xC3\xBF\xE2\x82\xAC,");
    EXPECT_EQ(lines[3], pyotr);

    // Saved back, the UTF-8 lines are the same bytes.
    const std::string saved = formatPlayerFile(playerLinesFromFile(lines));
    EXPECT_EQ(saved, "None,\r\n" + zoe + "\r\nJos\xC3\xA9\xC3\xBF\xE2\x82\xAC,\r\n" + pyotr + "\r\n");

    // Line ends of every kind, and a last line without one.
    EXPECT_EQ(splitTextLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A last line end makes no empty line after it, but the empty line between two ends is kept.
    EXPECT_EQ(splitTextLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
}

// Counting and cutting go by code points, so a cut at 10 never splits the four bytes of an emoji:
// nine letters plus the emoji make ten.
TEST(ExplorerNames, CountedAndCutInCharacters)
{
    const std::string smile = "\xF0\x9F\x98\x80"; // one character, two UTF-16 units
    EXPECT_EQ(codePointCount("Abc"), 3u);
    EXPECT_EQ(codePointCount(smile + smile), 2u);
    EXPECT_EQ(codePointCount("Zo\xEB"), 3u); // a bad byte counts as one
    EXPECT_EQ(firstCodePoints("Abcdefghij" + smile, 10), "Abcdefghij");
    EXPECT_EQ(firstCodePoints("Abcdefghi" + smile + "x", 10), "Abcdefghi" + smile);
    EXPECT_EQ(firstCodePoints(smile, 0), "");
}

// Outer spaces are allowed, but a name of nothing but spaces, Unicode ones included, is empty;
// format and separator characters are invisible; a C1 control counts as a control character.
TEST(ExplorerNames, InvisibleBlankAndControlNamesAreRefused)
{
    const struct {
        std::string name;
        std::optional<NameProblem> problem;
    } cases[] = {
        {"Anna", std::nullopt},
        {" Anna ", std::nullopt},
        {"Zo\xC3\xAB", std::nullopt},
        {"\xF0\x9F\x98\x80", std::nullopt},
        {"", NameProblem::Empty},
        {"   ", NameProblem::Empty},
        {"\xE3\x80\x80\xC2\xA0", NameProblem::Empty},                // ideographic and no-break space
        {"\xE2\x80\x8B", NameProblem::Invisible},                    // zero-width space
        {"\xE2\x80\xAE" "enoN", NameProblem::Invisible},             // right-to-left override
        {"Ann\xE2\x80\xA8" "a", NameProblem::Invisible},             // line separator
        {"Ann\xE2\x80\xA9", NameProblem::Invisible},                 // paragraph separator
        {"\xEF\xBB\xBF" "Bob", NameProblem::Invisible},              // byte order mark
        {"A\xC2\x85" "B", NameProblem::ControlCharacter},            // next line (C1)
        {"a\tb", NameProblem::ControlCharacter},
        {"a,b", NameProblem::Comma},
        {"None", NameProblem::Exists},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkNewExplorerName(c.name, {"None"}), c.problem) << c.name;
}

// This walks all 1,114,112 code points, comparing the name table with Qt's Cf, Zl and Zp
// categories.
TEST(ExplorerNames, FormatAndSeparatorTableAgreesWithQt)
{
    // Every character Qt files as Cf, Zl or Zp is refused; everything refused is one of those, or a
    // character newer than Qt's Unicode tables.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const auto cat = QChar::category(c);
        const bool qtSays =
            cat == QChar::Other_Format || cat == QChar::Separator_Line || cat == QChar::Separator_Paragraph;
        if (qtSays) {
            EXPECT_TRUE(isFormatOrSeparator(c)) << std::hex << static_cast<unsigned>(c);
        } else if (isFormatOrSeparator(c)) {
            EXPECT_EQ(cat, QChar::Other_NotAssigned) << std::hex << static_cast<unsigned>(c);
        }
    }
}

// Each case lays one change onto a copy of the same disk lines; a record keeps the better of each
// field on its own, so 30 seconds with 12 moves against 40 and 9 gives 30 and 9.
TEST(PlayerChanges, LaidOntoAnotherCopysLines)
{
    using L = std::vector<std::string>;
    const L disk{"None,Q1-1;40;9,", "Alpha,Q1-1,", "Ben,", ""};
    const struct {
        const char* what;
        PlayerChange change;
        L expected;
    } cases[] = {
        {"new Explorer goes last", PlayerChange::create("Cleo"), {"None,Q1-1;40;9,", "Alpha,Q1-1,", "Ben,", "Cleo,", ""}},
        {"a name already there is not doubled", PlayerChange::create("Ben"), disk},
        {"deletion by name", PlayerChange::remove("Alpha"), {"None,Q1-1;40;9,", "Ben,", ""}},
        {"deleting one already gone", PlayerChange::remove("Zed"), disk},
        {"better time, worse moves", PlayerChange::win("Ben", 1, 1, 30, 12),
         {"None,Q1-1;30;9,", "Alpha,Q1-1,", "Ben,Q1-1,", ""}},
        {"worse time, fewer moves", PlayerChange::win("", 1, 1, 50, 7), {"None,Q1-1;40;7,", "Alpha,Q1-1,", "Ben,", ""}},
        {"new record, progress already there", PlayerChange::win("Alpha", 2, 3, 5, 4),
         {"None,Q1-1;40;9,Q2-3;5;4,", "Alpha,Q1-1,Q2-3,", "Ben,", ""}},
        {"winner deleted meanwhile", PlayerChange::win("Zed", 1, 2, 5, 4),
         {"None,Q1-1;40;9,Q1-2;5;4,", "Alpha,Q1-1,", "Ben,", ""}},
        {"a solve after a hint: progress, no record", PlayerChange::winWithHint("Ben", 1, 2),
         {"None,Q1-1;40;9,", "Alpha,Q1-1,", "Ben,Q1-2,", ""}},
        {"None's solve after a hint: its footprint, a bare key that is no record",
         PlayerChange::winWithHint("", 1, 2), {"None,Q1-1;40;9,Q1-2,", "Alpha,Q1-1,", "Ben,", ""}},
        {"None's hinted solve of a puzzle with a record adds nothing", PlayerChange::winWithHint("", 1, 1), disk},
    };
    for (const auto& c : cases) {
        L lines = disk;
        applyChange(lines, c.change);
        EXPECT_EQ(lines, c.expected) << c.what;
    }
    // Puzzle 1 is not puzzle 11, and a damaged entry is left alone with a new one after it.
    L lines{"None,Q1-11;9;9,Q1-1;x;3,", ""};
    applyChange(lines, PlayerChange::win("", 1, 1, 20, 5));
    // The damaged "Q1-1;x;3" entry is kept as it is, and the new record goes after it rather than
    // replacing it.
    EXPECT_EQ(lines[0], "None,Q1-11;9;9,Q1-1;x;3,Q1-1;20;5,");
}

// None's bare keys from the other copy are added after the records, the record improves from 40 to
// 30 seconds, and a second merge adds nothing.
TEST(PlayerChanges, NonesHintedFootprintsMoveWithTheRecords)
{
    std::vector<std::string> into{"None,Q1-1;40;9,", "Ann,", ""};
    const std::vector<std::string> from{"None,Q1-2,Q1-1;30;9,Q1-3,", "Ann,Q1-2,", ""};
    mergePlayerLines(into, from);
    EXPECT_EQ(into[0], "None,Q1-1;30;9,Q1-2,Q1-3,");
    mergePlayerLines(into, from);
    EXPECT_EQ(into[0], "None,Q1-1;30;9,Q1-2,Q1-3,"); // laid in once
}

// A missing file is created holding only None's line.
TEST_F(PlayerStoreTest, MissingFileIsCreatedAndLargeOneReadInFull)
{
    PlayerFileStore fresh(file);
    auto loaded = fresh.load();
    EXPECT_EQ(loaded.playerLines, (std::vector<std::string>{"None,", ""}));
    EXPECT_EQ(slurp(file), "None,\r\n");

    // 100,000 Explorers with six entries each: about 4.6 MB, well past the old 4 MiB cap.
    std::string big = "None,Q1-1;40;9,\r\n";
    for (int i = 0; i < 100000; ++i)
        big += "Explorer" + std::to_string(i) + ",Q1-1,Q1-2,Q1-3,Q1-4,Q1-5,Q1-6,\r\n";
    // 4u << 20 is 4 MiB, so the file must be larger than that.
    ASSERT_GT(big.size(), 4u << 20);
    put(file, big);
    PlayerFileStore store(file);
    loaded = store.load();
    EXPECT_TRUE(loaded.unreadable.empty());
    // 100,001 lines from the file plus the trailing empty element.
    EXPECT_EQ(loaded.playerLines.size(), 100002u);
    EXPECT_FALSE(store.blocked());
}

// Each case leaves at player.dat something the store cannot read; the load must name the reason
// and block the store, and a save must leave the path's type and any contents as they were.
TEST_F(PlayerStoreTest, FileThatCannotBeReadIsNeverWritten)
{
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    const std::string content = "None,Q1-1;40;9,\r\nAnna,Q1-1,\r\n";
    const std::vector<Case> cases = {
        {"larger than the cap (sparse)",
         [&] {
             put(file, content);
             // Resizing past the cap makes a sparse file, so the test needs no 64 MiB of disk.
             fs::resize_file(file, kPlayerFileMaxBytes + 1);
         },
         "larger than 64 MiB"},
        {"a folder", [&] { fs::create_directory(file); }, "folder"},
        {"a loop of links (unreadable even for root)", [&] { fs::create_symlink("player.dat", file); },
         "symbolic links"},
        {"a link to nowhere", [&] { fs::create_symlink("gone/player.dat", file); }, "No such file"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file);
        c.make();
        // The type and size before the save, to compare with after; only a regular file has a size
        // to check.
        const auto before = fs::symlink_status(file).type();
        const auto size = fs::is_regular_file(fs::symlink_status(file)) ? fs::file_size(file) : 0;

        PlayerFileStore store(file);
        auto loaded = store.load();
        EXPECT_NE(loaded.unreadable.text().find(c.reason), std::string::npos) << loaded.unreadable.text();
        EXPECT_TRUE(store.blocked());
        auto lines = loaded.playerLines;
        // New lines go before the trailing empty element.
        lines.insert(lines.end() - 1, "Zed,");
        const auto saved = store.save(lines, PlayerChange::create("Zed"));
        EXPECT_FALSE(saved.written);
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        if (size > 0) {
            EXPECT_EQ(fs::file_size(file), size);
            EXPECT_EQ(slurp(file).substr(0, content.size()), content);
        }
    }
}

TEST_F(PlayerStoreTest, FileWithoutReadPermissionIsNeverWritten)
{
    // Root reads a file without read permission, so the block would not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file; the loop of links above covers this as root";
    put(file, "None,\r\nAnna,\r\n");
    ::chmod(file.c_str(), 0200);
    PlayerFileStore store(file);
    auto loaded = store.load();
    EXPECT_NE(loaded.unreadable.text().find("Permission denied"), std::string::npos);
    auto lines = loaded.playerLines;
    EXPECT_FALSE(store.save(lines, PlayerChange::win("", 1, 1, 3, 3)).written);
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(slurp(file), "None,\r\nAnna,\r\n");
}

// Two stores load the same file; each save that finds the file changed since its own load lays its
// change onto the lines on disk.
TEST_F(PlayerStoreTest, TwoCopiesKeepEachOthersChanges)
{
    put(file, "None,\r\nBen,\r\n");
    PlayerFileStore a(file), b(file);
    auto linesA = a.load().playerLines;
    auto linesB = b.load().playerLines;

    linesA.insert(linesA.end() - 1, "Alpha,");
    ASSERT_TRUE(a.save(linesA, PlayerChange::create("Alpha")).written);

    // B still holds the file as it was; its win is laid onto A's lines.
    applyWinToLines(linesB, 1, 1, 1, 30, 8, PuzzleBest{});
    auto s = b.save(linesB, PlayerChange::win("Ben", 1, 1, 30, 8));
    EXPECT_TRUE(s.written && s.merged);
    EXPECT_EQ(slurp(file), "None,Q1-1;30;8,\r\nBen,Q1-1,\r\nAlpha,\r\n");
    EXPECT_EQ(linesB, (std::vector<std::string>{"None,Q1-1;30;8,", "Ben,Q1-1,", "Alpha,", ""}));

    // A deletes Ben without having seen the win: the records stay.
    linesA = linesWithoutExplorer(linesA, 1);
    s = a.save(linesA, PlayerChange::remove("Ben"));
    EXPECT_TRUE(s.written && s.merged);
    // Deleting Ben removes only his line; None's record from his win stays.
    EXPECT_EQ(slurp(file), "None,Q1-1;30;8,\r\nAlpha,\r\n");

    // Unchanged on disk since its own write: A writes its lines as they are.
    linesA.insert(linesA.end() - 1, "Cleo,");
    s = a.save(linesA, PlayerChange::create("Cleo"));
    EXPECT_TRUE(s.written && !s.merged);
}

// While the size limit is in place the save fails, and the old file, the kept change and the
// folder are checked once it is lifted.
TEST_F(PlayerStoreTest, FullDiskKeepsTheOldFileAndTheChangeForLater)
{
    put(file, "None,\r\nAnna,\r\n");
    PlayerFileStore store(file);
    auto lines = store.load().playerLines;
    lines.insert(lines.end() - 1, "Zedekiah12,");
    {
        FileSizeLimit full(20); // room for five more bytes
        auto s = store.save(lines, PlayerChange::create("Zedekiah12"));
        EXPECT_FALSE(s.written);
        EXPECT_NE(s.problem.text().find("large"), std::string::npos) << s.problem.text(); // "File too large"
    }
    EXPECT_EQ(slurp(file), "None,\r\nAnna,\r\n");
    EXPECT_TRUE(store.hasUnsavedChanges());
    // The folder must hold only player.dat, so the failed write left no temporary file.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename(), "player.dat") << "a temporary file was left";

    // Someone else writes meanwhile; the retry lays the kept change onto their lines.
    put(file, "None,\r\nAnna,\r\nBo,\r\n");
    // No new change is passed: the retry lays the kept create of Zedekiah12 onto the lines now on
    // disk.
    auto s = store.save(lines, std::nullopt);
    EXPECT_TRUE(s.written && s.merged);
    EXPECT_EQ(slurp(file), "None,\r\nAnna,\r\nBo,\r\nZedekiah12,\r\n");
    EXPECT_FALSE(store.hasUnsavedChanges());
}

// Only names made of one of our file names' temporary prefix and exactly six more characters,
// older than the given age, are removed: two of them here.
TEST_F(PlayerStoreTest, StaleTemporaryFilesOfOurOwnAreRemoved)
{
    const std::vector<std::string> ours{"player.dat", "curpl.dat", "help.dat"};
    const std::string stale = tempNamePrefix("player.dat") + "Ab12Cd";
    const std::string staleHelp = tempNamePrefix("help.dat") + "zzzzzz";
    const std::string young = tempNamePrefix("player.dat") + "young1";
    for (const std::string& name : {stale, staleHelp, young, tempNamePrefix("player.dat") + "x",
                                    stale + ".bak", tempNamePrefix("notes.txt") + "Ab12Cd", std::string("player.dat")})
        put(dir + "/" + name, "x");
    // An old modification time for every name except the young one and player.dat itself.
    const utimbuf old{1000000000, 1000000000};
    for (const std::string& name : {stale, staleHelp, tempNamePrefix("player.dat") + "x", stale + ".bak",
                                    tempNamePrefix("notes.txt") + "Ab12Cd"})
        ::utime((dir + "/" + name).c_str(), &old);
    // The young file is too new; prefix plus "x" is too short; ".bak" adds characters; notes.txt
    // is not one of ours.
    EXPECT_EQ(removeStaleTempFiles(dir, ours, 60), 2);
    for (const std::string& gone : {stale, staleHelp})
        EXPECT_FALSE(fs::exists(dir + "/" + gone)) << gone;
    for (const std::string& kept : {young, tempNamePrefix("player.dat") + "x", stale + ".bak",
                                    tempNamePrefix("notes.txt") + "Ab12Cd", std::string("player.dat")})
        EXPECT_TRUE(fs::exists(dir + "/" + kept)) << kept;
}
