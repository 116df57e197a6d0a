// The window's own pictures: puzzle screen, title, help, tips, map, buttons, badges.
#include "ArtKit.h"
#include "Pictures.h"
#include "platform/art/ArtWords.h"

#include <QDir>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace art {
namespace {

// Deep jungle green with mottled foliage light; leaves gather where keepCalm is false.
void jungle(QPainter& p, const QRectF& r, uint32_t seed)
{
    // The noise texture spans from the origin to r's bottom-right corner and is drawn at (0, 0),
    // so r's offset stays in the sampled coordinates; the painter has to be drawing into a QImage,
    // because its device pixel ratio is read through that cast and handed to texture.
    const QImage tex = texture(r.size() + QSizeF(r.x(), r.y()), dynamic_cast<QImage*>(p.device())->devicePixelRatio(),
                               [&](double x, double y) {
        const double n = fbm(x / 55, y / 55, seed, 4);
        const double m = fbm(x / 12, y / 12, seed + 5, 3);
        // t runs from 0 at the top toward 1 at r's bottom and fades the top colour into the bottom
        // one; for the 400×500 background, y = 250 gives 250/501, about 0.5.
        const double t = y / (r.bottom() + 1);
        QColor top(22, 78, 36), bottom(6, 40, 16);
        QColor c = mix(top, bottom, t);
        // Light foliage only where the coarse noise tops 0.5, capped at a 0.45 blend: n = 0.7
        // gives 0.2 × 1.6 = 0.32.
        c = mix(c, QColor(40, 110, 48), std::clamp((n - 0.5) * 1.6, 0.0, 0.45));
        // The fine noise darkens wherever it falls under 0.45, capped at 0.35: m = 0.2 gives 0.25
        // × 1.2 = 0.3.
        c = mix(c, QColor(0, 24, 6), std::clamp((0.45 - m) * 1.2, 0.0, 0.35));
        return c.rgba();
    });
    p.drawImage(QPointF(0, 0), tex);
}

// Fans count leaves around baseAngle, each turned by up to ±spread, scaled to 65–110 % of len and
// nudged up to 4 px from at; every random value comes from an Rng seeded with seed, and an alpha
// below 255 lets a cluster recede.
void leafCluster(QPainter& p, QPointF at, qreal baseAngle, qreal spread, int count, qreal len, uint32_t seed,
                 int alpha = 255)
{
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const qreal a = baseAngle + rng.range(-spread, spread);
        const qreal l = len * rng.range(0.65, 1.1);
        QColor c = mix(QColor(30, 100, 40), QColor(70, 150, 60), rng.uniform());
        c = shade(c, rng.range(0.7, 1.05));
        c.setAlpha(alpha);
        // Leaf width is 28 % of that leaf's own length, so shorter leaves keep their proportions.
        leaf(p, at + QPointF(rng.range(-4, 4), rng.range(-4, 4)), a, l, l * 0.28, c);
    }
}

// Draws a sagging stem from `from` to `to` and hangs leaves along it.
void vine(QPainter& p, QPointF from, QPointF to, qreal sag, uint32_t seed, int alpha = 255)
{
    Rng rng(seed);
    QPainterPath path;
    // The sag moves the quadratic control point, so the curve itself dips by half of it: sag 14
    // lowers the vine's middle by 7 px.
    const QPointF mid = (from + to) / 2 + QPointF(0, sag);
    path.moveTo(from);
    path.quadTo(mid, to);
    // save/restore keeps the antialiasing, pen and brush set here out of the caller's later
    // drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 70, 24, alpha), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // Eight leaves at t = 1/9 … 8/9, none at the ends; odd ones point at 60°, even ones at 120°,
    // each with up to ±20° of scatter.
    for (int i = 1; i < 9; ++i) {
        const qreal t = i / 9.0;
        const QPointF at = path.pointAtPercent(t);
        QColor c = mix(QColor(40, 120, 44), QColor(90, 160, 60), rng.uniform());
        c.setAlpha(alpha);
        leaf(p, at, (i % 2 ? 60 : 120) + rng.range(-20, 20), rng.range(9, 14), 4, c);
    }
    p.restore();
}

// ---- puzzle screen ----------------------------------------------------------

