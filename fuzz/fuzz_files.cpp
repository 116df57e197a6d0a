// Fuzzes the readers of the game's own text files and of puzzle records: the player file,
// the current-Explorer file, the settings file, a quest's puzzle list.
#include "rules/common/GeneralFunctions.h"
#include "rules/common/TextFile.h"
#include "rules/puzzle/BoardModel.h"
#include "rules/puzzle/Solver.h"
#include "rules/quests/PlayerData.h"
#include "rules/quests/QuestMap.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace ravel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = toUtf8(bytes);

    // Player file and records.
    std::vector<std::string> fileLines = split(text, "\r\n");
    auto lines = playerLinesFromFile(fileLines);
    for (const auto& l : lines) {
        (void)explorerName(l);
        (void)lineHasPuzzle(l, "Q1-1");
    }
    (void)bestLabelsFor(lines.front(), 1, 1);
    (void)bestLabelsFor(lines.front(), 12, 345);
    (void)formatPlayerFile(lines);
    (void)linesWithoutExplorer(lines, 1);
    auto copy = lines;
    (void)applyWinToLines(copy, 1, 1, 1, 75, "12", "1:15", "12");
    (void)applyWinToLines(copy, 2, 7, 0, 3, "---", "---", "---");
    (void)checkNewExplorerName(text.substr(0, 32), {"None"});

    // Current-Explorer and settings files.
    (void)parseCurrentExplorer(text);
    (void)formatSettings(parseSettings(fileLines));
    (void)ClockToSeconds(text);

    // A puzzle list: every record as the build-up, the map and the tools read it.
    for (const auto& rec : split(text.substr(0, 2046), ";")) {
        for (const auto& field : split(rec, ",")) {
            (void)parseBlockSpec(field);
            (void)difficultyDot(numericValue(field));
        }
        if (auto r = parseRecord(rec)) {
            for (const auto& b : r->blocks)
                if (const KindInfo* k = kindInfo(b.kind))
                    (void)blockRect(*k, b.cell);
            (void)exitMarkerPos(r->exitCell);
            SolveLimits small;
            small.maxStates = 20000;
            (void)solve(*r, small);
        }
    }
    return 0;
}
