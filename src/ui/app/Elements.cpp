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
    pending_ = nullptr;
    picture_ = pixmap;
    setPixmap(pixmap);
    if (pixmap.isNull())
        clear();
    else if (!stretched_)
        resize(pixmap.deviceIndependentSize().toSize());
}

void Picture::setPictureLater(std::function<QPixmap()> load)
{
    pending_ = std::move(load);
    update();
}

void Picture::resolve() const
{
    if (!pending_)
        return;
    const auto load = std::move(pending_);
    pending_ = nullptr;
    const_cast<Picture*>(this)->setPicture(load());
}

void Picture::paintEvent(QPaintEvent* e)
{
    resolve();
    QLabel::paintEvent(e);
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

Panel::Panel(QWidget* parent, QColor background) : QWidget(parent), background_(background)
{
    // It covers its whole rectangle, so what lies under it need not be painted (nor decoded).
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setPicture(const QPixmap& pixmap)
{
    pending_ = nullptr;
    picture_ = pixmap;
    update();
}

void Panel::setPictureLater(std::function<QPixmap()> load)
{
    pending_ = std::move(load);
    update();
}

void Panel::resolve() const
{
    if (!pending_)
        return;
    const auto load = std::move(pending_);
    pending_ = nullptr;
    const_cast<Panel*>(this)->picture_ = load();
}

void Panel::paintEvent(QPaintEvent*)
{
    resolve();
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
}

void BlockWidget::setPicture(const QPixmap& pixmap)
{
    pending_ = nullptr;
    picture_ = pixmap;
    update();
}

void BlockWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Skins may leave their corners see-through for the board beneath; a block without a skin
    // still shows as a plain wooden slab.
    const QPixmap shownPicture = picture();
    if (shownPicture.isNull())
        p.fillRect(rect(), QColor(120, 90, 60));
    else
        p.drawPixmap(0, 0, shownPicture);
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
