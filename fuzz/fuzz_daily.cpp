// Fuzzes the readers added for the daily puzzle and the enumeration: an Explorer's calendar of
// solved days, the shipped daily list, a journal chunk and a class line of an enumeration; and the
// Explorer's list of puzzles solved with a hint.
#include "rules/puzzle/Enumerate.h"
#include "rules/quests/DailyPuzzle.h"
#include "rules/quests/HintedSolves.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace ravel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // A calendar read back from what it writes is the same calendar.
    const DailyCalendar c = DailyCalendar::parse(bytes);
    const std::string saved = c.format();
    if (DailyCalendar::parse(saved).format() != saved)
        std::abort();

    const HintedSolves h = HintedSolves::parse(bytes);
    const std::string marks = h.format();
    if (HintedSolves::parse(marks).format() != marks || marks.size() > bytes.size() + 2 * h.size())
        std::abort();

    if (auto set = DailySet::parse(bytes, nullptr, 1000)) {
        if (set->size() == 0 || set->size() % 7 != 0)
            std::abort();
        (void)set->puzzleFor({2031, 7, 4});
    }

    if (auto chunk = parseChunk(bytes, 1000)) {
        if (formatChunk(*chunk) != bytes)
            std::abort(); // only an unchanged chunk is accepted
    }
    if (auto cls = parseClass(bytes)) {
        if (describeClass(*cls) != bytes)
            std::abort();
    }
    return 0;
}
