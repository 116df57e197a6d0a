#include "ui/app/Elements.h"

#include <QMouseEvent>
#include <QPainter>

namespace ravel {

Picture::Picture(QWidget* parent, bool stretched) : QLabel(parent), stretched_(stretched)
{
    setScaledContents(stretched);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Picture::setPicture(const QPixmap& pixmap)
{
    picture_ = pixmap;
    setPixmap(pixmap);
    if (pixmap.isNull())
        clear();
    else if (!stretched_)
        resize(pixmap.deviceIndependentSize().toSize());
}

void Picture::mousePressEvent(QMouseEvent* e)
{
    emit pressed(vbButton(e->button()));
}

void Picture::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

Panel::Panel(QWidget* parent, QColor background) : QWidget(parent), background_(background) {}

void Panel::setPicture(const QPixmap& pixmap)
{
    picture_ = pixmap;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
    if (!picture_.isNull())
        p.drawPixmap(0, 0, picture_);
}

void Panel::mousePressEvent(QMouseEvent* e)
{
    emit pressed(vbButton(e->button()));
}

BlockWidget::BlockWidget(QWidget* parent, int index, bool vertical)
    : QWidget(parent), index_(index), vertical_(vertical)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BlockWidget::setPicture(const QPixmap& pixmap)
{
    picture_ = pixmap;
    update();
}

void BlockWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(120, 90, 60));
    if (!picture_.isNull())
        p.drawPixmap(0, 0, picture_);
}

void BlockWidget::mousePressEvent(QMouseEvent* e)
{
    if (onDown)
        onDown(index_, vbButton(e->button()), vbShift(e->modifiers()), static_cast<float>(e->position().x()),
               static_cast<float>(e->position().y()));
}

void BlockWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (onMove)
        onMove(index_, vbButtons(e->buttons()), vbShift(e->modifiers()), static_cast<float>(e->position().x()),
               static_cast<float>(e->position().y()));
}

void BlockWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (onUp)
        onUp(index_, vbButton(e->button()), vbShift(e->modifiers()), static_cast<float>(e->position().x()),
             static_cast<float>(e->position().y()));
}

} // namespace ravel
