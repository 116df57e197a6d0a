/*
 * Tests the player-data rules: laying a win onto the saved lines, reading best labels back,
 * Explorer name checks and line edits, the current-Explorer and settings lines, and the quest
 * map's layout, difficulty dots, jitter and paging. In the lines, None's line (index 0) holds
 * records as "Q<pack>-<puzzle>;<seconds>;<moves>" entries. Every other line holds the bare keys an
 * Explorer has solved. The vector ends with one empty element. The win helper turns on-screen
 * labels into numbers before each call, so the expectations read like what the player saw.
 */
#include "testing/SequenceRandom.h"
#include "rules/quests/PlayerData.h"
#include "rules/quests/QuestMap.h"
#include "rules/common/GeneralFunctions.h"

#include <gtest/gtest.h>

using namespace ravel;

namespace {
// The three labels as shown: the moves just made, the best time as a "m:ss" clock, and the best
// moves, or "---" when there is no record yet.
struct Labels {
    std::string moves, timeBest, movesBest;
};
// The labels as the player saw them, turned into the numbers the game holds.
WinResult win(std::vector<std::string>& lines, int explorer, int seconds, const Labels& l)
{
    PuzzleBest best;
    best.seconds = ClockToSeconds(l.timeBest);
    // "---" means no record, so best.moves keeps its default; best.seconds is converted from the
    // label whatever it says.
    if (l.movesBest != "---")
        best.moves = wholeNumber(l.movesBest);
    // Every win here is for pack 2, puzzle 7, so every expected key is "Q2-7".
    return applyWinToLines(lines, 2, 7, explorer, seconds, wholeNumber(l.moves), best);
}
} // namespace

// First win, 75 seconds and 12 moves: the record goes onto None's line, the bare key onto Anna's
// (Explorer 1), and both records are shown.
TEST(WinRecords, FirstThenBetterMovesThenEqual)
{
    std::vector<std::string> lines{"None,", "Anna,", ""};
    auto r = win(lines, 1, 75, {"12", "---", "---"});
    EXPECT_EQ(lines[0], "None,Q2-7;75;12,");
    EXPECT_EQ(lines[1], "Anna,Q2-7,");
    EXPECT_TRUE(r.showRecordTime && r.showRecordMoves && r.changed);

    // The stored 75 seconds read back as the clock "1:15".
    auto best = bestLabelsFor(lines[0], 2, 7);
    EXPECT_EQ(best.time, "1:15");
    EXPECT_EQ(best.moves, "12");

    // 1:20 with 10 moves: t stays 75 and only the moves improve.
    r = win(lines, 1, 80, {"10", best.time, best.moves});
    EXPECT_EQ(lines[0], "None,Q2-7;75;10,");
    EXPECT_FALSE(r.showRecordTime);
    EXPECT_TRUE(r.showRecordMoves);
    EXPECT_EQ(lines[1], "Anna,Q2-7,"); // no second progress entry

    // Equal results change nothing and need no save.
    r = win(lines, 1, 75, {"10", "1:15", "10"});
    EXPECT_FALSE(r.changed || r.showRecordTime || r.showRecordMoves);

    // Both beaten at once: the moves replacement finds the new time.
    r = win(lines, 1, 60, {"8", "1:15", "10"});
    EXPECT_EQ(lines[0], "None,Q2-7;60;8,");
    EXPECT_TRUE(r.showRecordTime && r.showRecordMoves);
}

// Explorer 0 is None itself, so the win adds only the record entry and no progress entry on any
// other line.
TEST(WinRecords, ExplorerNoneCollectsNoProgress)
{
    std::vector<std::string> lines{"None,", ""};
    auto r = win(lines, 0, 30, {"5", "---", "---"});
    EXPECT_EQ(lines, (std::vector<std::string>{"None,Q2-7;30;5,", ""}));
    EXPECT_TRUE(r.changed);
}