void drawBackground(QPainter& p)
{
    // The same 400×500 area as the "background" piece; seed 11 keeps its foliage apart from the
    // help sheet's seed 23.
    jungle(p, QRectF(0, 0, 400, 500), 11);
    // Leaves frame the edges but stay clear of the buttons at the top right.
    leafCluster(p, QPointF(-6, 500), -60, 35, 9, 70, 1);
    // The right-hand clusters start past x = 400, so only part of each fan shows inside the
    // picture.
    leafCluster(p, QPointF(406, 500), -120, 35, 9, 70, 2);
    leafCluster(p, QPointF(-8, 170), -10, 50, 6, 42, 3, 200);
    leafCluster(p, QPointF(408, 230), 190, 50, 6, 40, 4, 200);
    leafCluster(p, QPointF(-10, 330), 5, 40, 5, 36, 5, 190);
    leafCluster(p, QPointF(410, 390), 175, 40, 5, 36, 6, 190);
    // The vine stops at x = 260, left of the top-right buttons, whose backdrop slices start at x
    // 275, 291 and 300.
    vine(p, QPointF(-4, 2), QPointF(260, 0), 14, 7, 190);

    // The game's name and every caption are lettered by the game, in the player's language.

    // Score rail behind the four counters.
    {
        // The rail runs from y 136 to 160 and ends where the board's bed begins.
        const QRectF rail(6, 136, 388, 24);
        const QPainterPath shape = roundRect(rail, 7);
        softShadow(p, shape, QPointF(0, 2), 3, QColor(0, 0, 0, 160));
        brass(p, rail, 7, false);
        const QRectF face = rail.adjusted(2.5, 2.5, -2.5, -2.5);
        wood(p, roundRect(face, 5), QColor(96, 58, 26), 77);
        // Left edges of the four sockets; each starts 1.5 px left of its value and is 44 px wide,
        // so the last ends at 391.5, inside the rail's 394.
        const int labels[4] = {70, 162, 254, 349};
        for (int i = 0; i < 4; ++i) {
            // Sockets the labels sit in.
            p.setPen(QPen(QColor(30, 16, 4), 1));
            p.setBrush(QColor(40, 22, 8));
            p.drawRoundedRect(QRectF(labels[i] - 1.5, 138.5, 44, 20), 2, 2);
        }
    }

    // The board's bed: shows only while the board is hidden by the pause.
    {
        // The bed covers x 20–380 and y 160–500, the whole lower part of the picture.
        const QRectF bed(20, 160, 360, 340);
        QLinearGradient g(bed.topLeft(), bed.bottomLeft());
        g.setColorAt(0, QColor(16, 44, 22));
        g.setColorAt(1, QColor(8, 28, 12));
        p.fillRect(bed, g);
        QPainterPath frame;
        frame.addRect(bed);
        // Two nested rectangles under Qt's default odd-even fill leave only the 8 px ring between
        // them, so wood paints a frame rather than a slab.
        frame.addRect(bed.adjusted(8, 8, -8, -8));
        wood(p, frame, QColor(90, 56, 26), 31);
        p.setPen(QPen(QColor(20, 10, 2), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(bed.adjusted(8.5, 8.5, -8.5, -8.5));
        // Inner shadow.
        QPainterPath rim;
        // A ring from 20 px outside the bed to its inner edge casts the shadow, offset by (2, 3);
        // the clip to the inner area keeps only the part that falls inside the frame.
        rim.addRect(bed.adjusted(-20, -20, 20, 20));
        rim.addRect(bed.adjusted(8, 8, -8, -8));
        p.save();
        p.setClipRect(bed.adjusted(8, 8, -8, -8));
        softShadow(p, rim, QPointF(2, 3), 6, QColor(0, 0, 0, 200));
        p.restore();

        // Pause sign.
        const QPointF c(200, 282);
        p.setPen(QPen(QColor(255, 214, 110, 220), 3));
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawEllipse(c, 30, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 214, 110, 230));
        // Both bars are 8 px wide with an 8 px gap, placed symmetrically about the sign's centre:
        // x − 12 to x − 4 and x + 4 to x + 12.
        p.drawRoundedRect(QRectF(c.x() - 12, c.y() - 14, 8, 28), 2, 2);
        p.drawRoundedRect(QRectF(c.x() + 4, c.y() - 14, 8, 28), 2, 2);
        // Faint clusters at the bed's bottom corners, drawn inside the frame.
        leafCluster(p, QPointF(30, 492), -40, 25, 4, 34, 41, 140);
        leafCluster(p, QPointF(370, 492), -140, 25, 4, 34, 42, 140);
    }
}

// Every measure is in hundredths of size, so one drawing serves every size from 16 to 512 px; the
// frame r spans 4u to 96u.
void drawIcon(QPainter& p, qreal size)
{
    // At 48 px, u = 0.48, so the corner radius of 18u comes to 8.64 px.
    const qreal u = size / 100.0;
    const QRectF r(4 * u, 4 * u, 92 * u, 92 * u);
    const qreal rad = 18 * u;
    const QPainterPath shape = roundRect(r, rad);
    softShadow(p, shape, QPointF(0, 1.5 * u), 2 * u, QColor(0, 0, 0, 140));
    // A board seen from above: wooden rim, a few cells.
    wood(p, shape, QColor(110, 68, 32), 5);
    const QRectF bed = r.adjusted(8 * u, 8 * u, -8 * u, -8 * u);
    const QPainterPath bedShape = roundRect(bed, 8 * u);
    QRadialGradient g(bed.center() - QPointF(0, 10 * u), 60 * u);
    g.setColorAt(0, QColor(70, 140, 70));
    g.setColorAt(1, QColor(18, 62, 28));
    p.fillPath(bedShape, g);
    p.save();
    p.setClipPath(bedShape);
    // Pen widths never drop below 1 px; at 16 px, 1.2u would be 0.19 px and vanish.
    p.setPen(QPen(QColor(0, 0, 0, 60), std::max(1.0, 1.2 * u)));
    // Two lines each way at thirds of the bed give a 3×3 grid of cells.
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(bed.left() + bed.width() * i / 3, bed.top()), QPointF(bed.left() + bed.width() * i / 3, bed.bottom()));
        p.drawLine(QPointF(bed.left(), bed.top() + bed.height() * i / 3), QPointF(bed.right(), bed.top() + bed.height() * i / 3));
    }
    p.restore();
    // The Explorer's block heading for the cross.
    const QRectF block(bed.left() + 3 * u, bed.center().y() - 13 * u, 56 * u, 26 * u);
    const QPainterPath bp = roundRect(block, 5 * u);
    softShadow(p, bp, QPointF(0, 1.5 * u), 1.5 * u, QColor(0, 0, 0, 170));
    QLinearGradient lg(block.topLeft(), block.bottomLeft());
    lg.setColorAt(0, QColor(226, 80, 60));
    lg.setColorAt(1, QColor(140, 28, 22));
    p.fillPath(bp, lg);
    p.setPen(QPen(QColor(255, 210, 100), std::max(1.0, 1.6 * u)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundRect(block.adjusted(2 * u, 2 * u, -2 * u, -2 * u), 3.5 * u));
    const QPointF mc(block.left() + 13 * u, block.center().y());
    p.setPen(QPen(QColor(200, 150, 50), std::max(1.0, 1.2 * u)));
    p.setBrush(QColor(250, 240, 214));
    p.drawEllipse(mc, 10.5 * u, 10.5 * u);
    // The bust is clipped to a circle 0.5u inside the medallion's outline, so it never covers the
    // rim stroke.
    p.save();
    QPainterPath clip;
    clip.addEllipse(mc, 10 * u, 10 * u);
    p.setClipPath(clip);
    explorerBust(p, QRectF(mc.x() - 12 * u, mc.y() - 11 * u, 24 * u, 24 * u), 0);
    p.restore();
    // Two chevrons ahead of the block, at right − 13u and right − 5u; the front one (i = 1) is
    // more opaque, 250 against 170.
    for (int i = 0; i < 2; ++i) {
        const QPointF tip(block.right() - 5 * u - (1 - i) * 8 * u, block.center().y());
        QPainterPath ch;
        ch.moveTo(tip);
        ch.lineTo(tip + QPointF(-6 * u, -6 * u));
        ch.lineTo(tip + QPointF(-9 * u, -6 * u));
        ch.lineTo(tip + QPointF(-3 * u, 0));
        ch.lineTo(tip + QPointF(-9 * u, 6 * u));
        ch.lineTo(tip + QPointF(-6 * u, 6 * u));
        ch.closeSubpath();
        p.fillPath(ch, QColor(255, 206, 90, 170 + 80 * i));
    }
    // The cross runs from 62u to 92u, overhanging the bed's right edge by 4u but staying inside
    // the frame at 96u.
    redCross(p, QRectF(bed.right() - 26 * u, bed.center().y() - 15 * u, 30 * u, 30 * u), 9, 0.26);
}

