#pragma once
// Drawing kit shared by all of the game's generated pictures: a seeded random source,
// value noise, blur, fonts by file path, outlined text, and the recurring motifs
// (parchment, wood, brass, stones, the Explorer, footprints, the red cross).
#include <QColor>
#include <QFont>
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

enum class Face {
    Serif, SerifBold, SerifItalic, SerifCondBold, Sans, SansBold, SansCond, SansCondBold,
    TitleSerif, // Liberation Serif Bold
};
// Registers the Debian fonts by path; returns false when one is missing.
bool loadFonts();
QFont font(Face face, qreal pixelSize);
// Shrinks the font until text fits the width.
QFont fitFont(QFont f, const QString& text, qreal maxWidth);

// A transparent (or filled) canvas of a logical size drawn at a device pixel ratio.
QImage canvas(QSizeF logical, qreal dpr, QColor fill = Qt::transparent);
// Per-pixel texture over the whole logical area; f gets logical coordinates.
QImage texture(QSizeF logical, qreal dpr, const std::function<QRgb(double, double)>& f);
// Box blur (three passes) of a premultiplied image, radius in device pixels.
void blur(QImage& img, int radius);
// The image flattened to opaque RGB (for JPEG/BMP).
QImage flatten(const QImage& img, QColor under = Qt::black);

QColor mix(QColor a, QColor b, double t);
QColor shade(QColor c, double factor); // <1 darker, >1 lighter
QRgb premul(QColor c);

struct TextStyle {
    QBrush fill = QColor(255, 255, 255);
    QColor outline = Qt::transparent;
    qreal outlineWidth = 0;
    QColor shadow = Qt::transparent;
    QPointF shadowOffset{1.5, 1.5};
    qreal shadowBlur = 0; // logical px
};
// Text as a path with its baseline at the origin.
QPainterPath textPath(const QString& text, const QFont& f);
// Draws one line of text aligned inside box (vertically centred on the capital height).
void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& f,
              const TextStyle& st, Qt::Alignment align = Qt::AlignCenter);
// Soft shadow of a path.
void softShadow(QPainter& p, const QPainterPath& path, QPointF offset, qreal blurRadius,
                QColor color);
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
