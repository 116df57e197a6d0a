#pragma once
// A puzzle solved after a hint: it counts as solved for the Explorer (footprint, progress),
// but its time and moves are no record.
#include "rules/quests/PlayerData.h"

namespace ravel {

WinResult applyHintedWinToLines(std::vector<std::string>& playerLines, int quest, int puzzle, int currentExplorer);

} // namespace ravel