// ---- title ------------------------------------------------------------------

void ridge(QPainter& p, qreal baseY, qreal amp, qreal scale, uint32_t seed, const QBrush& b, qreal w = 400)
{
    // A hill silhouette sampled every 2 px across [0, w], raised amp × noise above baseY and
    // closed down to y = 500; a larger scale stretches the noise into broader hills.
    QPainterPath path;
    path.moveTo(0, 500);
    for (int x = 0; x <= int(w); x += 2)
        path.lineTo(x, baseY - amp * fbm(x / scale, 0.5, seed, 4));
    path.lineTo(w, 500);
    path.closeSubpath();
    p.fillPath(path, b);
}

void temple(QPainter& p, QPointF base, qreal w, QColor c)
{
    // Stepped pyramid with a shrine on top.
    const int tiers = 5;
    // Each of the five tiers is 0.11w tall and 0.16w narrower than the one below: for w = 130,
    // they are 14.3 px tall and 130, 109.2, 88.4, 67.6 and 46.8 px wide.
    const qreal th = w * 0.11;
    for (int i = 0; i < tiers; ++i) {
        const qreal tw = w * (1 - i * 0.16);
        // The extra 0.5 px overlaps the tier above so no seam shows; each tier is 3 % lighter than
        // the one below, with a 1.2 px highlight along its top.
        p.fillRect(QRectF(base.x() - tw / 2, base.y() - th * (i + 1), tw, th + 0.5), shade(c, 1 + i * 0.03));
        p.fillRect(QRectF(base.x() - tw / 2, base.y() - th * (i + 1), tw, 1.2), shade(c, 1.3));
    }
    // The shrine is 0.22w wide and 1.3 tiers tall, with a darker doorway 36 % of its width.
    const qreal sw = w * 0.22;
    p.fillRect(QRectF(base.x() - sw / 2, base.y() - th * tiers - th * 1.3, sw, th * 1.3), c);
    p.fillRect(QRectF(base.x() - sw * 0.18, base.y() - th * tiers - th * 0.9, sw * 0.36, th * 0.9),
               shade(c, 0.5));
    // The stairway.
    p.fillRect(QRectF(base.x() - w * 0.07, base.y() - th * tiers, w * 0.14, th * tiers), shade(c, 0.85));
    // Three treads per tier, th / 3 apart, 15 in all.
    for (int i = 0; i < tiers * 3; ++i)
        p.fillRect(QRectF(base.x() - w * 0.07, base.y() - th * tiers + i * th / 3, w * 0.14, 0.8),
                   shade(c, 1.2));
}

// A leaning palm silhouette whose crown sits lean px sideways and h px above base.
void palm(QPainter& p, QPointF base, qreal h, qreal lean, QColor c)
{
    QPainterPath trunk;
    const QPointF top = base + QPointF(lean, -h);
    // The trunk tapers from 0.06h wide at the base to 0.03h at the top.
    trunk.moveTo(base + QPointF(-h * 0.03, 0));
    trunk.quadTo(base + QPointF(lean * 0.2, -h * 0.5), top + QPointF(-h * 0.015, 0));
    trunk.lineTo(top + QPointF(h * 0.015, 0));
    trunk.quadTo(base + QPointF(lean * 0.2 + h * 0.04, -h * 0.5), base + QPointF(h * 0.03, 0));
    trunk.closeSubpath();
    p.fillPath(trunk, c);
    // Seven fronds at −170° to −8° in 27° steps, which is the upper half-circle in Qt's y-down
    // coordinates.
    for (int i = 0; i < 7; ++i) {
        const qreal a = -170 + i * 27;
        QPainterPath frond;
        // Adding 0.5 to the sine pulls each tip down so the fronds droop, while the control
        // point's −0.2 lifts their middles into an arch.
        const QPointF tip = top + QPointF(std::cos(a * 3.14159 / 180), std::sin(a * 3.14159 / 180) + 0.5) * h * 0.42;
        const QPointF ctrl = top + QPointF(std::cos(a * 3.14159 / 180), std::sin(a * 3.14159 / 180) - 0.2) * h * 0.3;
        frond.moveTo(top);
        // The two curves bow 0.05h up and 0.04h down around the control point, giving each frond
        // its width.
        frond.quadTo(ctrl + QPointF(0, -h * 0.05), tip);
        frond.quadTo(ctrl + QPointF(0, h * 0.04), top);
        p.fillPath(frond, c);
    }
}

