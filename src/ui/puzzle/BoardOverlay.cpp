#include "ui/puzzle/BoardOverlay.h"

#include "ui/puzzle/BoardGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ravel {

BoardOverlay::BoardOverlay(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(0, 0, board::kSize.width, board::kSize.height);
    hide();
}

void BoardOverlay::refresh()
{
    setVisible(ring || hintFrom);
    raise();
    update();
}

void BoardOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (hintFrom && hintTo) {
        // A soft golden glow around the block, a dashed outline where it goes, an arrow between.
        for (int i = 6; i >= 1; --i) {
            p.setPen(QPen(QColor(255, 215, 64, 40 + 20 * (6 - i)), 2.0 * i));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(*hintFrom).adjusted(-2, -2, 2, 2), 6, 6);
        }
        p.setPen(QPen(QColor(255, 230, 120), 2, Qt::DashLine));
        p.drawRoundedRect(QRectF(*hintTo).adjusted(1, 1, -1, -1), 5, 5);
        const QPointF a = QRectF(*hintFrom).center();
        const QPointF b = QRectF(*hintTo).center();
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        if (len > 1) {
            const QPointF u = d / len;
            const QPointF n(-u.y(), u.x());
            const QPointF tip = b;
            QPainterPath head;
            head.moveTo(tip);
            head.lineTo(tip - u * 16 + n * 9);
            head.lineTo(tip - u * 16 - n * 9);
            head.closeSubpath();
            for (const auto& [colour, width] : {std::pair{QColor(0, 0, 0, 170), 8.0}, std::pair{QColor(255, 215, 64), 4.0}}) {
                p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(a, tip - u * 12);
                p.setPen(QPen(colour, width - 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(colour);
                p.drawPath(head);
            }
        }
    }
    if (ring) {
        // Black under white reads over light and dark pictures alike; a held block's ring is solid
        // yellow and twice as wide, so it differs without colour too.
        const QRectF r = QRectF(*ring).adjusted(-3, -3, 3, 3);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, ringHeld ? 11 : 9));
        p.drawRoundedRect(r, 5, 5);
        p.setPen(QPen(ringHeld ? QColor(255, 220, 0) : Qt::white, ringHeld ? 5 : 2.5, ringHeld ? Qt::SolidLine : Qt::DashLine));
        p.drawRoundedRect(r, 5, 5);
    }
}

} // namespace ravel
