#pragma once
// Words in a box of fixed size, in whatever language: the widget's own type when the words fit,
// else smaller down to a floor, then (for a label) wrapped onto a second line. Never cut.
#include <QAbstractButton>
#include <QLabel>
#include <QString>

namespace ravel {

// floor: the smallest type as a share of the widget's own.
void fitText(QLabel* label, const QString& text, qreal floor = 0.75);
void fitText(QAbstractButton* button, const QString& text, qreal floor = 0.75);

} // namespace ravel