// The result only ties the record (30 seconds, 5 moves), but Ben had not solved Q2-7, so the new
// key alone makes the lines changed.
TEST(WinRecords, NewProgressAloneIsSaved)
{
    std::vector<std::string> lines{"None,Q2-7;30;5,", "Ben,Q1-1,", ""};
    auto r = win(lines, 1, 30, {"5", "0:30", "5"});
    EXPECT_TRUE(r.changed);
    EXPECT_FALSE(r.showRecordTime || r.showRecordMoves);
    EXPECT_EQ(lines[1], "Ben,Q1-1,Q2-7,");
}

// A key matches only up to its ";", so "Q1-1" never picks up "Q1-11"'s entry; 130 seconds read as
// "2:10".
TEST(Records, LookupKeepsPuzzleOneApartFromEleven)
{
    const std::string line = "None,Q1-11;130;20,Q1-1;45;12,Q1-3;45;12,";
    EXPECT_EQ(bestLabelsFor(line, 1, 1).time, "0:45");
    EXPECT_EQ(bestLabelsFor(line, 1, 11).time, "2:10");
    EXPECT_EQ(bestLabelsFor(line, 1, 11).moves, "20");
    EXPECT_EQ(bestLabelsFor(line, 1, 2).time, "---");
    // Minutes are not folded into hours: 32767 seconds are 546 minutes (32760 seconds) and 7
    // seconds.
    EXPECT_EQ(bestLabelsFor("None,Q1-1;32767;3,", 1, 1).time, "546:07");
    // Hand-written entries that break the format show no record.
    for (const char* bad : {"None,Q1-1;45,", "None,Q1-1;x;3,", "None,Q1-1;;3,", "None,Q1-1;4;,"}) {
        auto b = bestLabelsFor(bad, 1, 1);
        EXPECT_EQ(b.time, "---") << bad;
        EXPECT_EQ(b.moves, "---") << bad;
    }
}

// Names are compared case by case, so "anna" is new, and ";" is allowed though it separates record
// fields.
TEST(Explorers, NameRulesAndDeletion)
{
    std::vector<std::string> names{"None", "Anna"};
    EXPECT_EQ(checkNewExplorerName("a,b", names), NameProblem::Comma);
    EXPECT_EQ(checkNewExplorerName("", names), NameProblem::Empty);
    EXPECT_EQ(checkNewExplorerName("None", names), NameProblem::Exists);
    EXPECT_EQ(checkNewExplorerName("Anna", names), NameProblem::Exists);
    EXPECT_EQ(checkNewExplorerName("a\tb", names), NameProblem::ControlCharacter);
    EXPECT_EQ(checkNewExplorerName("a\nb", names), NameProblem::ControlCharacter);
    EXPECT_FALSE(checkNewExplorerName("anna", names));
    EXPECT_FALSE(checkNewExplorerName("Q;1", names));

    std::vector<std::string> lines{"None,Q1-1;4;4,", "Anna,Q1-1,", "Ben,", ""};
    // Deleting by index 1 drops Anna's line and keeps the trailing empty element.
    EXPECT_EQ(linesWithoutExplorer(lines, 1), (std::vector<std::string>{"None,Q1-1;4;4,", "Ben,", ""}));
    // Each line ends in CRLF and the trailing empty element adds no line of its own.
    EXPECT_EQ(formatPlayerFile(lines), "None,Q1-1;4;4,\r\nAnna,Q1-1,\r\nBen,\r\n");
    // Empty lines read from the file are dropped and one empty element is put at the end.
    EXPECT_EQ(playerLinesFromFile({"None,", "", "Anna,"}), (std::vector<std::string>{"None,", "Anna,", ""}));
    // The name is the text before the first comma, or the whole line when it has none.
    EXPECT_EQ(explorerName("Anna,Q1-1,"), "Anna");
    EXPECT_EQ(explorerName("noComma"), "noComma");
}

