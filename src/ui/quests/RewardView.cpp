#include "ui/quests/RewardView.h"

#include "rules/game/GameModel.h"
#include "ui/app/Pictures.h"
#include "ui/quests/QuestWords.h"

#include <QAccessible>

namespace ravel {

RewardView::RewardView(QWidget* client, const ViewContext& ctx) : Panel(client, QColor(40, 30, 20)), ctx_(ctx)
{
    setObjectName("reward");
    setGeometry(20, 160, packs::kBoardSize.width, packs::kBoardSize.height);
    hide();
    ctx_.model.observe([this](Changes c) { draw(c); });
}

void RewardView::draw(Changes c)
{
    const GameModel& m = ctx_.model;
    if (!(c & (change::Panels | change::Board)))
        return;
    const bool up = m.panels().board && m.panels().reward;
    if (up && m.board().picture != shown_) {
        shown_ = m.board().picture;
        setPicture(shown_ ? QuestWords::boardPicture(ctx_.pictures, m, *shown_, packs::kPlainKind) : QPixmap());
    }
    setVisible(up);
}

Spoken RewardView::spoken(QWidget* w) const
{
    if (w == this)
        return {QAccessible::Pane, ctx_.model.session().paused() ? tr("Board, paused") : tr("Board")};
    return {};
}

} // namespace ravel
