#pragma once
// Where the views get their pictures: the window's own art, and pack pictures (the base pack's
// and each quest's) at the window's pixel ratio. Packs are opened when first asked for.
#include "platform/packs/cResDll.h"
#include "rules/game/GameState.h"

#include <QPixmap>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ravel {

class QuestPacks;

class Pictures {
public:
    // artDir: the folder of the window's art; ratio: the window's device pixel ratio now.
    Pictures(QString artDir, const QuestPacks& packs, std::function<qreal()> ratio);

    QPixmap art(const QString& name, QSize size) const;
    // Picture `id` of quest `quest`'s pack (a null picture when there is none).
    QPixmap quest(int quest, int id, int kind) const;
    QPixmap pack(const PackPicture& p, int kind) const;
    // The same pictures undecided: at the window's ratio, to be drawn on before they are shown.
    QImage questImage(int quest, int id, int kind) const;
    QImage packImage(const PackPicture& p, int kind) const;
    // Whether quest's banner and reward wait for the game's words (a pack drawn without them).
    bool wordless(int quest) const;
    qreal ratio() const { return ratio_(); }
    // Packs are read again when next asked for (a quest was opened anew).
    void forgetPacks() { readers_.clear(); }

private:
    const cResDll& reader(bool basePack, int quest) const;

    QString artDir_;
    const QuestPacks& packs_;
    std::function<qreal()> ratio_;
    mutable std::map<int, std::unique_ptr<cResDll>> readers_; // -1: the base pack
};

} // namespace ravel