// Only the entries after the name count, each matched whole, so "Q1-13" is not "Q1-1" and a record
// entry "Q1-3;45;12" counts as solved.
TEST(Explorers, SolvedTestLooksAtEntriesOnly)
{
    EXPECT_TRUE(lineHasPuzzle("Anna,Q1-3,Q1-4,", "Q1-3"));
    EXPECT_FALSE(lineHasPuzzle("Anna,Q1-13,", "Q1-1"));
    // An Explorer named like a key has not solved that puzzle.
    EXPECT_FALSE(lineHasPuzzle("Q1-3,", "Q1-3"));
    EXPECT_TRUE(lineHasPuzzle("None,Q1-3;45;12,", "Q1-3"));
    EXPECT_FALSE(lineHasPuzzle("None,Q1-31;45;12,", "Q1-3"));
}

// Spaces and the line end are trimmed; empty, non-numeric and negative text give no Explorer.
TEST(Explorers, CurrentExplorerFile)
{
    EXPECT_EQ(parseCurrentExplorer("2\r\n"), 2);
    EXPECT_EQ(parseCurrentExplorer("  7  "), 7);
    EXPECT_FALSE(parseCurrentExplorer(""));
    EXPECT_FALSE(parseCurrentExplorer("x"));
    EXPECT_FALSE(parseCurrentExplorer("-1"));
}

// The first field is 0 or 1 for skipping help, then sound, music and timer as "True" or "False";
// an empty file gives "0,True,True,True".
TEST(Settings, FieldsAndDefaults)
{
    auto s = parseSettings({"1,False,False,False"});
    EXPECT_TRUE(s.skipHelp);
    EXPECT_FALSE(s.soundOn || s.musicOn || s.timerShown);
    EXPECT_EQ(formatSettings(s), "1,False,False,False\r\n");
    EXPECT_EQ(formatSettings(parseSettings({})), "0,True,True,True\r\n");
    // Fewer fields or other words keep the defaults for what they do not say.
    auto partial = parseSettings({"1,false"});
    // "false" in lower case is not "False", so sound keeps its default of on.
    EXPECT_TRUE(partial.skipHelp && partial.soundOn && partial.musicOn && partial.timerShown);
    EXPECT_FALSE(parseSettings({"yes,True,False"}).skipHelp);
    EXPECT_FALSE(parseSettings({"yes,True,False"}).musicOn);
    // Only the first line counts.
    EXPECT_TRUE(parseSettings({"0,True,True,True", "1,False,False,False"}).soundOn);
}

// The size is written only when it is not Normal; an unknown word, even "huge" in lower case,
// reads as Normal, and fields after the fifth are dropped.
TEST(Settings, WindowSizeIsAFifthFieldThatOlderFilesLack)
{
    struct Case {
        const char* line;
        WindowSize size;
        const char* written;
    };
    const Case cases[] = {
        {"0,True,True,True", WindowSize::Normal, "0,True,True,True\r\n"}, // written before sizes existed
        {"1,False,True,True,Large", WindowSize::Large, "1,False,True,True,Large\r\n"},
        {"0,True,True,True,Huge", WindowSize::Huge, "0,True,True,True,Huge\r\n"},
        {"0,True,True,True,Normal", WindowSize::Normal, "0,True,True,True\r\n"},
        {"0,True,True,True,huge", WindowSize::Normal, "0,True,True,True\r\n"},
        {"0,True,True,True,Huge,more", WindowSize::Huge, "0,True,True,True,Huge\r\n"},
        {"0,True", WindowSize::Normal, "0,True,True,True\r\n"},
    };
    for (const Case& c : cases) {
        const Settings s = parseSettings({c.line});
        EXPECT_EQ(s.windowSize, c.size) << c.line;
        EXPECT_EQ(formatSettings(s), c.written) << c.line;
    }
    EXPECT_EQ(windowScale(WindowSize::Normal), 1.0);
    EXPECT_EQ(windowScale(WindowSize::Large), 1.5);
    EXPECT_EQ(windowScale(WindowSize::Huge), 2.0);
}

