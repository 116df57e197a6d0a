#pragma once
// Drawing kit shared by all of the game's generated pictures: a seeded random source,
// value noise, the text kit (platform/art), and the recurring motifs
// (parchment, wood, brass, stones, the Explorer, footprints, the red cross).
#include "platform/art/ArtText.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>

namespace art {

// splitmix64: the same sequence everywhere, unlike the standard distributions.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t next();
    double uniform();                   // [0, 1)
    double range(double lo, double hi); // [lo, hi)
    int irange(int lo, int hi);         // lo..hi inclusive
private:
    uint64_t s_;
};

double valueNoise(double x, double y, uint32_t seed);            // 0..1, smooth
double fbm(double x, double y, uint32_t seed, int octaves = 4);  // 0..1

// Per-pixel texture over the whole logical area; f gets logical coordinates.
QImage texture(QSizeF logical, qreal dpr, const std::function<QRgb(double, double)>& f);
// The image flattened to opaque RGB (for JPEG/BMP).
QImage flatten(const QImage& img, QColor under = Qt::black);

QColor mix(QColor a, QColor b, double t);
QColor shade(QColor c, double factor); // <1 darker, >1 lighter
QRgb premul(QColor c);

// Paints a texture through a path.
void fillWithTexture(QPainter& p, const QPainterPath& path, const QImage& tex);
// Fills a shape pixel by pixel; f gets the shape's own (painter) coordinates.
void fillShape(QPainter& p, const QPainterPath& shape, const std::function<QRgb(double, double)>& f);

QPainterPath roundRect(const QRectF& r, qreal radius);

// Motifs.
void parchment(QPainter& p, const QRectF& r, qreal radius, uint32_t seed, double burn = 1.0);
void wood(QPainter& p, const QPainterPath& shape, QColor base, uint32_t seed, bool vertical = false);
void brass(QPainter& p, const QRectF& r, qreal radius, bool rivets = true);
void leaf(QPainter& p, QPointF base, qreal angleDeg, qreal length, qreal width, QColor c);
void explorerBust(QPainter& p, const QRectF& box, int variant);
void footprints(QPainter& p, const QRectF& box, QColor c, qreal angleDeg = 0);
// With a halo: a darker cross inside a light rim, seen on light and dark boards and in greyscale.
void redCross(QPainter& p, const QRectF& box, uint32_t seed, qreal thickness = 0.22, qreal margin = 0.2,
              bool halo = false);
void steppingStone(QPainter& p, const QRectF& box, QColor c, uint32_t seed);
void arrow(QPainter& p, QPointF from, QPointF to, qreal width, QColor fill, QColor outline);
// A rounded button plate with a caption; hover brightens and adds a glow.
void button(QPainter& p, const QRectF& r, const QString& caption, bool hover, qreal fontPx);

// Writes a picture in the format of the file name; false on failure.
bool save(const QImage& img, const QString& path, int quality = 90);
// Writes a 32-bit BMP that keeps the alpha channel (a BITMAPV4HEADER with an alpha mask), for
// pictures whose corners must let the board show through. Readers that ignore the mask still see
// the colours.
bool saveBmpWithAlpha(const QImage& img, const QString& path);

} // namespace art
