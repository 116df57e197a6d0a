#pragma once
// The daily puzzle: a shipped list of proven puzzles, one per day, the same on every machine for
// the same date without a network, and each Explorer's calendar of the days solved.
//
// The day's puzzle is entry (days since the list's first day) modulo the list's length. The list
// is a whole number of weeks, so a weekday keeps its place when the list starts over: the
// weekend entries are the harder ones.
#include "rules/puzzle/BoardModel.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

struct CivilDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    auto operator<=>(const CivilDate&) const = default;
};

// Days since 1970-01-01 in the proleptic Gregorian calendar, and back.
int64_t daysFromCivil(const CivilDate& d);
CivilDate civilFromDays(int64_t days);
int weekday(const CivilDate& d); // 0 Monday .. 6 Sunday
bool isValidDate(const CivilDate& d);
std::string formatDate(const CivilDate& d); // "2027-03-14"
std::optional<CivilDate> parseDate(std::string_view text);
// The player's date now, in the local time zone: a new puzzle at local midnight.
CivilDate localDate(std::time_t now);

struct DailyEntry {
    PuzzleRecord puzzle; // minimumMoves is the proven minimum
    int componentStates = 0;
};

class DailySet {
public:
    // The shipped list (daily.txt): "first YYYY-MM-DD", then one record a line; '#' lines are
    // comments. Refused unless every record is well formed and the length is a whole number of
    // weeks, at most maxEntries.
    static std::optional<DailySet> parse(std::string_view text, std::string* why = nullptr,
                                         size_t maxEntries = 100'000);
    // The list from a file, read with a cap; nothing and *why when missing or refused.
    static std::optional<DailySet> load(const std::string& path, std::string* why = nullptr);

    CivilDate firstDay() const { return first_; }
    size_t size() const { return entries_.size(); }
    size_t indexFor(const CivilDate& date) const;
    const PuzzleRecord& puzzleFor(const CivilDate& date) const { return entries_[indexFor(date)].puzzle; }
    const DailyEntry& entry(size_t i) const { return entries_[i]; }

private:
    CivilDate first_;
    std::vector<DailyEntry> entries_;
};

// What the Explorer did on one day's puzzle (the best of their solves that day).
struct DailyResult {
    int moves = 0;
    int seconds = 0;
    bool hinted = false;
    bool operator==(const DailyResult&) const = default;
};

// The calendar of solved days, one file per Explorer beside the player file. Games that do not
// know the daily puzzle never open it.
class DailyCalendar {
public:
    static constexpr size_t kMaxBytes = 1 << 20;

    // Reading never fails: lines that are not "YYYY-MM-DD moves seconds hinted(0/1)" with sane
    // numbers are skipped, so one damaged line costs one day, not the calendar.
    static DailyCalendar parse(std::string_view bytes);
    std::string format() const; // CR LF lines, oldest day first

    // Missing file: an empty calendar. A file over kMaxBytes or unreadable: empty, *why says why.
    static DailyCalendar load(const std::string& path, std::string* why = nullptr);
    // Saved by the game through PlayerFiles::saveFile (format()), in order with the player's files.

    // Keeps the better result for the day: unhinted over hinted, then fewer moves, then less time.
    void recordSolve(const CivilDate& date, const DailyResult& r);
    // Every day of the other calendar, each keeping the better result.
    void merge(const DailyCalendar& other);
    std::optional<DailyResult> result(const CivilDate& date) const;
    bool solved(const CivilDate& date) const { return result(date).has_value(); }
    // Days of the month (index 0 = day 1) that are solved.
    std::vector<bool> month(int year, int month) const;
    // Solved days in a row ending today (or yesterday, while today is still open).
    int streak(const CivilDate& today) const;
    size_t size() const { return days_.size(); }

private:
    void keepBetter(int64_t day, const DailyResult& r);
    std::map<int64_t, DailyResult> days_; // by daysFromCivil
};

// The calendar's file name for an Explorer: the name's bytes in hex, so any name is a safe,
// distinct file name ("daily-4a6f.dat").
std::string dailyCalendarFileName(std::string_view explorerName);

// Today's puzzle for the quest list.
struct DailyToday {
    CivilDate date;
    size_t index = 0;
    PuzzleRecord puzzle;
    std::optional<DailyResult> result; // when already solved today
};
DailyToday dailyToday(const DailySet& set, const DailyCalendar& calendar, const CivilDate& today);

} // namespace ravel