// An empty language writes neither the language nor the size; once a language is set, the size is
// written too, even Normal, so the language keeps its place as the sixth field.
TEST(Settings, LanguageIsASixthFieldAfterTheSize)
{
    struct Case {
        const char* line;
        WindowSize size;
        const char* language;
        const char* written;
    };
    const Case cases[] = {
        {"0,True,True,True", WindowSize::Normal, "", "0,True,True,True\r\n"},
        {"0,True,True,True,Normal,de", WindowSize::Normal, "de", "0,True,True,True,Normal,de\r\n"},
        {"1,True,False,True,Huge,pt_BR", WindowSize::Huge, "pt_BR", "1,True,False,True,Huge,pt_BR\r\n"},
        {"0,True,True,True,Large,ar,more", WindowSize::Large, "ar", "0,True,True,True,Large,ar\r\n"},
        // A language this game does not speak (a newer game's, or a typing slip) follows the desktop.
        {"0,True,True,True,Normal,xx", WindowSize::Normal, "", "0,True,True,True\r\n"},
        {"0,True,True,True,Normal,DE", WindowSize::Normal, "", "0,True,True,True\r\n"},
        {"0,True,True,True,,ja", WindowSize::Normal, "ja", "0,True,True,True,Normal,ja\r\n"},
    };
    for (const Case& c : cases) {
        const Settings s = parseSettings({c.line});
        EXPECT_EQ(s.windowSize, c.size) << c.line;
        EXPECT_EQ(s.language, c.language) << c.line;
        EXPECT_EQ(formatSettings(s), c.written) << c.line;
    }
}

// Eighteen quests lay out in 5 columns and nineteen in 6, and the goal and step rectangles follow
// from that layout.
TEST(QuestMap, LayoutForEighteenAndNineteen)
{
    auto l18 = mapLayoutFor(18);
    EXPECT_EQ(l18.columns, 5);
    auto g18 = goalRect(l18, 18);
    EXPECT_DOUBLE_EQ(g18.left, 215);
    EXPECT_DOUBLE_EQ(g18.top, 170);
    EXPECT_DOUBLE_EQ(g18.width, 60);
    auto s5 = stepRect(l18, 5, 0, 0); // first step of row 1, column 0
    EXPECT_DOUBLE_EQ(s5.left, 20);
    EXPECT_DOUBLE_EQ(s5.top, 75);

    auto l19 = mapLayoutFor(19);
    EXPECT_EQ(l19.columns, 6);
    auto g19 = goalRect(l19, 19);
    EXPECT_DOUBLE_EQ(g19.left, 100);
    EXPECT_DOUBLE_EQ(g19.top, 147.5);
    EXPECT_DOUBLE_EQ(g19.width, 51);
    EXPECT_DOUBLE_EQ(stepRect(l19, 1, -4, 4).width, 42.5);
}

// In these cases the dot is 0 below 12, 1 from 12 to 19, 2 from 20 to 29, and 3 from 30 up.
TEST(QuestMap, DifficultyAndJitter)
{
    const std::pair<double, int> cases[] = {{0, 0}, {11, 0}, {12, 1}, {19, 1}, {20, 2}, {29, 2}, {30, 3}, {51, 3}};
    for (auto [m, dot] : cases)
        EXPECT_EQ(difficultyDot(m), dot) << m;
    // The three values fed in turn, 0.0, 0.5 and just under 1, give the jitter's low end, middle
    // and high end: -4, 0 and 4.
    SequenceRandom r{0.0, 0.5, 0.999999};
    EXPECT_EQ(mapJitter(r), -4);
    EXPECT_EQ(mapJitter(r), 0);
    EXPECT_EQ(mapJitter(r), 4);
}

// Given the first quest on the page and the quest count, the next page holds up to three quests,
// fills empty slots with 0, and wraps to 1, 2, 3 after the last page.
TEST(QuestMap, PagingWrapsAndEmptiesSlots)
{
    using P = std::array<int, 3>;
    EXPECT_EQ(nextQuestPage(1, 4), (P{4, 0, 0}));
    EXPECT_EQ(nextQuestPage(4, 4), (P{1, 2, 3}));
    EXPECT_EQ(nextQuestPage(1, 7), (P{4, 5, 6}));
    EXPECT_EQ(nextQuestPage(4, 7), (P{7, 0, 0}));
    EXPECT_EQ(nextQuestPage(7, 7), (P{1, 2, 3}));
}
