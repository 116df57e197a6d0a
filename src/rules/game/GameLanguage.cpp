// GameModel: the language the game speaks, and the one the player chose in the settings.
#include "rules/game/GameModel.h"

#include "rules/common/Language.h"
#include "rules/game/GameBatch.h"
#include "rules/packs/PackLanguages.h"

#include <algorithm>

namespace ravel {

void GameModel::setChosenLanguage(const std::string& tag)
{
    const auto& tags = gameLanguages();
    if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end())
        return;
    Batch b(*this);
    settings_.language = tag;
    changed(change::Settings);
}

void GameModel::setLanguage(const std::string& tag)
{
    language_ = tag.empty() ? std::string("en") : tag;
    // A language no pack can hold reads the English texts.
    packs_.setLanguage(packs::languageId(language_).value_or(pe::kLangEnUs));
}

} // namespace ravel
