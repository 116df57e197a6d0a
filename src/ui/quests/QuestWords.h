#pragma once
// The words over a quest's banner and reward picture, in the player's language: the quest's
// number and title on its banner, the treasure's caption on its reward. Packs drawn without them
// get them here; older packs have them in their pictures and are shown as they are.
#include "platform/app/PackWords.h"
#include "rules/game/GameState.h"

#include <QCoreApplication>
#include <QPixmap>

namespace ravel {

class GameModel;
class Pictures;

class QuestWords {
    Q_DECLARE_TR_FUNCTIONS(QuestWords)
public:
    // The title a player reads: My Puzzles in their language, a shipped quest from its pack.
    static QString title(const GameModel& m, int quest);
    static BannerWords banner(const GameModel& m, int quest);
    static RewardWords reward(const GameModel& m, int quest);

    // The quest's banner (kind as the pack is read), with its words when the pack waits for them.
    static QPixmap bannerPicture(const Pictures& pictures, const GameModel& m, int quest, int kind);
    // A picture for the board; the quest's reward gets its words when the pack waits for them.
    static QPixmap boardPicture(const Pictures& pictures, const GameModel& m, const PackPicture& p, int kind);
};

} // namespace ravel