void drawTitle(QPainter& p)
{
    // Dawn sky.
    QLinearGradient sky(0, 0, 0, 300);
    // The gradient spans only y 0–300; below that the last colour fills, and the ground covers it
    // later.
    sky.setColorAt(0, QColor(24, 52, 78));
    sky.setColorAt(0.45, QColor(120, 110, 120));
    sky.setColorAt(0.75, QColor(246, 176, 100));
    sky.setColorAt(1, QColor(255, 222, 150));
    p.fillRect(QRectF(0, 0, 400, 500), sky);
    // A glow centred at (250, 236) that fades to fully transparent at 120 px.
    QRadialGradient sun(QPointF(250, 236), 120);
    sun.setColorAt(0, QColor(255, 250, 220, 255));
    sun.setColorAt(0.12, QColor(255, 236, 170, 240));
    sun.setColorAt(0.4, QColor(255, 200, 120, 90));
    sun.setColorAt(1, QColor(255, 180, 100, 0));
    p.fillRect(QRectF(0, 0, 400, 500), sun);
    // Soft clouds.
    {
        const QImage clouds = texture(QSizeF(400, 500), dynamic_cast<QImage*>(p.device())->devicePixelRatio(),
                                      [](double x, double y) {
            const double n = fbm(x / 90, y / 22, 91, 5);
            // A Gaussian band centred on y = 150: at y = 210 it has fallen to e^−1, about 0.37.
            const double band = std::exp(-std::pow((y - 150) / 60, 2));
            // Cloud opacity: n = 0.7 at y = 150 gives (0.18 × 3) × 1 × 150 = 81; noise at or under
            // 0.52 leaves clear sky.
            const int a = int(std::clamp((n - 0.52) * 3.0, 0.0, 1.0) * band * 150);
            return qRgba(255, 226, 200, a);
        });
        p.drawImage(QPointF(0, 0), clouds);
    }
    // Far hills, the temple, the jungle.
    ridge(p, 262, 60, 120, 3, QColor(120, 110, 140));
    ridge(p, 272, 40, 70, 4, QColor(92, 96, 112));
    temple(p, QPointF(118, 268), 130, QColor(70, 78, 80));
    ridge(p, 290, 34, 40, 5, QColor(38, 70, 52));
    palm(p, QPointF(345, 300), 110, -18, QColor(22, 48, 30));
    palm(p, QPointF(28, 302), 90, 14, QColor(24, 52, 32));
    // Ground: jungle floor, dark and calm where the controls lie.
    {
        QPainterPath ground;
        ground.moveTo(0, 500);
        for (int x = 0; x <= 400; x += 2)
            ground.lineTo(x, 300 - 14 * fbm(x / 30.0, 2.5, 8, 3));
        ground.lineTo(400, 500);
        ground.closeSubpath();
        QLinearGradient gg(0, 290, 0, 500);
        gg.setColorAt(0, QColor(26, 74, 34));
        gg.setColorAt(1, QColor(8, 36, 14));
        p.fillPath(ground, gg);
    }
    leafCluster(p, QPointF(-8, 300), -35, 30, 7, 56, 61);
    leafCluster(p, QPointF(408, 296), -150, 30, 7, 56, 62);
    vine(p, QPointF(-4, 0), QPointF(404, 4), 26, 63, 230);

    // The Explorer looks out over the valley.
    {
        QPainterPath rock;
        rock.moveTo(250, 302);
        rock.cubicTo(262, 262, 320, 256, 338, 300);
        rock.closeSubpath();
        // The bust is painted before the rock, so the rock hides its lower part.
        explorerBust(p, QRectF(264, 206, 70, 70), 0);
        p.fillPath(rock, QColor(30, 60, 34));
    }

    // Card behind the Explorer controls.
    {
        // The card spans x 166–382 and y 318–442; the divider at y 381 splits it into two rows for
        // the controls.
        const QRectF card(166, 318, 216, 124);
        softShadow(p, roundRect(card, 8), QPointF(2, 3), 5, QColor(0, 0, 0, 170));
        parchment(p, card, 8, 17, 0.8);
        p.setPen(QPen(QColor(120, 80, 40, 120), 1));
        p.drawLine(QPointF(176, 381), QPointF(372, 381));
    }
}

// ---- help -------------------------------------------------------------------

void miniBoard(QPainter& p, const QRectF& r)
{
    // Draws a tiny 4×4 board: a wooden frame, the grid, a two-cell Explorer block, a three-cell
    // upright block and the cross.
    p.save();
    const QPainterPath frame = roundRect(r, 4);
    wood(p, frame, QColor(110, 72, 36), 12);
    const QRectF g = r.adjusted(5, 5, -5, -5);
    p.fillRect(g, QColor(196, 170, 120));
    p.setPen(QPen(QColor(120, 90, 50), 0.8));
    // The cell size comes from the width alone and is used vertically too, so r should be square;
    // the help passes 66×66, giving a 56 px grid and c = 14.
    const qreal c = g.width() / 4;
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(g.left() + i * c, g.top()), QPointF(g.left() + i * c, g.bottom()));
        p.drawLine(QPointF(g.left(), g.top() + i * c), QPointF(g.right(), g.top() + i * c));
    }
    // Explorer block heading for the cross on the right edge.
    const QRectF tb(g.left() + 1.5, g.top() + c + 1.5, 2 * c - 3, c - 3);
    wood(p, roundRect(tb, 2), QColor(214, 168, 90), 3);
    explorerBust(p, QRectF(tb.left() + 1, tb.top(), tb.height(), tb.height()), 0);
    const QRectF vb(g.left() + 2 * c + 1.5, g.top() + 1.5, c - 3, 3 * c - 3);
    wood(p, roundRect(vb, 2), QColor(120, 120, 110), 4, true);
    // The cross sits at the grid's right edge in row 1, with c − 4 px of it outside the grid, over
    // the frame.
    redCross(p, QRectF(g.right() - 4, g.top() + c, c, c), 5, 0.3);
    // The arrow runs from just below the upright block down to the grid's bottom, through the one
    // free cell beneath it.
    arrow(p, QPointF(vb.center().x(), vb.bottom() + 4), QPointF(vb.center().x(), g.bottom() - 2), 3.5,
          QColor(255, 220, 120), QColor(60, 30, 10));
    p.restore();
}

// A section's picture; its heading and text beside it are lettered by the game.
void helpSection(qreal top, const std::function<void(const QRectF&)>& icon)
{
    // Only top places the picture: a 62 px square at x 22, 4 px below top.
    icon(QRectF(22, top + 4, 62, 62));
}

