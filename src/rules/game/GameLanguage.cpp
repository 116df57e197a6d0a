// The player's language, as far as the rules go: the quest packs' strings.
#include "rules/game/GameModel.h"

#include "rules/packs/PackLanguages.h"

namespace ravel {

void GameModel::setLanguage(const std::string& tag)
{
    language_ = tag;
    // A language no pack can hold reads the English texts.
    packs_.setLanguage(packs::languageId(tag).value_or(pe::kLangEnUs));
}

} // namespace ravel
