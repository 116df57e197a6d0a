#pragma once
// Rounds a widget's corners: a picture without transparency (a quest banner) drawn inside a
// rounded rim would otherwise show square corners past it.
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

namespace ravel {

inline void roundCorners(QWidget* w, QSize size, qreal radius)
{
    QPainterPath round;
    round.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    w->setMask(QRegion(round.toFillPolygon().toPolygon()));
}

} // namespace ravel
