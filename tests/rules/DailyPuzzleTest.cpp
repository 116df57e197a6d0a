// The daily puzzle: the date arithmetic, the shipped list over ten years of dates, and the
// calendar of solved days kept in the player's folder.
#include "rules/common/TextFile.h"
#include "rules/puzzle/DeepSearch.h"
#include "rules/puzzle/Solver.h"
#include "rules/quests/DailyPuzzle.h"
#include "rules/quests/PlayerFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include <unistd.h>

using namespace ravel;

namespace {

// What is not saved, as the log says it.
std::vector<std::string> texts(const std::vector<ravel::Unsaved>& unsaved)
{
    std::vector<std::string> out;
    for (const ravel::Unsaved& u : unsaved)
        out.push_back(u.text());
    return out;
}

const std::string kShipped = std::string(RAVEL_TEST_DATA) + "/../../content/daily/daily.txt";

DailySet shipped()
{
    std::string why;
    auto set = DailySet::load(kShipped, &why);
    EXPECT_TRUE(set) << why;
    return set.value_or(*DailySet::parse("first 2026-01-05\n1,1,17,20-12\n1,1,17,20-12\n1,1,17,20-12\n1,1,17,"
                                          "20-12\n1,1,17,20-12\n1,1,17,20-12\n1,1,17,20-12\n"));
}

} // namespace

