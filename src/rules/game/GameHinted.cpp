// GameModel: the map's mark for puzzles solved only with a hint, kept per Explorer in a file of its
// own beside the player file, saved in order with the player's other files.
#include "rules/game/GameModel.h"

#include "rules/common/TextFile.h"

#include <cstdio>

namespace ravel {

HintedSolves& GameModel::hintedNow()
{
    const std::string name = explorerNow();
    auto it = hinted_.find(name);
    if (it != hinted_.end())
        return it->second;
    HintedSolves h;
    if (!name.empty() && !services_.locations.playerDir.empty()) {
        std::string why;
        const std::string path = services_.locations.playerFile(hintedSolvesFileName(name));
        h = HintedSolves::load(path, &why);
        if (!why.empty()) {
            // Set aside, so the next solve does not write over what could not be read.
            std::fprintf(stderr, "Ravelnook: the list of puzzles solved with a hint could not be read (%s); it is kept as %s.damaged\n",
                         why.c_str(), path.c_str());
            setAsideDamaged(path);
        }
    }
    return hinted_.emplace(name, std::move(h)).first->second;
}

const HintedSolves& GameModel::hintedSolves()
{
    return hintedNow();
}

void GameModel::keepHintedMark(bool hinted, bool solvedBefore)
{
    const std::string name = explorerNow();
    if (name.empty())
        return;
    HintedSolves& h = hintedNow();
    // A puzzle already solved without a hint stays so, whatever help a later solve took.
    const bool changedNow = hinted ? !solvedBefore && h.add(currentQuest_, currentPuzzle_)
                                   : h.remove(currentQuest_, currentPuzzle_);
    if (changedNow && !services_.locations.playerDir.empty())
        explorers_->saveFile(hintedSolvesFileName(name), h.format(), "your puzzles solved with a hint");
}

} // namespace ravel