void drawHelp(QPainter& p)
{
    // The width of 399 matches the "help" piece.
    jungle(p, QRectF(0, 0, 399, 500), 23);
    const QRectF sheet(8, 8, 383, 434);
    // The sheet ends at y 442, above the calm band that starts at 446.
    softShadow(p, roundRect(sheet, 10), QPointF(2, 3), 6, QColor(0, 0, 0, 180));
    parchment(p, sheet, 10, 29);
    p.setPen(QPen(QColor(120, 80, 40, 150), 1));
    p.drawLine(QPointF(40, 58), QPointF(359, 58));

    // Sections sit at y 66, 150, 252 and 368; each lambda fills the square r it is given.
    helpSection(66, [&](const QRectF& r) {
        const QRectF b(r.left(), r.top() + 14, r.width(), r.height() * 0.5);
        wood(p, roundRect(b, 4), QColor(150, 96, 46), 8);
    });
    helpSection(150, [&](const QRectF& r) {
        steppingStone(p, QRectF(r.left(), r.top(), 30, 30), QColor(70, 170, 70), 1);
        steppingStone(p, QRectF(r.left() + 30, r.top() + 6, 30, 30), QColor(60, 120, 210), 2);
        steppingStone(p, QRectF(r.left() + 4, r.top() + 32, 30, 30), QColor(240, 140, 40), 3);
        footprints(p, QRectF(r.left() + 4, r.top() + 32, 30, 30), QColor(70, 40, 20, 230));
        redCross(p, QRectF(r.left() + 34, r.top() + 34, 28, 28), 4);
    });
    // The board is widened by 4 px and made 4 px taller than the 62 px square.
    helpSection(252, [&](const QRectF& r) { miniBoard(p, r.adjusted(-2, 0, 2, 4)); });
    helpSection(368, [&](const QRectF& r) {
        QRadialGradient g(r.center() - QPointF(0, 6), 22);
        g.setColorAt(0, QColor(255, 250, 200));
        g.setColorAt(1, QColor(240, 190, 60));
        p.setPen(QPen(QColor(90, 60, 10), 1.5));
        p.setBrush(g);
        p.drawEllipse(QPointF(r.center().x(), r.top() + 24), 16, 17);
        p.setBrush(QColor(150, 150, 150));
        p.drawRoundedRect(QRectF(r.center().x() - 8, r.top() + 40, 16, 12), 3, 3);
        drawText(p, QRectF(r.center().x() - 16, r.top() + 8, 32, 32), "?", font(Face::SerifBold, 22), inkText());
    });

    // Calm band for the start switch and the Play button.
    // It is the title's jungle floor, so the Play button (drawn on that floor) fits both panels.
    const QRectF band(0, 446, 399, 54);
    // Draws the whole title but clips it to y 446–500, so only its floor shows; the title's card
    // ends at 442 and stays outside.
    p.save();
    p.setClipRect(band);
    drawTitle(p);
    p.restore();
    // A 1.5 px gold rule marks the band's top edge.
    p.fillRect(QRectF(0, 446, 399, 1.5), QColor(255, 214, 110, 160));
}

// ---- tips -------------------------------------------------------------------

// The card and its picture; the heading and the text are lettered by the game.
void tipCard(QPainter& p, const std::function<void(const QRectF&)>& icon, uint32_t seed)
{
    // The card sits at (3, 3) in the 163×159 picture, leaving 4 px on the right and 6 px at the
    // bottom for the shadow, which is offset to the lower right.
    const QRectF card(3, 3, 156, 150);
    softShadow(p, roundRect(card, 8), QPointF(1.5, 2.5), 3, QColor(0, 0, 0, 180));
    parchment(p, card, 8, seed, 0.9);
    p.setPen(QPen(QColor(150, 100, 40, 120), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card.adjusted(4, 4, -4, -4), 6, 6);
    // The icon gets a 40 px square at the card's top left.
    icon(QRectF(12, 12, 40, 40));
}

void drawTip(QPainter& p, int n)
{
    // Cases 0–2 have their own pictures; every other n, including the 3 used for tip3, gets the
    // default one. The seeds 101 to 104 go to parchment, one per card.
    switch (n) {
    case 0:
        tipCard(p,
                [&](const QRectF& r) {
            // An arrow across the icon's middle, from left to right.
            arrow(p, QPointF(r.left() + 4, r.center().y()), QPointF(r.right() - 2, r.center().y()), 12,
                  QColor(120, 190, 90), QColor(30, 60, 20));
        }, 101);
        break;
    case 1:
        tipCard(p,
                [&](const QRectF& r) {
            p.setPen(QPen(QColor(90, 60, 20), 1.5));
            p.setBrush(QColor(250, 240, 210));
            const QRectF env(r.left() + 2, r.top() + 8, r.width() - 4, r.height() - 16);
            p.drawRect(env);
            p.drawLine(env.topLeft(), env.center() + QPointF(0, 3));
            p.drawLine(env.topRight(), env.center() + QPointF(0, 3));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 40, 36));
            p.drawEllipse(env.center() + QPointF(0, 4), 5, 5);
        }, 102);
        break;
    case 2:
        tipCard(p,
                [&](const QRectF& r) {
            p.setPen(QPen(QColor(90, 60, 20), 2));
            p.setBrush(QColor(255, 214, 110));
            p.drawEllipse(r.center(), 18, 18);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 40, 16));
            p.drawRect(QRectF(r.center().x() - 8, r.center().y() - 9, 5, 18));
            p.drawRect(QRectF(r.center().x() + 3, r.center().y() - 9, 5, 18));
        }, 103);
        break;
    default:
        tipCard(p,
                [&](const QRectF& r) {
            p.setPen(QPen(QColor(60, 36, 14), 3));
            p.setBrush(QColor(255, 255, 255, 60));
            p.drawEllipse(QPointF(r.left() + 16, r.top() + 16), 12, 12);
            p.setPen(QPen(QColor(90, 56, 26), 6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(r.left() + 25, r.top() + 25), QPointF(r.right() - 3, r.bottom() - 3));
        }, 104);
        break;
    }
}

