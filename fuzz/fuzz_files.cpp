// Fuzzes the readers of the game's own text files and of puzzle records: the player file,
// the current-Explorer file, the settings file, a quest's puzzle list.
#include "rules/common/GeneralFunctions.h"
#include "rules/common/TextLines.h"
#include "rules/puzzle/BoardModel.h"
#include "rules/puzzle/Solver.h"
#include "rules/quests/ExplorerNames.h"
#include "rules/quests/PlayerChanges.h"
#include "rules/quests/PlayerData.h"
#include "rules/quests/QuestMap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace ravel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = decodeLine(bytes);

    // Player file and records, read as the game reads them.
    std::vector<std::string> fileLines = decodeTextLines(bytes);
    auto lines = playerLinesFromFile(fileLines);

    // Saved and read back, every name comes back the same, and a line that was valid UTF-8 comes
    // back byte for byte.
    const std::string saved = formatPlayerFile(lines);
    const auto reread = playerLinesFromFile(decodeTextLines(saved));
    if (reread != lines)
        std::abort();
    for (const auto& raw : splitTextLines(bytes))
        if (!raw.empty() && isValidUtf8(raw) && saved.find(raw + "\r\n") == std::string::npos)
            std::abort();
    for (const auto& l : lines) {
        (void)explorerName(l);
        (void)lineHasPuzzle(l, "Q1-1");
    }
    (void)bestLabelsFor(lines.front(), 1, 1);
    (void)bestLabelsFor(lines.front(), 12, 345);
    (void)formatPlayerFile(lines);
    (void)linesWithoutExplorer(lines, 1);
    auto copy = lines;
    (void)applyWinToLines(copy, 1, 1, 1, 75, 12, PuzzleBest{75, 12});
    (void)applyWinToLines(copy, 2, 7, 0, 3, 0, PuzzleBest{});
    (void)checkNewExplorerName(text.substr(0, 32), {"None"});
    (void)firstCodePoints(text, 10);
    (void)codePointCount(text);

    // Another copy's changes laid onto these lines.
    auto merged = lines;
    applyChange(merged, PlayerChange::create(explorerName(text.substr(0, 12))));
    applyChange(merged, PlayerChange::win(lines.size() > 2 ? explorerName(lines[1]) : "", 1, 1, 30, 7));
    applyChange(merged, PlayerChange::remove(lines.size() > 2 ? explorerName(lines[1]) : "x"));
    if (merged.empty() || !merged.back().empty())
        std::abort();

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
