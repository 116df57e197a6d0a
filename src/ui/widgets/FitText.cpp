#include "ui/widgets/FitText.h"

#include <QFontMetricsF>
#include <QVariant>

#include <functional>

namespace ravel {

namespace {

// The type the widget had before any fitting, kept on the widget.
QFont ownFont(QWidget* w)
{
    const QVariant kept = w->property("ravelOwnFont");
    if (kept.canConvert<QFont>())
        return kept.value<QFont>();
    w->setProperty("ravelOwnFont", w->font());
    return w->font();
}

// The largest size from the widget's own down to the floor at which `fits` holds; the floor when none.
QFont largestThatFits(const QFont& own, qreal floor, const std::function<bool(const QFont&)>& fits)
{
    const qreal size = own.pixelSize() > 0 ? own.pixelSize() : own.pointSizeF();
    const bool pixels = own.pixelSize() > 0;
    QFont f = own;
    for (qreal s = size; s >= size * floor - 0.01; s -= pixels ? 1 : 0.5) {
        if (pixels)
            f.setPixelSize(int(s));
        else
            f.setPointSizeF(s);
        if (fits(f))
            return f;
    }
    return f;
}

QString withoutMarks(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

} // namespace

void fitText(QLabel* label, const QString& text, qreal floor)
{
    const QFont own = ownFont(label);
    const QString shown = label->buddy() ? withoutMarks(text) : text;
    const qreal room = label->contentsRect().width() - 2 * label->margin();
    const QFont f = largestThatFits(own, floor, [&](const QFont& font) {
        return QFontMetricsF(font).horizontalAdvance(shown) <= room;
    });
    label->setFont(f);
    // Still too long at the floor: a second line, when the box is tall enough for one.
    label->setWordWrap(QFontMetricsF(f).horizontalAdvance(shown) > room);
    label->setText(text);
}

void fitText(QAbstractButton* button, const QString& text, qreal floor)
{
    const QFont own = ownFont(button);
    const qreal room = button->width() - 8;
    button->setFont(largestThatFits(own, floor, [&](const QFont& font) {
        return QFontMetricsF(font).horizontalAdvance(withoutMarks(text)) <= room;
    }));
    button->setText(text);
}

} // namespace ravel