TEST(DailyPuzzleTest, CivilDates)
{
    struct Case {
        CivilDate date;
        int64_t days;
        int weekday; // 0 Monday
    };
    const Case cases[] = {{{1970, 1, 1}, 0, 3},       {{2000, 2, 29}, 11016, 1}, {{2026, 1, 5}, 20458, 0},
                          {{2026, 12, 13}, 20800, 6}, {{1969, 12, 31}, -1, 2},   {{2100, 3, 1}, 47541, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(formatDate(c.date));
        EXPECT_EQ(daysFromCivil(c.date), c.days);
        EXPECT_EQ(civilFromDays(c.days), c.date);
        EXPECT_EQ(weekday(c.date), c.weekday);
        EXPECT_EQ(parseDate(formatDate(c.date)), c.date);
    }
    for (int64_t d = -1000; d < 60000; d += 7)
        EXPECT_EQ(daysFromCivil(civilFromDays(d)), d);
    for (const char* bad : {"2026-02-29", "2026-13-01", "2026-00-10", "2026-1-05", "20260105", "2026-01-05x", ""})
        EXPECT_FALSE(parseDate(bad)) << bad;
}

// Ten years from the first day: a different proven puzzle every day, each solving in its stated
// moves, the weekend harder than the week, and the list keeps weekdays when it starts over.
TEST(DailyPuzzleTest, TenYearsOfShippedPuzzles)
{
    const DailySet set = shipped();
    ASSERT_GE(set.size(), 3653u);
    ASSERT_EQ(set.size() % 7, 0u);
    EXPECT_EQ(weekday(set.firstDay()), 0);
    const int64_t first = daysFromCivil(set.firstDay());
    std::set<std::string> seen;
    std::set<int> depths;
    for (int64_t day = first; day < first + 3653; day += 7) {
        int weekdayMax = 0, weekendMin = 1000;
        for (int k = 0; k < 7; ++k) {
            const CivilDate date = civilFromDays(day + k);
            const PuzzleRecord& r = set.puzzleFor(date);
            PuzzleRecord plain = r;
            plain.boardNumber = 1;
            EXPECT_TRUE(seen.insert(formatRecord(plain)).second) << formatDate(date) << " repeats a puzzle";
            depths.insert(r.minimumMoves);
            (weekday(date) >= 5 ? weekendMin : weekdayMax) =
                weekday(date) >= 5 ? std::min(weekendMin, r.minimumMoves) : std::max(weekdayMax, r.minimumMoves);
        }
        EXPECT_LE(weekdayMax, weekendMin) << "week of " << formatDate(civilFromDays(day));
    }
    EXPECT_GE(depths.size(), 15u) << "spread over depths";
    // Every puzzle of the list, not only the first ten years: proven minimum, sound record.
    for (size_t i = 0; i < set.size(); ++i)
        ASSERT_FALSE(recordProblem(formatRecord(set.entry(i).puzzle))) << "entry " << i;
    // The same date gives the same puzzle, also once the list starts over, on the same weekday.
    const CivilDate later = civilFromDays(first + int64_t(set.size()) + 12);
    EXPECT_EQ(set.indexFor(later), 12u);
    EXPECT_EQ(weekday(later), weekday(civilFromDays(first + 12)));
    EXPECT_EQ(set.indexFor(civilFromDays(first - 1)), set.size() - 1);
}

TEST(DailyPuzzleTest, ListsThatAreRefused)
{
    const std::string week = "1,1,17,20-12\n1,1,17,20-12\n1,1,17,20-12\n1,1,17,20-12\n1,1,17,20-12\n1,1,17,20-12\n";
    EXPECT_TRUE(DailySet::parse("# c\nfirst 2026-01-05\r\n" + week + "1,1,17,20-12\r\n"));
    struct Case {
        const char* why;
        std::string text;
    };
    const Case cases[] = {
        {"no first line", week + "1,1,17,20-12\n"},
        {"six days", "first 2026-01-05\n" + week},
        {"a bad date", "first 2026-02-30\n" + week + "1,1,17,20-12\n"},
        {"a bad record", "first 2026-01-05\n" + week + "1,1,17,20-99\n"},
        {"empty", ""},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(DailySet::parse(c.text)) << c.why;
    EXPECT_FALSE(DailySet::parse("first 2026-01-05\n" + week + week + "1,1,17,20-12\n1,1,17,20-12\n", nullptr, 7));
}

TEST(DailyPuzzleTest, CalendarKeepsTheBestSolveAndSkipsDamage)
{
    DailyCalendar c;
    c.recordSolve({2026, 3, 1}, {30, 200, true});
    c.recordSolve({2026, 3, 1}, {40, 500, false}); // unhinted beats hinted
    c.recordSolve({2026, 3, 1}, {45, 100, false});
    c.recordSolve({2026, 3, 2}, {12, 60, false});
    c.recordSolve({2026, 2, 28}, {9, 20, false});
    EXPECT_EQ(c.result({2026, 3, 1}), (DailyResult{40, 500, false}));
    EXPECT_EQ(c.format(), "2026-02-28 9 20 0\r\n2026-03-01 40 500 0\r\n2026-03-02 12 60 0\r\n");
    EXPECT_EQ(c.streak({2026, 3, 2}), 3);
    EXPECT_EQ(c.streak({2026, 3, 3}), 3); // today still open
    EXPECT_EQ(c.streak({2026, 3, 4}), 0);
    const std::vector<bool> march = c.month(2026, 3);
    ASSERT_EQ(march.size(), 31u);
    EXPECT_TRUE(march[0] && march[1] && !march[2]);
    EXPECT_EQ(c.month(2026, 2).size(), 28u);

    const DailyCalendar back = DailyCalendar::parse(c.format());
    EXPECT_EQ(back.format(), c.format());
    const DailyCalendar damaged = DailyCalendar::parse("2026-03-01 40 500 0\n2026-03-02 x 60 0\n2026-02-30 1 1 0\n"
                                                       "\xff\xfe\n2026-03-05 0 1 0\n2026-03-06 7 8 2\n2026-03-07 7 8 1");
    EXPECT_EQ(damaged.format(), "2026-03-01 40 500 0\r\n2026-03-07 7 8 1\r\n");
    EXPECT_EQ(DailyCalendar::parse(std::string(DailyCalendar::kMaxBytes + 1, '1')).size(), 0u);
}

TEST(DailyPuzzleTest, CalendarFileBesideThePlayerFile)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ravel-daily-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string name = dailyCalendarFileName("Zoë/../x");
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_NE(name, dailyCalendarFileName("Zoe/../x"));
    const std::string path = (dir / name).string();
    std::string why;
    EXPECT_EQ(DailyCalendar::load(path, &why).size(), 0u); // missing: empty, not an error
    EXPECT_TRUE(why.empty());
    DailyCalendar c;
    c.recordSolve({2027, 1, 1}, {21, 95, false});
    {
        // Saved as the game saves it: a whole-file job of the player's ordered saves.
        PlayerFiles files({dir.string(), false, false});
        files.saveFile(name, c.format(), "your calendar");
        EXPECT_TRUE(files.flush(10000));
        EXPECT_TRUE(files.unsaved().empty());
    }
    EXPECT_EQ(DailyCalendar::load(path).format(), c.format());
    // Too large to be ours: read as empty and said why; never read past the cap.
    ASSERT_TRUE(writeFileSafely(path, std::string(DailyCalendar::kMaxBytes + 10, '\n')));
    EXPECT_EQ(DailyCalendar::load(path, &why).size(), 0u);
    EXPECT_FALSE(why.empty());

    const DailySet set = shipped();
    const DailyToday today = dailyToday(set, c, {2027, 1, 1});
    EXPECT_EQ(today.index, set.indexFor({2027, 1, 1}));
    EXPECT_EQ(today.result, (DailyResult{21, 95, false}));
    EXPECT_FALSE(dailyToday(set, c, {2027, 1, 2}).result);
    std::filesystem::remove_all(dir);
}

// A calendar save that fails stays wanted, is named among what is unsaved, and goes out with the
// next try; the latest calendar asked for is the one written.
TEST(DailyPuzzleTest, ACalendarSaveThatFailsIsTriedAgain)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ravel-daily-retry-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string name = dailyCalendarFileName("Anna");
    std::filesystem::create_directories(dir / name / "in-the-way");
    PlayerFiles files({dir.string(), false, false});
    files.saveFile(name, "2027-01-01 21 95 0\r\n", "your calendar");
    files.saveFile(name, "2027-01-01 20 95 0\r\n", "your calendar");
    ASSERT_TRUE(files.flush(10000));
    const auto failed = files.take();
    ASSERT_FALSE(failed.empty());
    EXPECT_EQ(failed.back().file, PlayerFiles::Outcome::File::Other);
    EXPECT_FALSE(failed.back().written);
    EXPECT_FALSE(failed.back().problem.empty());
    EXPECT_EQ(texts(files.unsaved()), std::vector<std::string>{"your calendar"});

    std::filesystem::remove_all(dir / name);
    files.retry();
    ASSERT_TRUE(files.flush(10000));
    const auto done = files.take();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].written);
    EXPECT_TRUE(files.unsaved().empty());
    EXPECT_EQ(DailyCalendar::load((dir / name).string()).format(), "2027-01-01 20 95 0\r\n");
    std::filesystem::remove_all(dir);
}

