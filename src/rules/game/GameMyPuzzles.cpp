// GameModel: My Puzzles, the player's own quest pack, kept in step with the quest list and with
// every Explorer's records.
#include "rules/game/GameModel.h"

#include "rules/game/GameBatch.h"

#include "rules/common/TextFile.h"
#include "rules/packs/QuestPackLayout.h"

#include <algorithm>

namespace ravel {

const MyPuzzles& GameModel::myPuzzles()
{
    if (!myPuzzles_) {
        const DataLocations& at = services_.locations;
        // A new pack takes its pictures from the first shipped quest.
        std::string model = findFileNoCase(at.contentDir, packs::questPackOpenName(1)).value_or("");
        if (model.empty())
            model = at.questPackPath(1).value_or("");
        myPuzzles_ = std::make_unique<MyPuzzles>(at.myPuzzlesPath(), model);
    }
    return *myPuzzles_;
}

void GameModel::reloadMyPuzzles()
{
    myPuzzles();
    myPuzzles_->read();
}

MyPuzzles::Refusal GameModel::afterMyPuzzles(MyPuzzles::Refusal r, const PuzzleRenumbering& renumbering)
{
    if (r != MyPuzzles::Refusal::None)
        return r;
    Batch b(*this);
    const int quest = myPuzzlesQuest();
    // Records and progress follow their puzzles; the edited or deleted one's go.
    bool moved = false;
    for (std::size_t i = 0; i < renumbering.size(); ++i)
        moved = moved || renumbering[i] != static_cast<int>(i) + 1;
    if (moved)
        explorers_->renumberPuzzles(quest, renumbering);
    packs_.forget(quest);
    // The quest appears on the list with its first puzzle and goes with its last.
    questList_.count = packs_.count();
    for (QuestSlot& slot : questList_.boxes)
        if (slot.quest > questList_.count)
            slot.emptied = true;
    while (questList_.boxes.size() < 3 && static_cast<int>(questList_.boxes.size()) < questList_.count)
        questList_.boxes.push_back({static_cast<int>(questList_.boxes.size()) + 1, false});
    for (QuestSlot& slot : questList_.boxes)
        if (slot.quest == quest && slot.quest <= questList_.count)
            slot.emptied = false;
    changed(change::QuestList | change::Explorers);
    return r;
}

MyPuzzles::Refusal GameModel::addMyPuzzle(const PuzzleRecord& record, const std::string& name)
{
    myPuzzles();
    PuzzleRenumbering map;
    return afterMyPuzzles(myPuzzles_->add({name, record}, &map), map);
}

MyPuzzles::Refusal GameModel::replaceMyPuzzle(int n, const PuzzleRecord& record)
{
    myPuzzles();
    PuzzleRenumbering map;
    return afterMyPuzzles(myPuzzles_->replace(n, record, &map), map);
}

MyPuzzles::Refusal GameModel::renameMyPuzzle(int n, const std::string& name)
{
    myPuzzles();
    return afterMyPuzzles(myPuzzles_->rename(n, name), {});
}

MyPuzzles::Refusal GameModel::moveMyPuzzle(int n, int to)
{
    myPuzzles();
    PuzzleRenumbering map;
    return afterMyPuzzles(myPuzzles_->moveTo(n, to, &map), map);
}

MyPuzzles::Refusal GameModel::deleteMyPuzzle(int n)
{
    myPuzzles();
    PuzzleRenumbering map;
    return afterMyPuzzles(myPuzzles_->remove(n, &map), map);
}

bool GameModel::setAsideMyPuzzles()
{
    myPuzzles();
    const bool ok = myPuzzles_->setAside();
    afterMyPuzzles(MyPuzzles::Refusal::None, {});
    return ok;
}

} // namespace ravel
