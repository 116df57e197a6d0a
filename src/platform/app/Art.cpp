#include "platform/app/Art.h"

#include "platform/art/ArtWords.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace ravel {

namespace {

// A picture the art tool left wordless gets its words here, drawn at the window's own ratio: at
// 1.5 the @2x picture is brought down first, so the words are never drawn small and scaled.
QPixmap lettered(QImage img, const QString& name, QSize size, qreal dpr)
{
    if (img.text(QString::fromLatin1(kArtWordsKey)) != QLatin1String(kArtWordsValue))
        return QPixmap::fromImage(std::move(img));
    const QSize device(int(std::lround(size.width() * dpr)), int(std::lround(size.height() * dpr)));
    if (img.size() != device && !size.isEmpty() && dpr > 1.0)
        img = img.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    img.setDevicePixelRatio(qreal(img.width()) / std::max(1, size.width()));
    letterArt(img, name);
    return QPixmap::fromImage(std::move(img));
}

} // namespace

QPixmap loadArt(const QString& folder, const QString& name, QSize size)
{
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    if (dpr > 1.0) {
        QImage hi(folder + "/" + name + "@2x.png");
        if (!hi.isNull()) {
            hi.setDevicePixelRatio(2.0);
            return lettered(std::move(hi), name, size, dpr);
        }
    }
    QImage img(folder + "/" + name + ".png");
    if (!img.isNull())
        return lettered(std::move(img), name, size, dpr > 1.0 ? 1.0 : dpr);

    QPixmap plate(size);
    plate.fill(QColor(222, 205, 160));
    QPainter p(&plate);
    p.setPen(QColor(120, 90, 50));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.drawText(plate.rect(), Qt::AlignCenter | Qt::TextWordWrap, name);
    return plate;
}

} // namespace ravel