// Quest 5's puzzles are not daily ones, in none of their components' positions (the database may
// keep another deepest position of the same component).
TEST(DailyPuzzleTest, NoDailyPuzzleIsOneOfQuest5s)
{
    const auto bytes = readFileBytes(std::string(RAVEL_TEST_DATA) + "/../../content/quests/q5/puzzles.txt", 1 << 20);
    ASSERT_TRUE(bytes);
    const DailySet set = shipped();
    std::set<int> dailyDepths;
    for (size_t i = 0; i < set.size(); ++i)
        dailyDepths.insert(set.entry(i).puzzle.minimumMoves);
    // A record's moves are its component's depth, so only quest puzzles of a daily depth can match.
    std::map<int, std::set<uint64_t>> quest; // component keys by depth
    for (const std::string& line : puzzleListFileRecords(*bytes)) {
        const auto r = parseRecord(line);
        ASSERT_TRUE(r) << line;
        if (!dailyDepths.count(r->minimumMoves))
            continue;
        const ComponentInfo c = analyzeComponent(*r);
        quest[c.depth].insert(c.key);
    }
    int compared = 0;
    for (size_t i = 0; i < set.size(); ++i) {
        const PuzzleRecord& r = set.entry(i).puzzle;
        auto it = quest.find(r.minimumMoves);
        if (it == quest.end())
            continue;
        ++compared;
        EXPECT_FALSE(it->second.count(analyzeComponent(r).key)) << "entry " << i << " is quest 5's";
    }
    EXPECT_GT(compared, 0); // the list reaches quest 5's shallowest depth
}
