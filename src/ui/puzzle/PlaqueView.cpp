#include "ui/puzzle/PlaqueView.h"

#include "rules/game/GameModel.h"
#include "ui/app/Pictures.h"
#include "ui/puzzle/BoardGeometry.h"
#include "ui/puzzle/PlaqueLayout.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <cmath>

namespace ravel {

namespace {

// Where the board lies in the window: the plaque is the window's child, the blocks the board's.
const QPoint kBoardCorner(20, 160);
constexpr qreal kArrowWidth = 9;

QPainterPath arrowPath(QPointF from, QPointF to)
{
    QPainterPath path;
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return path;
    const QPointF u = d / len, n(-u.y(), u.x());
    const qreal headL = std::min(len * 0.6, kArrowWidth * 2), headW = kArrowWidth * 1.2;
    const QPointF neck = to - u * headL;
    path.moveTo(from + n * kArrowWidth / 2);
    path.lineTo(neck + n * kArrowWidth / 2);
    path.lineTo(neck + n * headW);
    path.lineTo(to);
    path.lineTo(neck - n * headW);
    path.lineTo(neck - n * kArrowWidth / 2);
    path.lineTo(from - n * kArrowWidth / 2);
    path.closeSubpath();
    return path;
}

QString artName(board::PlaqueShape shape)
{
    switch (shape) {
    case board::PlaqueShape::Tall:
        return "plaque_tall";
    case board::PlaqueShape::Small:
        return "plaque_small";
    case board::PlaqueShape::Wide:
        break;
    }
    return "plaque_wide";
}

} // namespace

PlaqueView::PlaqueView(QWidget* client, const ViewContext& ctx) : Picture(client), ctx_(ctx)
{
    setObjectName("Plaque_start");
    setGeometry(528, 248, 250, 83);
    hide();
    ctx_.model.observe([this](Changes c) { draw(c); });
}

void PlaqueView::draw(Changes c)
{
    if (!(c & (change::Plaque | change::Panels | change::Blocks)))
        return;
    // The help page, opened over a puzzle, covers the plaque too.
    const bool shown = ctx_.model.board().plaqueShown && !ctx_.model.panels().help;
    if (shown)
        place();
    if (shown != !isHidden()) {
        setVisible(shown);
        if (shown)
            raise();
    }
}

// The bubble goes where it covers no block, the Explorer's way out or the counters, and its arrow
// is drawn from it to wherever the Explorer stands; blocks that move while it shows push it on.
void PlaqueView::place()
{
    const PuzzleSession& s = ctx_.model.session();
    std::vector<board::Rect> blocks;
    std::optional<board::Rect> explorer;
    for (Axis axis : {Axis::Horizontal, Axis::Vertical})
        for (int i = 1; i <= s.blockCount(axis); ++i) {
            const SessionBlock& b = s.block(axis, i);
            if (b.target && !explorer)
                explorer = board::blockRect(b);
            else
                blocks.push_back(board::blockRect(b));
        }
    const BoardFace& face = ctx_.model.board();
    if (!explorer && face.plaqueAt)
        if (const KindInfo* k = kindInfo(face.plaqueAt->kind))
            explorer = board::blockRect(*k, face.plaqueAt->cell);
    if (!explorer)
        return;
    const board::PlaqueLayout l = board::placePlaque(blocks, *explorer, face.exitCell);
    if (l == layout_ && hasPicture())
        return;
    layout_ = l;

    const QRect bubble = QRect(l.bubble.left, l.bubble.top, l.bubble.width, l.bubble.height).translated(kBoardCorner);
    const QPointF to = QPointF(l.arrowTo.x, l.arrowTo.y) + kBoardCorner;
    QPointF from = QPointF(l.arrowFrom.x, l.arrowFrom.y) + kBoardCorner;
    // The tail starts under the bubble's edge so the two read as one.
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    if (len > 0)
        from -= d / len * 8;
    const QPainterPath arrow = arrowPath(from, to);
    const QRect box = bubble.united(arrow.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2));

    const qreal ratio = devicePixelRatioF();
    QPixmap pix((QSizeF(box.size()) * ratio).toSize());
    pix.setDevicePixelRatio(ratio);
    pix.fill(Qt::transparent);
    {
        QPainter p(&pix);
        p.translate(-box.topLeft());
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(90, 40, 10), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 204, 80));
        p.drawPath(arrow);
        p.drawPixmap(bubble.topLeft(), ctx_.pictures.art(artName(l.shape), bubble.size()));
    }
    setPicture(pix);
    setGeometry(box);
    // Only the bubble and the arrow take the click that hides them; blocks between stay reachable.
    setMask(QRegion(bubble.translated(-box.topLeft())) +
            QRegion(arrow.translated(-box.topLeft()).toFillPolygon().toPolygon()));
}

Spoken PlaqueView::spoken(QWidget* w) const
{
    if (w == this)
        return {QAccessible::StaticText, tr("Bring your Explorer to the cross")};
    return {};
}

} // namespace ravel
