#pragma once
// What the quest list shows of the daily puzzle, as data the model keeps up to date.
#include "rules/quests/DailyPuzzle.h"
#include "rules/quests/PlayerData.h"

#include <optional>
#include <vector>

namespace ravel {

struct DailyShown {
    bool available = false; // the shipped list was read and a quest pack can show it
    CivilDate date;         // the player's date when the list was last drawn
    int minimumMoves = 0;   // today's puzzle
    std::optional<DailyResult> result; // today's best solve, once solved
    int streak = 0;                    // solved days in a row up to today
    std::vector<bool> month;           // this month's days (index 0 = the 1st), solved or not
    bool operator==(const DailyShown&) const = default;
};

// The Best labels of a daily puzzle: the day's best solve without a hint.
PuzzleBest dailyBest(const DailyCalendar& calendar, const CivilDate& date);

} // namespace ravel
