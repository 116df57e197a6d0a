#include "rules/quests/HintedWin.h"

namespace ravel {

WinResult applyHintedWinToLines(std::vector<std::string>& playerLines, int quest, int puzzle, int currentExplorer)
{
    WinResult r;
    if (playerLines.empty())
        playerLines.emplace_back("None,");
    // "None" keeps its footprints among the records of line 0: a bare key marks the solve there
    // without being a record.
    if (currentExplorer >= 0 && currentExplorer < static_cast<int>(playerLines.size())) {
        std::string& line = playerLines[static_cast<size_t>(currentExplorer)];
        const std::string key = puzzleKey(quest, puzzle);
        if (!lineHasPuzzle(line, key)) {
            line += key + ",";
            r.changed = true;
        }
    }
    return r;
}

} // namespace ravel
