#include "ArtKit.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace art {

uint64_t Rng::next()
{
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
int Rng::irange(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }

namespace {

uint32_t hash2(int x, int y, uint32_t seed)
{
    uint32_t h = seed * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double smooth(double t) { return t * t * (3 - 2 * t); }

} // namespace

double valueNoise(double x, double y, uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const int xi = int(fx), yi = int(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    auto v = [&](int dx, int dy) { return hash2(xi + dx, yi + dy, seed) * (1.0 / 4294967296.0); };
    const double a = v(0, 0) + (v(1, 0) - v(0, 0)) * tx;
    const double b = v(0, 1) + (v(1, 1) - v(0, 1)) * tx;
    return a + (b - a) * ty;
}

double fbm(double x, double y, uint32_t seed, int octaves)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + uint32_t(i) * 101u);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

QImage texture(QSizeF logical, qreal dpr, const std::function<QRgb(double, double)>& f)
{
    QImage img = canvas(logical, dpr);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = qPremultiply(f((x + 0.5) / dpr, (y + 0.5) / dpr));
    }
    return img;
}

QImage flatten(const QImage& img, QColor under)
{
    QImage out(img.size(), QImage::Format_RGB32);
    out.fill(under);
    QPainter p(&out);
    QImage src = img;
    src.setDevicePixelRatio(1);
    p.drawImage(0, 0, src);
    p.end();
    return out;
}

QColor mix(QColor a, QColor b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor shade(QColor c, double factor)
{
    if (factor < 1)
        return mix(QColor(0, 0, 0, c.alpha()), c, factor);
    return mix(c, QColor(255, 255, 255, c.alpha()), factor - 1);
}

QRgb premul(QColor c) { return qPremultiply(c.rgba()); }

void fillWithTexture(QPainter& p, const QPainterPath& path, const QImage& tex)
{
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    p.drawImage(QPointF(0, 0), tex);
    p.restore();
}

QPainterPath roundRect(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void fillShape(QPainter& p, const QPainterPath& shape, const std::function<QRgb(double, double)>& f)
{
    const DeviceInfo dev = deviceInfo(p);
    if (dev.size.isEmpty())
        return;
    const QRectF area = deviceBounds(p, shape, 1, dev.dpr, dev.size);
    if (area.isEmpty())
        return;
    const QTransform inv = p.transform().inverted();
    const QImage tex = texture(area.size(), dev.dpr, [&](double x, double y) {
        const QPointF q = inv.map(QPointF(x + area.left(), y + area.top()));
        return f(q.x(), q.y());
    });
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(shape, Qt::IntersectClip);
    p.resetTransform();
    p.drawImage(area.topLeft(), tex);
    p.restore();
}

void parchment(QPainter& p, const QRectF& r, qreal radius, uint32_t seed, double burn)
{
    const QColor base(240, 226, 188), dark(206, 178, 124), edge(140, 92, 44);
    const QPainterPath shape = roundRect(r, radius);
    const QPainterPath shapeP = shape;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    fillShape(p, shapeP, [&](double x, double y) {
        const double n = fbm(x / 70, y / 70, seed, 4);
        const double g = fbm(x / 7, y / 7, seed + 7, 2);
        const double fib = valueNoise(x / 40, y / 1.5, seed + 11);
        QColor c = mix(base, dark, std::clamp((n - 0.35) * 1.4, 0.0, 1.0) * 0.75 + g * 0.18 + fib * 0.06);
        const double d = std::min({x - r.left(), r.right() - x, y - r.top(), r.bottom() - y});
        const double wob = fbm(x / 25, y / 25, seed + 3, 3) * 10;
        const double b = burn * std::exp(-std::max(0.0, d - 1 + wob * 0.4) / (9 + wob));
        c = mix(c, edge, std::clamp(b, 0.0, 0.85));
        return c.rgba();
    });
    p.setPen(QPen(QColor(110, 70, 30, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius));
    p.restore();
}

void wood(QPainter& p, const QPainterPath& shape, QColor base, uint32_t seed, bool vertical)
{
    const QColor dark = shade(base, 0.62), light = shade(base, 1.12);
    const QRectF b = shape.boundingRect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    fillShape(p, shape, [&](double x, double y) {
        double u = vertical ? y : x, v = vertical ? x : y;
        u -= vertical ? b.top() : b.left();
        v -= vertical ? b.left() : b.top();
        const double warp = fbm(u / 90, v / 30, seed, 3) * 7;
        const double w = (v + warp) * 0.42;
        const double ring = w - std::floor(w);
        const double streak = valueNoise(u / 60, v / 1.2, seed + 5);
        const double grain = valueNoise(u / 3, v / 0.8, seed + 9);
        double t = std::pow(std::sin(ring * 3.14159), 6) * 0.55 + streak * 0.3 + grain * 0.15;
        QColor c = mix(light, dark, std::clamp(t, 0.0, 1.0));
        // A knot now and then.
        const double kn = valueNoise(u / 45, v / 18, seed + 21);
        if (kn > 0.8)
            c = mix(c, shade(dark, 0.8), (kn - 0.8) * 3);
        return c.rgba();
    });
    QLinearGradient lg(b.topLeft(), vertical ? b.topRight() : b.bottomLeft());
    lg.setColorAt(0, QColor(255, 240, 200, 70));
    lg.setColorAt(0.25, QColor(255, 255, 255, 0));
    lg.setColorAt(0.8, QColor(0, 0, 0, 0));
    lg.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillPath(shape, lg);
    p.restore();
}

void brass(QPainter& p, const QRectF& r, qreal radius, bool rivets)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundRect(r, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 236, 160));
    g.setColorAt(0.45, QColor(218, 170, 70));
    g.setColorAt(0.55, QColor(196, 146, 52));
    g.setColorAt(1, QColor(140, 94, 30));
    p.fillPath(shape, g);
    p.setPen(QPen(QColor(255, 245, 200, 170), 1));
    p.drawPath(roundRect(r.adjusted(1.5, 1.5, -1.5, -1.5), std::max(0.0, radius - 1.5)));
    p.setPen(QPen(QColor(80, 50, 15), 1));
    p.drawPath(roundRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius));
    if (rivets && r.height() >= 14) {
        const qreal rr = std::min(2.2, r.height() / 9);
        const qreal in = radius * 0.35 + rr + 2.5;
        for (QPointF c : {QPointF(r.left() + in, r.top() + in), QPointF(r.right() - in, r.top() + in),
                          QPointF(r.left() + in, r.bottom() - in), QPointF(r.right() - in, r.bottom() - in)}) {
            QRadialGradient rg(c - QPointF(rr * 0.4, rr * 0.4), rr * 1.4);
            rg.setColorAt(0, QColor(255, 250, 220));
            rg.setColorAt(1, QColor(120, 80, 25));
            p.setPen(Qt::NoPen);
            p.setBrush(rg);
            p.drawEllipse(c, rr, rr);
        }
    }
    p.restore();
}

void leaf(QPainter& p, QPointF base, qreal angleDeg, qreal length, qreal width, QColor c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(length * 0.25, -width * 0.9, length * 0.7, -width * 0.7, length, 0);
    path.cubicTo(length * 0.7, width * 0.7, length * 0.25, width * 0.9, 0, 0);
    QLinearGradient g(0, -width, 0, width);
    g.setColorAt(0, shade(c, 1.18));
    g.setColorAt(0.5, c);
    g.setColorAt(1, shade(c, 0.7));
    p.fillPath(path, g);
    QColor vein = shade(c, 1.35);
    vein.setAlpha(c.alpha() * 2 / 3);
    p.setPen(QPen(vein, std::max(0.6, width * 0.08)));
    p.drawLine(QPointF(0, 0), QPointF(length * 0.92, 0));
    for (int i = 1; i <= 4; ++i) {
        const qreal x = length * i / 5.5;
        const qreal w = width * 0.55 * std::sin(3.14159 * (x / length));
        p.drawLine(QPointF(x, 0), QPointF(x + length * 0.12, -w));
        p.drawLine(QPointF(x, 0), QPointF(x + length * 0.12, w));
    }
    p.restore();
}

void explorerBust(QPainter& p, const QRectF& box, int variant)
{
    struct Look {
        QColor hat, band, shirt, scarf, skin;
    };
    static const Look looks[] = {
        {QColor(196, 160, 98), QColor(96, 60, 30), QColor(176, 150, 96), QColor(200, 40, 36), QColor(242, 198, 152)},
        {QColor(150, 100, 56), QColor(60, 36, 18), QColor(120, 140, 90), QColor(230, 170, 40), QColor(214, 160, 112)},
        {QColor(222, 206, 160), QColor(150, 40, 30), QColor(90, 120, 150), QColor(220, 70, 40), QColor(236, 186, 140)},
        {QColor(120, 84, 50), QColor(210, 160, 60), QColor(190, 110, 70), QColor(40, 110, 170), QColor(170, 116, 80)},
    };
    const Look& L = looks[((variant % 4) + 4) % 4];
    const qreal s = std::min(box.width(), box.height()) / 100.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.center().x() - 50 * s, box.center().y() - 50 * s);
    p.scale(s, s);
    const QPen outline(QColor(50, 30, 15), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Shoulders.
    QPainterPath body;
    body.moveTo(14, 100);
    body.cubicTo(16, 84, 28, 76, 50, 74);
    body.cubicTo(72, 76, 84, 84, 86, 100);
    body.closeSubpath();
    QLinearGradient bg(0, 74, 0, 100);
    bg.setColorAt(0, shade(L.shirt, 1.1));
    bg.setColorAt(1, shade(L.shirt, 0.75));
    p.setPen(outline);
    p.setBrush(bg);
    p.drawPath(body);
    // Pocket flaps and strap.
    p.setPen(QPen(shade(L.shirt, 0.6), 1.6));
    p.drawLine(QPointF(27, 88), QPointF(38, 88));
    p.drawLine(QPointF(62, 88), QPointF(73, 88));
    p.setPen(QPen(QColor(92, 58, 30), 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(36, 77), QPointF(66, 100));
    // Neck and scarf.
    p.setPen(outline);
    p.setBrush(shade(L.skin, 0.9));
    p.drawRect(QRectF(44, 64, 12, 12));
    QPainterPath scarf;
    scarf.moveTo(38, 72);
    scarf.quadTo(50, 80, 62, 72);
    scarf.lineTo(56, 86);
    scarf.lineTo(50, 80);
    scarf.lineTo(44, 86);
    scarf.closeSubpath();
    p.setBrush(L.scarf);
    p.drawPath(scarf);
    // Head.
    QRadialGradient hg(QPointF(45, 48), 22);
    hg.setColorAt(0, shade(L.skin, 1.08));
    hg.setColorAt(1, shade(L.skin, 0.86));
    p.setBrush(hg);
    p.drawEllipse(QPointF(31.5, 52), 4, 5.5);
    p.drawEllipse(QPointF(68.5, 52), 4, 5.5);
    p.drawEllipse(QPointF(50, 50), 17.5, 19);
    // Face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 25, 15));
    p.drawEllipse(QPointF(43.5, 51), 2.2, 2.6);
    p.drawEllipse(QPointF(56.5, 51), 2.2, 2.6);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(44.2, 50.2), 0.8, 0.8);
    p.drawEllipse(QPointF(57.2, 50.2), 0.8, 0.8);
    p.setBrush(QColor(230, 110, 90, 90));
    p.drawEllipse(QPointF(39, 58), 4, 2.6);
    p.drawEllipse(QPointF(61, 58), 4, 2.6);
    p.setPen(QPen(QColor(90, 40, 25), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(43, 54, 14, 9), 200 * 16, 140 * 16);
    // Hat: brim, crown, band.
    p.setPen(outline);
    QPainterPath brim;
    brim.addEllipse(QPointF(50, 38), 34, 8.5);
    QLinearGradient hatg(0, 12, 0, 46);
    hatg.setColorAt(0, shade(L.hat, 1.2));
    hatg.setColorAt(1, shade(L.hat, 0.8));
    p.setBrush(hatg);
    p.drawPath(brim);
    QPainterPath crown;
    crown.moveTo(31, 38);
    crown.cubicTo(30, 22, 38, 12, 50, 12);
    crown.cubicTo(62, 12, 70, 22, 69, 38);
    crown.quadTo(50, 42, 31, 38);
    p.drawPath(crown);
    QPainterPath band;
    band.moveTo(31.5, 33);
    band.quadTo(50, 37, 68.5, 33);
    band.lineTo(69, 38);
    band.quadTo(50, 42, 31, 38);
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(L.band);
    p.drawPath(band);
    p.setPen(QPen(QColor(255, 255, 255, 70), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(37, 15, 18, 30), 100 * 16, 60 * 16);
    p.restore();
}

void footprints(QPainter& p, const QRectF& box, QColor c, qreal angleDeg)
{
    const qreal s = std::min(box.width(), box.height()) / 50.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.center());
    p.rotate(angleDeg);
    p.scale(s, s);
    auto boot = [&](QPointF at, qreal tilt, bool mirror) {
        p.save();
        p.translate(at);
        p.rotate(tilt);
        if (mirror)
            p.scale(-1, 1);
        QPainterPath sole;
        sole.moveTo(0, -13);
        sole.cubicTo(6, -13, 7.5, -6, 6.5, 0);
        sole.cubicTo(6, 3, 4.5, 4, 4.2, 5);
        sole.lineTo(-3.8, 5);
        sole.cubicTo(-4.5, 3, -6.5, 1, -6, -3);
        sole.cubicTo(-5.5, -9, -4, -13, 0, -13);
        QPainterPath heel;
        heel.addRoundedRect(QRectF(-4.2, 7.5, 8.4, 7), 3, 3);
        p.setPen(Qt::NoPen);
        p.fillPath(sole, c);
        p.fillPath(heel, c);
        QColor tread = shade(c, 1.45);
        tread.setAlpha(110);
        p.setPen(QPen(tread, 0.9));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(-4, -9 + i * 3.5), QPointF(4.5, -9.5 + i * 3.5));
        p.drawLine(QPointF(-2.5, 10), QPointF(2.5, 10));
        p.drawLine(QPointF(-2.5, 12.5), QPointF(2.5, 12.5));
        p.restore();
    };
    boot(QPointF(-8, 6), -12, true);
    boot(QPointF(8, -5), 10, false);
    p.restore();
}

void redCross(QPainter& p, const QRectF& box, uint32_t seed, qreal thickness, qreal margin, bool halo)
{
    Rng rng(seed);
    const qreal s = std::min(box.width(), box.height());
    auto stroke = [&](QPointF a, QPointF b) {
        const QPointF d = b - a;
        const qreal len = std::hypot(d.x(), d.y());
        const QPointF n(-d.y() / len, d.x() / len);
        const int steps = 14;
        QPainterPath path;
        std::vector<QPointF> left, right;
        for (int i = 0; i <= steps; ++i) {
            const qreal t = qreal(i) / steps;
            // Brush strokes are fatter in the middle and taper at the ends.
            const qreal w = s * thickness * 0.5 * (0.72 + 0.28 * std::sin(3.14159 * t)) *
                            (1 + rng.range(-0.08, 0.08));
            const QPointF c = a + d * t;
            left.push_back(c + n * w);
            right.push_back(c - n * (w * (1 + rng.range(-0.06, 0.06))));
        }
        path.moveTo(left.front());
        for (size_t i = 1; i < left.size(); ++i)
            path.lineTo(left[i]);
        path.quadTo(b + d / len * s * thickness * 0.45, right.back());
        for (size_t i = right.size() - 1; i-- > 0;)
            path.lineTo(right[i]);
        path.quadTo(a - d / len * s * thickness * 0.45, left.front());
        return path;
    };
    const qreal m = s * margin;
    const QRectF r = box.adjusted(m, m, -m, -m);
    QPainterPath x = stroke(r.topLeft(), r.bottomRight()).united(stroke(r.topRight(), r.bottomLeft()));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    softShadow(p, x, QPointF(s * 0.03, s * 0.05), s * 0.06, QColor(0, 0, 0, 120));
    if (halo)
        p.strokePath(x, QPen(QColor(252, 244, 222), s * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, halo ? QColor(140, 12, 10) : QColor(236, 58, 40));
    g.setColorAt(1, halo ? QColor(90, 4, 4) : QColor(168, 18, 16));
    p.fillPath(x, g);
    p.setPen(QPen(QColor(110, 10, 8), std::max(1.0, s * 0.02)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(x);
    p.restore();
}

void steppingStone(QPainter& p, const QRectF& box, QColor c, uint32_t seed)
{
    Rng rng(seed);
    const QPointF ctr = box.center();
    const qreal rx = box.width() * 0.42, ry = box.height() * 0.40;
    QPainterPath stone;
    const int n = 18;
    std::vector<QPointF> pts;
    for (int i = 0; i < n; ++i) {
        const qreal a = 2 * 3.14159265 * i / n;
        const qreal k = 1 + rng.range(-0.06, 0.06);
        pts.emplace_back(ctr.x() + std::cos(a) * rx * k, ctr.y() + std::sin(a) * ry * k);
    }
    stone.moveTo((pts[0] + pts[1]) / 2);
    for (int i = 1; i <= n; ++i) {
        const QPointF a = pts[size_t(i % n)], b = pts[size_t((i + 1) % n)];
        stone.quadTo(a, (a + b) / 2);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    softShadow(p, stone, QPointF(box.width() * 0.03, box.height() * 0.07), box.width() * 0.06,
               QColor(40, 20, 0, 140));
    // Side of the stone, then the top face.
    p.fillPath(stone.translated(0, box.height() * 0.05), shade(c, 0.5));
    QRadialGradient g(ctr - QPointF(rx * 0.35, ry * 0.45), rx * 1.5);
    g.setColorAt(0, shade(c, 1.45));
    g.setColorAt(0.55, c);
    g.setColorAt(1, shade(c, 0.62));
    p.fillPath(stone, g);
    // Speckles of the rock.
    const uint32_t sd = uint32_t(rng.next());
    fillShape(p, stone, [&](double x, double y) {
        const double v = valueNoise(x * 0.9, y * 0.9, sd);
        const double w = fbm(x / 6, y / 6, sd + 1, 2);
        int a = int(std::max(0.0, v - 0.72) * 300 + std::abs(w - 0.5) * 40);
        return qRgba(30, 20, 10, std::min(a, 90));
    });
    p.setPen(QPen(shade(c, 0.4), std::max(0.8, box.width() * 0.025)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stone);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 80));
    p.drawEllipse(QPointF(ctr.x() - rx * 0.35, ctr.y() - ry * 0.45), rx * 0.32, ry * 0.18);
    p.restore();
}

void arrow(QPainter& p, QPointF from, QPointF to, qreal width, QColor fill, QColor outline)
{
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    const qreal headL = std::min(len * 0.6, width * 2.2), headW = width * 1.25;
    const QPointF neck = to - u * headL;
    QPainterPath path;
    path.moveTo(from + n * width / 2);
    path.lineTo(neck + n * width / 2);
    path.lineTo(neck + n * headW);
    path.lineTo(to);
    path.lineTo(neck - n * headW);
    path.lineTo(neck - n * width / 2);
    path.lineTo(from - n * width / 2);
    path.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(outline, std::max(1.0, width * 0.18), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void button(QPainter& p, const QRectF& r, const QString& caption, bool hover, qreal fontPx)
{
    const QRectF plate = r.adjusted(1.5, 1, -2.5, -3);
    const qreal radius = std::min(plate.height() * 0.32, 12.0);
    const QPainterPath shape = roundRect(plate, radius);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    softShadow(p, shape, QPointF(1, 2), 2.5, QColor(0, 0, 0, 150));
    if (hover) {
        QPainterPath glow = roundRect(plate.adjusted(-1, -1, 1, 1), radius + 1);
        softShadow(p, glow, QPointF(0, 0), 3, QColor(255, 220, 90, 200));
    }
    // Brass rim around a wooden face.
    brass(p, plate, radius, false);
    const QRectF face = plate.adjusted(3, 3, -3, -3);
    const QPainterPath faceShape = roundRect(face, std::max(1.0, radius - 3));
    wood(p, faceShape, hover ? QColor(150, 92, 44) : QColor(112, 66, 30), 4242);
    if (hover) {
        QLinearGradient hl(face.topLeft(), face.bottomLeft());
        hl.setColorAt(0, QColor(255, 230, 150, 90));
        hl.setColorAt(1, QColor(255, 200, 80, 20));
        p.fillPath(faceShape, hl);
    }
    p.setPen(QPen(QColor(50, 28, 10, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(faceShape);
    const TextStyle st = buttonCaption(face, fontPx, hover);
    const QFont f = fitFont(font(Face::SerifCondBold, fontPx), caption, face.width() - 8);
    drawText(p, face.adjusted(0, 0, 0, 0), caption, f, st);
    p.restore();
}

bool save(const QImage& img, const QString& path, int quality)
{
    const QString suffix = path.section('.', -1).toLower();
    QImage out = img;
    if (suffix == "jpg" || suffix == "jpeg" || suffix == "bmp")
        out = flatten(img);
    else
        out = img.convertToFormat(QImage::Format_ARGB32);
    out.setDevicePixelRatio(1);
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    QImageWriter w(path, suffix == "jpg" ? QByteArray("jpeg") : suffix.toLatin1());
    if (suffix == "jpg" || suffix == "jpeg")
        w.setQuality(quality);
    if (!w.write(out)) {
        qWarning("ravelart: cannot write %s: %s", qPrintable(path), qPrintable(w.errorString()));
        return false;
    }
    return true;
}

bool saveBmpWithAlpha(const QImage& img, const QString& path)
{
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    const quint32 w = quint32(argb.width()), h = quint32(argb.height());
    const quint32 pixelBytes = w * h * 4, infoSize = 108, offset = 14 + infoSize;
    QByteArray out;
    out.reserve(int(offset + pixelBytes));
    auto u16 = [&](quint32 v) { out.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    auto u32 = [&](quint32 v) { u16(v & 0xffff); u16(v >> 16); };
    out.append("BM");
    u32(offset + pixelBytes);
    u32(0);
    u32(offset);
    u32(infoSize);
    u32(w);
    u32(h); // bottom-up rows, as most readers expect
    u16(1);
    u16(32);
    u32(3); // bit fields
    u32(pixelBytes);
    u32(3780);
    u32(3780);
    u32(0);
    u32(0);
    for (quint32 mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u})
        u32(mask);
    u32(0x73524742); // sRGB
    for (int i = 0; i < 12; ++i)
        u32(0); // end points and gamma, unused for sRGB
    for (int y = int(h) - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (quint32 x = 0; x < w; ++x)
            u32(row[x]);
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size()) {
        qWarning("ravelart: cannot write %s: %s", qPrintable(path), qPrintable(f.errorString()));
        return false;
    }
    return true;
}

} // namespace art