// ---- quest list and map -------------------------------------------------------

void drawQuestList(QPainter& p)
{
    // Three dashed slots 76 px tall and 74 px apart, so neighbours share 2 px: 22–98, 96–172 and
    // 170–246.
    const QRectF sheet(0, 0, 300, 300);
    parchment(p, sheet, 0, 41);
    p.setPen(QPen(QColor(120, 80, 40, 110), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(22, 22 + 74 * i, 241, 76), 6, 6);
    // Plate behind the More Quests button.
    const QRectF plate(182, 252, 107, 42);
    softShadow(p, roundRect(plate, 7), QPointF(1, 2), 3, QColor(0, 0, 0, 120));
    wood(p, roundRect(plate, 7), QColor(96, 58, 26), 51);
    p.setPen(QPen(QColor(40, 20, 6), 1));
    p.drawRoundedRect(plate, 7, 7);
}

void drawDefaultBanner(QPainter& p)
{
    // Layers inward from the 235×70 edge: wood at 1 px, brass at 6 px, green wood at 10 px.
    const QRectF r(0, 0, 235, 70);
    const QPainterPath shape = roundRect(r.adjusted(1, 1, -1, -1), 8);
    wood(p, shape, QColor(104, 64, 30), 61);
    brass(p, QRectF(6, 6, 223, 58), 6, true);
    wood(p, roundRect(QRectF(10, 10, 215, 50), 4), QColor(60, 90, 44), 62);
}

// Indexed by difficulty from 0 (easy) to 3 (expert); there are only four entries, so callers must
// stay in that range.
const QColor kDotColours[4] = {QColor(70, 172, 66), QColor(58, 120, 214), QColor(242, 140, 36), QColor(214, 46, 38)};

// The difficulty also as a numeral, 1 (easy) to 4 (expert), so the stones differ without colour:
// white with a dark outline reads on all four colours.
void difficultyMark(QPainter& p, const QRectF& stone, int n)
{
    TextStyle st;
    st.fill = QColor(255, 255, 255);
    st.outline = QColor(20, 14, 8);
    // A thinner outline under 24 px: the 16 px map legend gets 1.6, the 46 px dot 3.0.
    st.outlineWidth = stone.height() < 24 ? 1.6 : 3.0;
    // The stone's top face sits a little above its box's centre.
    const QRectF face = stone.adjusted(0, -stone.height() * 0.06, 0, -stone.height() * 0.06);
    // The text is 62 % of the stone's height, about 28.5 on a dot and 9.9 in the legend; n counts
    // from zero, so the numeral is n + 1.
    drawText(p, face, QString::number(n + 1), font(Face::SansBold, stone.height() * 0.62), st);
}

void drawMap(QPainter& p)
{
    parchment(p, QRectF(0, 0, 300, 300), 0, 53, 1.2);
    // Faint terrain: contour lines and a compass in the corner, calm enough for the steps.
    {
        const QImage lines = texture(QSizeF(300, 300), dynamic_cast<QImage*>(p.device())->devicePixelRatio(),
                                     [](double x, double y) {
            // The noise is scaled by 9 and only its fraction is kept: a line pixel appears only
            // where that fraction is under 0.06, so thin lines mark where the scaled height
            // crosses a whole number.
            const double h = fbm(x / 80, y / 80, 77, 4) * 9;
            const double f = h - std::floor(h);
            const int a = f < 0.06 ? 40 : 0;
            return qRgba(120, 80, 40, a);
        });
        p.drawImage(QPointF(0, 0), lines);
    }
    // Legend strip, low enough to clear a fifth row of steps (quests of 23 or more puzzles).
    const QRectF strip(6, 243, 288, 53);
    p.setPen(QPen(QColor(110, 70, 30, 160), 1));
    p.setBrush(QColor(255, 248, 226, 120));
    p.drawRoundedRect(strip, 6, 6);
    // Stone x positions; all four stones are 16 px squares at y 263 with seeds 300 + i, apart from
    // the dots' 200 + n.
    const qreal xs[4] = {16, 78, 162, 224};
    for (int i = 0; i < 4; ++i) {
        steppingStone(p, QRectF(xs[i], 263, 16, 16), kDotColours[i], uint32_t(300 + i));
        difficultyMark(p, QRectF(xs[i], 263, 16, 16), i);
    }
}

// ---- small pictures -------------------------------------------------------------

void drawRecord(QPainter& p)
{
    // A pill 88×22 with radius 10, nearly half its height, so its ends are almost round; the inner
    // rule sits 1.5 px inside.
    const QRectF r(1, 2, 88, 22);
    const QPainterPath shape = roundRect(r, 10);
    softShadow(p, shape, QPointF(1, 1.5), 2, QColor(0, 0, 0, 150));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 120, 80));
    g.setColorAt(1, QColor(190, 30, 20));
    p.fillPath(shape, g);
    p.setPen(QPen(QColor(255, 220, 120), 1.5));
    p.drawPath(roundRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 8.5));
    // The arrow leaves the pill's right end and points down and right to (104, 25), inside the
    // 109×28 picture.
    arrow(p, QPointF(92, 6), QPointF(104, 25), 5, QColor(255, 214, 110), QColor(100, 40, 10));
}

