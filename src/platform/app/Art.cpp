#include "platform/app/Art.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

namespace ravel {

QPixmap loadArt(const QString& folder, const QString& name, QSize size)
{
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    if (dpr > 1.0) {
        QPixmap hi(folder + "/" + name + "@2x.png");
        if (!hi.isNull()) {
            hi.setDevicePixelRatio(2.0);
            return hi;
        }
    }
    QPixmap pm(folder + "/" + name + ".png");
    if (!pm.isNull())
        return pm;

    QPixmap plate(size);
    plate.fill(QColor(222, 205, 160));
    QPainter p(&plate);
    p.setPen(QColor(120, 90, 50));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.drawText(plate.rect(), Qt::AlignCenter | Qt::TextWordWrap, name);
    return plate;
}

} // namespace ravel
