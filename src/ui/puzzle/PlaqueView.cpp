#include "ui/puzzle/PlaqueView.h"

#include "rules/game/GameModel.h"
#include "ui/app/Pictures.h"
#include "ui/puzzle/BoardGeometry.h"

#include <QAccessible>

namespace ravel {

PlaqueView::PlaqueView(QWidget* client, const ViewContext& ctx) : Picture(client), ctx_(ctx)
{
    setObjectName("Plaque_start");
    const Pictures* pictures = &ctx.pictures;
    setPictureLater([pictures] { return pictures->art("plaque_start", {250, 83}); });
    setGeometry(528, 248, 250, 83);
    ctx_.model.observe([this](Changes c) { draw(c); });
}

void PlaqueView::draw(Changes c)
{
    if (!(c & (change::Plaque | change::Panels)))
        return;
    const BoardFace& face = ctx_.model.board();
    // The target's board corner, applied unchanged to the window: the arrow points at the target.
    if (face.plaqueAt)
        if (const KindInfo* k = kindInfo(face.plaqueAt->kind)) {
            const board::Rect r = board::blockRect(*k, face.plaqueAt->cell);
            move(r.left + 25, r.top + 50);
        }
    // The help page, opened over a puzzle, covers the plaque too.
    const bool shown = face.plaqueShown && !ctx_.model.panels().help;
    if (shown != !isHidden()) {
        setVisible(shown);
        if (shown)
            raise();
    }
}

Spoken PlaqueView::spoken(QWidget* w) const
{
    if (w == this)
        return {QAccessible::StaticText, tr("Bring your Explorer to the cross")};
    return {};
}

} // namespace ravel