void drawPlaqueStart(QPainter& p)
{
    // The plaque spans x 24–246 and y 3–63, leaving the left 24 px for the arrow.
    const QRectF r(24, 3, 222, 60);
    softShadow(p, roundRect(r, 9), QPointF(2, 3), 4, QColor(0, 0, 0, 170));
    parchment(p, r, 9, 71, 0.9);
    p.setPen(QPen(QColor(150, 100, 40), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 7, 7);
    redCross(p, QRectF(206, 30, 26, 26), 3, 0.25);
    // The arrow runs down the left side from y 16 to 81, nearly the picture's full 83 px height.
    arrow(p, QPointF(20, 16), QPointF(20, 81), 11, QColor(255, 204, 80), QColor(90, 40, 10));
}

// The bubble alone: the game draws its arrow to wherever the Explorer stands.
void drawPlaqueBubble(QPainter& p, QSize size)
{
    // r is 1.5 px in and 5 px smaller than the picture, leaving 3.5 px at the right and bottom for
    // the shadow: 186×50 gives 1.5–182.5 × 1.5–46.5. It uses the same seed as the start plaque.
    const QRectF r(1.5, 1.5, size.width() - 5, size.height() - 5);
    softShadow(p, roundRect(r, 8), QPointF(1.5, 2), 2.5, QColor(0, 0, 0, 170));
    parchment(p, r, 8, 71, 0.9);
    p.setPen(QPen(QColor(150, 100, 40), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 6, 6);
}

void drawWin(QPainter& p)
{
    // Nested layers inside the 250×122 picture: a wood frame, brass 6 px in and parchment 10 px
    // in.
    const QRectF r(3, 3, 242, 113);
    softShadow(p, roundRect(r, 12), QPointF(2, 3), 4, QColor(0, 0, 0, 190));
    wood(p, roundRect(r, 12), QColor(100, 60, 26), 81);
    brass(p, r.adjusted(6, 6, -6, -6), 8, true);
    const QRectF in = r.adjusted(10, 10, -10, -10);
    parchment(p, in, 6, 82, 0.7);
}

void drawPuzPlate(QPainter& p)
{
    // Fills the 88×23 picture with a half-pixel inset on each side.
    brass(p, QRectF(0.5, 0.5, 87, 22), 6, true);
}

void drawDot(QPainter& p, int n)
{
    // n indexes kDotColours and must be 0–3; the stone is 46 px, 2 px in from each edge of the 50
    // px square.
    steppingStone(p, QRectF(2, 2, 46, 46), kDotColours[n], uint32_t(200 + n));
    difficultyMark(p, QRectF(2, 2, 46, 46), n);
}

void drawGoal(QPainter& p, bool reached)
{
    redCross(p, QRectF(0, 0, 60, 60), 21, 0.24);
    // The reached variant adds footprints 8 px inside the cross's box.
    if (reached)
        footprints(p, QRectF(8, 8, 44, 44), QColor(60, 34, 14, 235), 8);
}

void drawBlockDefault(QPainter& p, bool vertical)
{
    // Both orientations are 192×42, swapped when vertical; the wood seed also differs (92 or 93)
    // and the orientation is passed on to wood.
    const QRectF r = vertical ? QRectF(0, 0, 42, 192) : QRectF(0, 0, 192, 42);
    const QPainterPath shape = roundRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5);
    wood(p, shape, QColor(150, 120, 84), vertical ? 93 : 92, vertical);
    p.setPen(QPen(QColor(60, 40, 20), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 240, 210, 90), 1));
    p.drawPath(roundRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 3));
}

enum class Backdrop { Title, QuestList, Background };

// The part of a panel's picture at `at`, drawn once per scale and reused.
void paintBackdrop(QPainter& p, Backdrop which, QPointF at)
{
    // Reads the target's scale through the cast, so the painter must draw into a QImage.
    const qreal dpr = dynamic_cast<QImage*>(p.device())->devicePixelRatio();
    // A function-static cache: each backdrop is rendered once per integer scale for the rest of
    // the run and shared by every button and hover variant cut from it.
    static std::map<std::pair<int, int>, QImage> cache;
    const auto key = std::make_pair(int(which), int(dpr));
    auto it = cache.find(key);
    if (it == cache.end()) {
        // The quest list is 300×300 and the title and background are 400×500, the sizes of their
        // own pieces, so button offsets line up with those pictures.
        const QSizeF size = which == Backdrop::QuestList ? QSizeF(300, 300) : QSizeF(400, 500);
        QImage img = canvas(size, dpr);
        QPainter q(&img);
        q.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        if (which == Backdrop::Title)
            drawTitle(q);
        else if (which == Backdrop::QuestList)
            drawQuestList(q);
        else
            drawBackground(q);
        // The painter ends before the image is copied into the cache, so the copy holds the
        // finished drawing.
        q.end();
        it = cache.emplace(key, img).first;
    }
    // The target's logical size; the source rect is at with that size, both multiplied by dpr into
    // device pixels. Example: btn_play at scale 2 copies (518, 900) with size 242×98 from the
    // 800×1000 title.
    const QSizeF logical(p.device()->width() / dpr, p.device()->height() / dpr);
    p.drawImage(QPointF(0, 0), it->second, QRectF(at * dpr, logical * dpr));
}

// One output picture: name is the file stem, size its logical size in pixels, and draw paints it
// in logical coordinates.
struct Piece {
    QString name;
    QSize size;
    std::function<void(QPainter&)> draw;
};

