#include "rules/quests/DailyPuzzle.h"

#include "rules/common/FileBytes.h"
#include "rules/common/TextFile.h"
#include "rules/common/TextLines.h"
#include "rules/quests/ExplorerFiles.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <tuple>

namespace ravel {

namespace {

std::optional<long> wholeNumberOf(std::string_view s)
{
    long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

// Lines split at LF, a CR before it dropped.
template <class F>
void forEachLine(std::string_view text, F&& f)
{
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos)
            nl = text.size();
        std::string_view line = text.substr(pos, nl - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!f(line))
            return;
        pos = nl + 1;
    }
}

} // namespace

int64_t daysFromCivil(const CivilDate& d)
{
    // Howard Hinnant's days_from_civil.
    const int64_t y = int64_t(d.year) - (d.month <= 2);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t mp = (d.month + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5 + d.day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(int64_t z)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    CivilDate d;
    d.day = int(doy - (153 * mp + 2) / 5 + 1);
    d.month = int(mp < 10 ? mp + 3 : mp - 9);
    d.year = int(yoe + era * 400 + (d.month <= 2));
    return d;
}

int weekday(const CivilDate& d)
{
    const int64_t days = daysFromCivil(d); // 1970-01-01 was a Thursday (3)
    return int(((days % 7) + 7 + 3) % 7);
}

bool isValidDate(const CivilDate& d)
{
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31 &&
           civilFromDays(daysFromCivil(d)) == d;
}

std::string formatDate(const CivilDate& d)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

std::optional<CivilDate> parseDate(std::string_view t)
{
    if (t.size() != 10 || t[4] != '-' || t[7] != '-')
        return std::nullopt;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
    CivilDate d{int(*wholeNumberOf(t.substr(0, 4))), int(*wholeNumberOf(t.substr(5, 2))),
                int(*wholeNumberOf(t.substr(8, 2)))};
    if (!isValidDate(d))
        return std::nullopt;
    return d;
}

CivilDate localDate(std::time_t now)
{
    std::tm tm{};
    localtime_r(&now, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::optional<DailySet> DailySet::parse(std::string_view text, std::string* why, size_t maxEntries)
{
    auto fail = [&](std::string w) -> std::optional<DailySet> {
        if (why)
            *why = std::move(w);
        return std::nullopt;
    };
    DailySet set;
    bool haveFirst = false;
    std::string problem;
    size_t lineNo = 0;
    forEachLine(text, [&](std::string_view line) {
        ++lineNo;
        if (line.empty() || line.front() == '#')
            return true;
        if (!haveFirst) {
            const auto f = spaceSeparated(line);
            std::optional<CivilDate> d;
            if (f.size() == 2 && f[0] == "first")
                d = parseDate(f[1]);
            if (!d) {
                problem = "line " + std::to_string(lineNo) + ": expected 'first YYYY-MM-DD'";
                return false;
            }
            set.first_ = *d;
            haveFirst = true;
            return true;
        }
        if (set.entries_.size() >= maxEntries) {
            problem = "more than " + std::to_string(maxEntries) + " puzzles";
            return false;
        }
        std::string error;
        auto r = parseRecord(line, &error);
        if (!r) {
            problem = "line " + std::to_string(lineNo) + ": " + error;
            return false;
        }
        set.entries_.push_back({std::move(*r), 0});
        return true;
    });
    if (!problem.empty())
        return fail(problem);
    if (!haveFirst)
        return fail("no 'first' line");
    if (set.entries_.empty() || set.entries_.size() % 7 != 0)
        return fail("the list must be a whole number of weeks, it has " + std::to_string(set.entries_.size()) +
                    " puzzles");
    return set;
}

std::optional<DailySet> DailySet::load(const std::string& path, std::string* why)
{
    const FileRead f = readFileChecked(path, size_t(16) << 20);
    if (f.status != FileRead::Status::Ok) {
        if (why)
            *why = f.status == FileRead::Status::Missing ? path + " is missing" : f.reason.text();
        return std::nullopt;
    }
    return parse(std::string_view(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size()), why);
}

size_t DailySet::indexFor(const CivilDate& date) const
{
    const int64_t n = int64_t(entries_.size());
    const int64_t d = daysFromCivil(date) - daysFromCivil(first_);
    return size_t(((d % n) + n) % n);
}

DailyCalendar DailyCalendar::parse(std::string_view bytes)
{
    DailyCalendar c;
    if (bytes.size() > kMaxBytes)
        return c;
    forEachLine(bytes, [&](std::string_view line) {
        const auto f = spaceSeparated(line);
        if (f.size() != 4)
            return true;
        const auto date = parseDate(f[0]);
        const auto moves = wholeNumberOf(f[1]), seconds = wholeNumberOf(f[2]);
        if (!date || !moves || !seconds || *moves < 1 || *moves > 100'000 || *seconds < 0 ||
            *seconds > 100'000'000 || (f[3] != "0" && f[3] != "1"))
            return true;
        c.recordSolve(*date, {int(*moves), int(*seconds), f[3] == "1"});
        return true;
    });
    return c;
}

std::string DailyCalendar::format() const
{
    std::string out;
    for (const auto& [day, r] : days_)
        out += formatDate(civilFromDays(day)) + " " + std::to_string(r.moves) + " " + std::to_string(r.seconds) + " " +
               (r.hinted ? "1" : "0") + "\r\n";
    return out;
}

DailyCalendar DailyCalendar::load(const std::string& path, std::string* why)
{
    const FileRead f = readFileChecked(path, kMaxBytes);
    if (f.status == FileRead::Status::Unreadable && why)
        *why = f.reason.text();
    if (f.status != FileRead::Status::Ok)
        return {};
    return parse(std::string_view(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size()));
}

void DailyCalendar::recordSolve(const CivilDate& date, const DailyResult& r)
{
    keepBetter(daysFromCivil(date), r);
}

void DailyCalendar::merge(const DailyCalendar& other)
{
    for (const auto& [day, r] : other.days_)
        keepBetter(day, r);
}

void DailyCalendar::keepBetter(int64_t day, const DailyResult& r)
{
    auto it = days_.find(day);
    if (it == days_.end()) {
        days_.emplace(day, r);
        return;
    }
    const DailyResult& old = it->second;
    auto rank = [](const DailyResult& x) { return std::tuple(x.hinted, x.moves, x.seconds); };
    if (rank(r) < rank(old))
        it->second = r;
}

std::optional<DailyResult> DailyCalendar::result(const CivilDate& date) const
{
    auto it = days_.find(daysFromCivil(date));
    if (it == days_.end())
        return std::nullopt;
    return it->second;
}

std::vector<bool> DailyCalendar::month(int year, int m) const
{
    std::vector<bool> out;
    for (int d = 1; d <= 31; ++d) {
        const CivilDate date{year, m, d};
        if (!isValidDate(date))
            break;
        out.push_back(solved(date));
    }
    return out;
}

int DailyCalendar::streak(const CivilDate& today) const
{
    int64_t day = daysFromCivil(today);
    if (!days_.count(day))
        --day; // today may still be played
    int n = 0;
    while (days_.count(day - n))
        ++n;
    return n;
}

std::string dailyCalendarFileName(std::string_view name)
{
    return explorerFileName("daily", name);
}

DailyToday dailyToday(const DailySet& set, const DailyCalendar& calendar, const CivilDate& today)
{
    DailyToday t;
    t.date = today;
    t.index = set.indexFor(today);
    t.puzzle = set.entry(t.index).puzzle;
    t.result = calendar.result(today);
    return t;
}

} // namespace ravel