// Builds the full list of 39 pieces afresh on each call; its order is the order of windowArtNames
// and of the files written.
std::vector<Piece> windowPieces()
{
    std::vector<Piece> v;
    // Free functions that take a QPainter& convert directly to the std::function.
    v.push_back({"background", {400, 500}, drawBackground});
    v.push_back({"icon", {256, 256}, [](QPainter& p) { drawIcon(p, 256); }});
    v.push_back({"icon48", {48, 48}, [](QPainter& p) { drawIcon(p, 48); }});
    v.push_back({"title", {400, 500}, drawTitle});
    v.push_back({"help", {399, 500}, drawHelp});
    // tip0 to tip3 capture i by value, so each lambda keeps its own number after the loop moves
    // on.
    for (int i = 0; i < 4; ++i)
        v.push_back({QString("tip%1").arg(i), {163, 159}, [i](QPainter& p) { drawTip(p, i); }});
    v.push_back({"questlist", {300, 300}, drawQuestList});
    v.push_back({"banner_default", {235, 70}, drawDefaultBanner});
    v.push_back({"map", {300, 300}, drawMap});
    for (int i = 0; i < 4; ++i)
        v.push_back({QString("dot%1").arg(i), {50, 50}, [i](QPainter& p) { drawDot(p, i); }});
    // The footprint lies over its stone: a dark badge in the stone's lower right, beside the
    // numeral, light prints on it, reading on every stone colour and in greyscale.
    v.push_back({"footprint", {50, 50}, [](QPainter& p) {
                     // The dark badge is centred at (40, 41) with radius 9.5, reaching 30.5–49.5,
                     // just inside the 50 px square; the prints fill a 16 px box inside it.
                     p.setRenderHint(QPainter::Antialiasing);
                     p.setPen(QPen(QColor(252, 242, 214), 1.4));
                     p.setBrush(QColor(30, 18, 8));
                     p.drawEllipse(QPointF(40, 41), 9.5, 9.5);
                     footprints(p, QRectF(32, 33, 16, 16), QColor(252, 242, 214), 6);
                 }});
    v.push_back({"goal_open", {60, 60}, [](QPainter& p) { drawGoal(p, false); }});
    v.push_back({"goal_reached", {60, 60}, [](QPainter& p) { drawGoal(p, true); }});
    // The exit cross lies beneath the blocks and half over the frame: corner to corner, its
    // arms still show beside a block that stands in the exit cell.
    v.push_back({"exit", {50, 50}, [](QPainter& p) { redCross(p, QRectF(0, 0, 50, 50), 31, 0.24, 0.17, true); }});
    v.push_back({"record", {109, 28}, drawRecord});
    v.push_back({"plaque_start", {250, 83}, drawPlaqueStart});
    // Each plaque passes its piece size a second time so the bubble fills the picture it is drawn
    // into; the two sizes must match.
    v.push_back({"plaque_wide", {186, 50}, [](QPainter& p) {
                     drawPlaqueBubble(p, {186, 50});
                 }});
    v.push_back({"plaque_tall", {124, 76}, [](QPainter& p) {
                     drawPlaqueBubble(p, {124, 76});
                 }});
    v.push_back({"plaque_small", {144, 46}, [](QPainter& p) {
                     drawPlaqueBubble(p, {144, 46});
                 }});
    v.push_back({"win", {250, 122}, drawWin});
    v.push_back({"puzplate", {88, 23}, drawPuzPlate});
    // The button control paints a plain colour behind its picture, so each picture carries
    // the panel it sits on in its corners.
    struct Btn {
        // name is the file stem, px is handed to button, back names the panel and at is where the
        // button's top-left corner lies on that panel.
        const char* name;
        QSize size;
        qreal px;
        Backdrop back;
        QPointF at;
    };
    // The captions are lettered by the game.
    const Btn buttons[] = {{"btn_play", {121, 49}, 26, Backdrop::Title, {259, 450}},
                           {"btn_more", {95, 30}, 15, Backdrop::QuestList, {188, 258}},
                           {"btn_newquest", {120, 32}, 16, Backdrop::Background, {275, 23}},
                           {"btn_tomap", {90, 30}, 15, Backdrop::Background, {291, 55}},
                           {"btn_reset", {70, 30}, 15, Backdrop::Background, {300, 86}}};
    // The fields are copied into locals so the lambda captures values; the buttons array is local
    // and is gone once windowPieces returns.
    for (const Btn& b : buttons) {
        const QRectF r(QPointF(0, 0), QSizeF(b.size));
        const qreal px = b.px;
        const Backdrop back = b.back;
        const QPointF at = b.at;
        // Two pieces per button, name and name_hover, with the flag handed to button.
        for (bool hover : {false, true})
            v.push_back({QString(b.name) + (hover ? "_hover" : ""), b.size, [=](QPainter& p) {
                // The panel slice goes down first, then the button over it with an empty caption.
                paintBackdrop(p, back, at);
                button(p, r, QString(), hover, px);
            }});
    }
    v.push_back({"block_h", {192, 42}, [](QPainter& p) { drawBlockDefault(p, false); }});
    v.push_back({"block_v", {42, 192}, [](QPainter& p) { drawBlockDefault(p, true); }});
    return v;
}

} // namespace

// Only reads names; no draw function runs here.
QStringList windowArtNames()
{
    QStringList names;
    for (const Piece& piece : windowPieces())
        names << piece.name;
    return names;
}

int writeWindowArt(const QString& outDir, const QString& only)
{
    // Only files that save rejects count toward the result.
    QDir().mkpath(outDir);
    int failures = 0;
    // Names of the pictures that the game letters; only those get the mark.
    const QStringList lettered = ravel::artWordPictures();
    for (const Piece& piece : windowPieces()) {
        // An empty only writes every piece; a name that matches no piece writes nothing and
        // returns 0.
        if (!only.isEmpty() && piece.name != only)
            continue;
        for (int scale = 1; scale <= 2; ++scale) {
            QImage img = canvas(QSizeF(piece.size), scale);
            {
                // The painter lives in its own block so it has finished before the image gets its
                // text and is saved.
                QPainter p(&img);
                p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
                piece.draw(p);
            }
            // The mark tells the game to letter the picture; older games ignore it.
            if (lettered.contains(piece.name))
                img.setText(QString::fromLatin1(ravel::kArtWordsKey), QString::fromLatin1(ravel::kArtWordsValue));
            // A single piece can add up to two failures, one per scale.
            const QString file = outDir + "/" + piece.name + (scale == 2 ? "@2x" : "") + ".png";
            if (!save(img, file))
                ++failures;
        }
    }
    return failures;
}

int writeAppIcons(const QString& outDir)
{
    QDir().mkpath(outDir);
    int failures = 0;
    // Drawn afresh at every size the desktop asks for: scaled-down pictures go soft.
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        QImage img = canvas(QSizeF(size, size), 1);
        {
            QPainter p(&img);
            // No text antialiasing hint, since drawIcon itself letters nothing.
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            drawIcon(p, size);
        }
        if (!save(img, outDir + QString("/icon-%1.png").arg(size)))
            ++failures;
    }
    return failures;
}

} // namespace art
