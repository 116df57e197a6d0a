// Pictures held by the packs: board backgrounds, block skins, quest banners and reward
// pictures, and the manifests from which ravelpack builds the packs. Every picture is drawn
// twice, at 1x and at 2x; the 2x twin goes into the pack at id + kDoubleSizeOffset.
#include "rules/packs/DoubleSize.h"
#include "rules/packs/QuestPackLayout.h"
#include "rules/puzzle/BoardModel.h"
#include "ArtKit.h"
#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <vector>

namespace art {
namespace {

// Angles in the scene and motif code are in radians and go through this constant. Pen and arc
// angles go through Qt's degree-based calls instead.
constexpr double kPi = 3.14159265358979;

// ---- materials ---------------------------------------------------------------------

enum class Mat { Wood, Stone, Moss, Sandstone, Sand, Ice, Snow, Basalt, Marble, Parchment, Lacquer, Clay, Metal };

// Keeps only the fractional part, and the result is never negative: fract(2.7) is 0.7 and
// fract(-0.3) is 0.7. Ring, band and brick patterns repeat through it.
double fract(double x) { return x - std::floor(x); }

// Colour of a material at (u along the piece, v across it), in logical pixels.
QColor matColor(Mat m, QColor base, uint32_t seed, double u, double v)
{
    // Each material blends between a lighter and a darker shade of base, using a weight built from
    // noise. u runs along the piece and v across it, both in logical pixels, so the same seed
    // gives the same grain at 1x and at 2x.
    switch (m) {
    case Mat::Wood:
    // Wood and Lacquer share the ring pattern. A ring repeats about every 2.4 pixels across the
    // piece, and fbm shifts it by up to 7 pixels so the lines wander.
    case Mat::Lacquer: {
        const double warp = fbm(u / 90, v / 30, seed, 3) * 7;
        const double ring = fract((v + warp) * 0.42);
        const double streak = valueNoise(u / 60, v / 1.2, seed + 5);
        const double grain = valueNoise(u / 3, v / 0.8, seed + 9);
        // sin^6 makes each ring a narrow dark peak. The three weights 0.55, 0.3 and 0.15 add up to
        // 1, so t reaches 1 only where all three terms peak at once.
        double t = std::pow(std::sin(ring * kPi), 6) * 0.55 + streak * 0.3 + grain * 0.15;
        // Lacquer keeps at most 45% of the wood's darkening, so the target reads as smooth and
        // bright. A wood t of 1.0 becomes 0.45.
        if (m == Mat::Lacquer)
            t *= 0.45;
        // The clamp keeps the blend weight in 0..1 even if a noise term strays outside it.
        return mix(shade(base, 1.12), shade(base, 0.62), std::clamp(t, 0.0, 1.0));
    }
    case Mat::Stone:
    // Moss is stone with green patches laid on top, so the two cases share the stone steps.
    case Mat::Moss: {
        const double n = fbm(u / 22, v / 22, seed, 5);
        const double s = valueNoise(u * 0.9, v * 0.9, seed + 3);
        QColor c = mix(shade(base, 1.18), shade(base, 0.72), n);
        // Where the fine noise is above 0.82, the colour darkens by 16%, which gives small
        // speckles.
        if (s > 0.82)
            c = shade(c, 0.84);
        // A crack is the thin line where a coarse fbm passes 0.5. Within 0.008 of it the colour
        // fades from 72% brightness at the centre back to the plain stone at the edge. For
        // example, a crack value of 0.004 blends halfway.
        const double crack = std::abs(fbm(u / 45, v / 45, seed + 9, 3) - 0.5);
        if (crack < 0.008)
            c = mix(shade(c, 0.72), c, crack / 0.008);
        if (m == Mat::Moss) {
            // The top ten pixels across the piece get +0.12, so moss gathers along that edge more
            // than elsewhere.
            const double mm = fbm(u / 16, v / 16, seed + 20, 4) + (v < 10 ? 0.12 : 0);
            if (mm > 0.54) {
                QColor moss = mix(QColor(70, 118, 40), QColor(120, 160, 60), valueNoise(u / 2, v / 2, seed + 4));
                // Coverage rises five times faster than mm passes 0.54 and is capped at 0.9, so
                // some stone always shows through. For example, mm = 0.64 gives a 0.5 blend.
                c = mix(c, moss, std::clamp((mm - 0.54) * 5, 0.0, 0.9));
            }
        }
        return c;
    }
    case Mat::Sandstone: {
        // Layers run across the piece about every 41 pixels (2π × 6.5). fbm bends them by up to
        // 2.2 radians.
        const double t = v / 6.5 + fbm(u / 60, v / 20, seed, 3) * 2.2;
        const double band = std::sin(t) * 0.5 + 0.5;
        const double g = valueNoise(u * 1.1, v * 1.1, seed + 2);
        QColor c = mix(shade(base, 1.1), shade(base, 0.8), band * 0.4 + g * 0.25 + fbm(u / 20, v / 20, seed + 7, 3) * 0.3);
        // Sparse dark grains appear where a fine noise passes 0.9.
        if (valueNoise(u / 1.6, v / 1.6, seed + 8) > 0.9)
            c = shade(c, 0.8);
        return c;
    }
    case Mat::Sand: {
        // Ripples run at a slant (u × 0.25) and fbm bends them, like wind-blown sand.
        const double r = std::sin((v + u * 0.25 + fbm(u / 50, v / 50, seed, 3) * 24) * 0.55) * 0.5 + 0.5;
        const double g = valueNoise(u * 1.4, v * 1.4, seed + 1);
        return mix(shade(base, 1.08), shade(base, 0.84), r * 0.35 + g * 0.35 + fbm(u / 40, v / 40, seed + 3, 3) * 0.3);
    }
    case Mat::Ice: {
        const double n = fbm(u / 40, v / 40, seed, 4);
        QColor c = mix(shade(base, 1.3), shade(base, 0.86), n);
        const double streak = valueNoise(u / 70, v / 2.5, seed + 4);
        // Only streak noise above 0.6 whitens the ice, and by at most 0.48, which gives a few soft
        // frost streaks.
        c = mix(c, QColor(255, 255, 255), std::max(0.0, streak - 0.6) * 1.2);
        const double crack = std::abs(fbm(u / 30, v / 30, seed + 9, 3) - 0.5);
        if (crack < 0.008)
            c = mix(mix(c, QColor(255, 255, 255), 0.6), c, crack / 0.008);
        // Single pixels where fine noise passes 0.94 turn pure white as glints.
        if (valueNoise(u * 1.7, v * 1.7, seed + 12) > 0.94)
            c = QColor(255, 255, 255);
        return c;
    }
    case Mat::Snow: {
        const double n = fbm(u / 30, v / 30, seed, 4);
        const double g = valueNoise(u * 1.5, v * 1.5, seed + 1);
        return mix(shade(base, 1.05), shade(base, 0.86), n * 0.7 + g * 0.2);
    }
    case Mat::Basalt: {
        const double n = fbm(u / 20, v / 20, seed, 5);
        QColor c = mix(shade(base, 1.25), shade(base, 0.7), n);
        const double crack = std::abs(fbm(u / 34, v / 34, seed + 9, 4) - 0.5);
        // Basalt cracks are wider (0.026) and glow. glow is 1 at the crack centre and 0 at its
        // edge.
        if (crack < 0.026) {
            const double glow = 1 - crack / 0.026;
            // The inner colour goes from red toward yellow by glow², so only the core turns
            // yellow. At glow 0.5 the crack is half lava, and that lava is a quarter of the way to
            // yellow.
            c = mix(c, mix(QColor(200, 40, 10), QColor(255, 210, 80), glow * glow), glow);
        }
        return c;
    }
    case Mat::Marble: {
        const double vein = std::abs(std::sin((u * 0.6 + v) * 0.05 + fbm(u / 45, v / 45, seed, 5) * 7));
        QColor c = mix(shade(base, 1.05), shade(base, 0.92), fbm(u / 30, v / 30, seed + 1, 3));
        // pow(vein, 0.2) stays near 1 except where the sine nears zero, so the dark shade shows
        // only along thin veins. A vein of 0.01 still gives about 0.4.
        return mix(shade(base, 0.72), c, std::pow(vein, 0.2));
    }
    case Mat::Parchment: {
        const double n = fbm(u / 60, v / 60, seed, 4);
        // fbm below 0.35 adds no darkening, and the ramp reaches its cap of 0.8 at about 1.12. The
        // fine noise adds up to 0.15 of mottling.
        return mix(shade(base, 1.04), shade(base, 0.8), std::clamp((n - 0.35) * 1.3, 0.0, 1.0) * 0.8 +
                                                           valueNoise(u / 6, v / 6, seed + 2) * 0.15);
    }
    case Mat::Clay: {
        const double n = fbm(u / 18, v / 18, seed, 4);
        // Rings run across the piece about every 7 pixels (2π / 0.9), with a slight fbm wobble,
        // like a thrown pot.
        const double ring = std::sin(v * 0.9 + fbm(u / 40, v / 10, seed + 3, 2) * 3) * 0.5 + 0.5;
        return mix(shade(base, 1.1), shade(base, 0.78), n * 0.7 + ring * 0.2);
    }
    case Mat::Metal: {
        // The noise is stretched 45 times longer along u than across v, so it looks like brushed
        // streaks that run along the piece.
        const double brushed = valueNoise(u / 30, v * 1.5, seed);
        return mix(shade(base, 1.15), shade(base, 0.8), brushed * 0.5 + fbm(u / 25, v / 25, seed + 1, 3) * 0.4);
    }
    }
    // Reached only for a value outside the listed enumerators; every named material returns
    // earlier.
    return base;
}

// With vertical set, x and y are swapped before matColor sees them, so the grain runs along the
// long side of a tall piece as it does on a wide one.
void fillMat(QPainter& p, const QPainterPath& shape, Mat m, QColor base, uint32_t seed, bool vertical = false)
{
    fillShape(p, shape, [&](double x, double y) {
        return vertical ? matColor(m, base, seed, y, x).rgba() : matColor(m, base, seed, x, y).rgba();
    });
}

// Raised edges: light from the top left.
void bevel(QPainter& p, const QPainterPath& shape, const QRectF& r, qreal width, int strength = 110)
{
    // The stroke is clipped to the shape itself, so only the inner half of the doubled pen width
    // shows. The visible band is therefore about width wide and stays inside the outline.
    p.save();
    p.setClipPath(shape);
    // The gradient runs along the diagonal of r. The top-left half of the edge gets white and the
    // bottom-right half gets black.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(255, 255, 255, strength));
    g.setColorAt(0.5, QColor(255, 255, 255, 0));
    // The two stops 0.0001 apart make an instant switch from clear white to clear black. A single
    // stop at 0.5 would pass through a grey half-tone in the middle.
    g.setColorAt(0.5001, QColor(0, 0, 0, 0));
    // The dark side is 30 alpha stronger than the light side, so the piece reads as lit from the
    // top left.
    g.setColorAt(1, QColor(0, 0, 0, strength + 30));
    p.setPen(QPen(QBrush(g), width * 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.restore();
}

// ---- themes ----------------------------------------------------------------------

enum class Motif { None, Moss, Rope, Glyphs, Spiral, Bamboo, Snowcap, Rivets, Embers, Vine, Cartouche, Crystal };

// The look of one block skin: material, base colour and the motif painted on it.
struct BlockLook {
    // The material used by matColor to fill the whole block.
    Mat mat;
    // The base colour for matColor. motif also uses it for its dark ink.
    QColor color;
    // The decoration drawn on top of the material, clipped to the block's rounded outline.
    Motif motif;
};

// The decoration drawBoard adds to the frame after the bed is finished.
enum class Deco { None, Vines, Glyphs, Frost, Embers, Brass };

// The look of one board background: material and colour for the frame and for the tiles, the
// colour between the tiles, and the frame's decoration.
struct BoardLook {
    Mat frame;
    QColor frameColor;
    Mat floor;
    QColor floorColor;
    // The colour of the bed between the tiles. With glowGrout it becomes the outer colour of a hot
    // radial glow.
    QColor grout;
    Deco deco;
    // When set, the bed fills with a gradient from a hot yellow centre out to the grout colour, so
    // the gaps look lit from below. Only some volcano and fire boards set it.
    bool glowGrout = false;
};

// The scene behind a quest's banner and reward picture, one function per theme.
using SceneFn = void (*)(QPainter& p, qreal w, qreal h);
void drawJungleScene(QPainter& p, qreal w, qreal h);
void drawDesertScene(QPainter& p, qreal w, qreal h);
void drawGlacierScene(QPainter& p, qreal w, qreal h);
void drawVolcanoScene(QPainter& p, qreal w, qreal h);
void drawFireScene(QPainter& p, qreal w, qreal h);

// One quest theme. blocks is indexed by the skin variant and boards by the board slot 0..3 in
// writeQuestArt.
struct Theme {
    // The name matched against the "theme" line of quest.txt.
    QString key;
    // The colour given to drawTarget. drawTarget shades it for each variant.
    QColor targetColor;
    // Indexed by the variant number v in writeQuestArt, so a kind's maxAlternatives must not
    // exceed five.
    BlockLook blocks[5];
    BoardLook boards[4];
    // Called by drawScene for both the banner and the reward, so the two pictures always share a
    // backdrop.
    SceneFn scene;
    QColor mound; // the ground under the Explorer on the reward picture
};

const std::vector<Theme>& themes()
{
    // Built once on first call. The order matters: readQuest picks quest n's default theme as
    // entry (n-1) modulo the count.
    static const std::vector<Theme> t = {
        {"jungle",
         QColor(176, 44, 34),
         {{Mat::Moss, QColor(170, 166, 146), Motif::Moss},
          {Mat::Wood, QColor(150, 100, 54), Motif::Rope},
          {Mat::Stone, QColor(186, 170, 140), Motif::Spiral},
          {Mat::Wood, QColor(186, 170, 90), Motif::Bamboo},
          {Mat::Moss, QColor(150, 150, 136), Motif::Vine}},
         {{Mat::Wood, QColor(96, 62, 30), Mat::Moss, QColor(100, 96, 80), QColor(34, 44, 24), Deco::Vines},
          {Mat::Moss, QColor(100, 104, 94), Mat::Clay, QColor(120, 90, 60), QColor(46, 36, 22), Deco::Vines},
          {Mat::Stone, QColor(110, 104, 92), Mat::Stone, QColor(96, 104, 84), QColor(36, 40, 26), Deco::Brass},
          {Mat::Wood, QColor(70, 46, 24), Mat::Wood, QColor(110, 76, 44), QColor(40, 28, 14), Deco::Vines}},
         drawJungleScene,
         QColor(24, 74, 34)},
        {"desert",
         QColor(40, 96, 170),
         {{Mat::Sandstone, QColor(214, 170, 110), Motif::Glyphs},
          {Mat::Clay, QColor(186, 102, 58), Motif::Rope},
          {Mat::Sandstone, QColor(196, 150, 96), Motif::Cartouche},
          {Mat::Marble, QColor(236, 224, 196), Motif::Glyphs},
          {Mat::Wood, QColor(140, 92, 48), Motif::Rivets}},
         {{Mat::Sandstone, QColor(190, 140, 84), Mat::Sand, QColor(196, 156, 104), QColor(120, 84, 46), Deco::Glyphs},
          {Mat::Sandstone, QColor(170, 120, 70), Mat::Sandstone, QColor(176, 136, 92), QColor(100, 70, 40), Deco::Glyphs},
          {Mat::Wood, QColor(110, 70, 36), Mat::Sand, QColor(186, 146, 96), QColor(110, 78, 44), Deco::Brass},
          {Mat::Marble, QColor(210, 196, 170), Mat::Clay, QColor(150, 100, 64), QColor(90, 60, 34), Deco::Glyphs}},
         drawDesertScene,
         QColor(214, 160, 96)},
        {"glacier",
         QColor(200, 60, 40),
         {{Mat::Ice, QColor(176, 220, 244), Motif::None},
          {Mat::Ice, QColor(140, 190, 236), Motif::Snowcap},
          {Mat::Wood, QColor(150, 112, 76), Motif::Snowcap},
          {Mat::Stone, QColor(170, 180, 200), Motif::Crystal},
          {Mat::Ice, QColor(200, 234, 248), Motif::Crystal}},
         {{Mat::Ice, QColor(140, 186, 220), Mat::Stone, QColor(100, 116, 140), QColor(50, 64, 90), Deco::Frost},
          {Mat::Stone, QColor(96, 106, 126), Mat::Ice, QColor(84, 124, 170), QColor(40, 66, 104), Deco::Frost},
          {Mat::Wood, QColor(86, 64, 46), Mat::Snow, QColor(150, 166, 190), QColor(70, 84, 110), Deco::Frost},
          {Mat::Ice, QColor(100, 150, 200), Mat::Ice, QColor(70, 104, 150), QColor(30, 50, 86), Deco::Frost}},
         drawGlacierScene,
         QColor(200, 226, 244)},
        {"volcano",
         QColor(40, 140, 90),
         {{Mat::Basalt, QColor(104, 94, 90), Motif::None},
          {Mat::Stone, QColor(130, 100, 86), Motif::Embers},
          {Mat::Metal, QColor(150, 140, 128), Motif::Rivets},
          {Mat::Basalt, QColor(84, 74, 80), Motif::Embers},
          {Mat::Wood, QColor(130, 82, 48), Motif::Rivets}},
         {{Mat::Basalt, QColor(56, 50, 50), Mat::Stone, QColor(92, 80, 74), QColor(255, 110, 20), Deco::Embers, true},
          {Mat::Basalt, QColor(74, 62, 58), Mat::Stone, QColor(72, 64, 62), QColor(40, 20, 16), Deco::Embers},
          {Mat::Metal, QColor(90, 80, 74), Mat::Stone, QColor(110, 92, 80), QColor(230, 80, 10), Deco::Brass, true},
          {Mat::Basalt, QColor(44, 40, 42), Mat::Clay, QColor(120, 70, 50), QColor(30, 16, 12), Deco::Embers}},
         drawVolcanoScene,
         QColor(40, 26, 24)},
        {"fire",
         QColor(30, 150, 210),
         {{Mat::Metal, QColor(96, 90, 88), Motif::Rivets},
          {Mat::Clay, QColor(196, 84, 40), Motif::Embers},
          {Mat::Wood, QColor(84, 46, 30), Motif::Embers},
          {Mat::Metal, QColor(190, 140, 70), Motif::Rivets},
          {Mat::Basalt, QColor(60, 46, 50), Motif::Crystal}},
         {{Mat::Metal, QColor(70, 62, 60), Mat::Clay, QColor(150, 66, 40), QColor(255, 140, 30), Deco::Embers, true},
          {Mat::Metal, QColor(120, 90, 50), Mat::Basalt, QColor(62, 50, 50), QColor(240, 90, 20), Deco::Brass, true},
          {Mat::Basalt, QColor(40, 32, 34), Mat::Clay, QColor(170, 80, 44), QColor(60, 24, 14), Deco::Embers},
          {Mat::Metal, QColor(84, 76, 72), Mat::Metal, QColor(104, 92, 86), QColor(255, 120, 20), Deco::Embers, true}},
         drawFireScene,
         QColor(34, 18, 14)},
    };
    return t;
}

const Theme& themeByKey(const QString& key, int fallback)
{
    for (const Theme& t : themes())
        if (t.key == key)
            return t;
    // An unknown key falls back by position, wrapping around. For example, a fallback of 7 with
    // the five themes here gives entry 2, "glacier".
    return themes()[size_t(fallback) % themes().size()];
}

// ---- boards ------------------------------------------------------------------------

void glyph(QPainter& p, QPointF c, qreal s, int kind, QColor ink)
{
    p.save();
    // The stroke scales with the glyph size but never goes below one pixel, so small glyphs stay
    // visible.
    p.setPen(QPen(ink, std::max(1.0, s * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // kind is reduced modulo 8, so any random value picks one of the eight shapes. Callers pass
    // rng.next() % 8.
    switch (kind % 8) {
    case 0: // sun
        p.drawEllipse(c, s * 0.35, s * 0.35);
        p.drawPoint(c);
        break;
    case 1: // water
        for (int i = -1; i <= 1; ++i) {
            QPainterPath w;
            w.moveTo(c.x() - s * 0.45, c.y() + i * s * 0.25);
            // Three quarter-wave curves per line alternate up and down by 0.12 s, spanning from
            // -0.45 s to +0.45 s around the centre.
            for (int k = 0; k < 3; ++k)
                w.quadTo(c.x() - s * 0.3 + k * s * 0.3, c.y() + i * s * 0.25 + (k % 2 ? s * 0.12 : -s * 0.12),
                         c.x() - s * 0.15 + k * s * 0.3, c.y() + i * s * 0.25);
            p.drawPath(w);
        }
        break;
    case 2: // reed
        p.drawLine(c + QPointF(0, s * 0.45), c + QPointF(0, -s * 0.3));
        p.drawEllipse(c + QPointF(0, -s * 0.3), s * 0.12, s * 0.18);
        break;
    case 3: // triangle
        p.drawPolygon(QPolygonF({c + QPointF(0, -s * 0.4), c + QPointF(s * 0.42, s * 0.35), c + QPointF(-s * 0.42, s * 0.35)}));
        break;
    case 4: // bird-ish hook
        // Qt arcs take angles in sixteenths of a degree. This is a 240° arc that starts at 30°.
        p.drawArc(QRectF(c.x() - s * 0.35, c.y() - s * 0.4, s * 0.7, s * 0.7), 30 * 16, 240 * 16);
        p.drawLine(c + QPointF(-s * 0.3, s * 0.4), c + QPointF(s * 0.35, s * 0.4));
        break;
    case 5: // zigzag
        p.drawPolyline(QPolygonF({c + QPointF(-s * 0.4, s * 0.2), c + QPointF(-s * 0.2, -s * 0.2), c + QPointF(0, s * 0.2),
                                  c + QPointF(s * 0.2, -s * 0.2), c + QPointF(s * 0.4, s * 0.2)}));
        break;
    case 6: // ankh-like loop on a cross
        p.drawEllipse(c + QPointF(0, -s * 0.22), s * 0.14, s * 0.2);
        p.drawLine(c + QPointF(0, -s * 0.02), c + QPointF(0, s * 0.45));
        p.drawLine(c + QPointF(-s * 0.25, s * 0.08), c + QPointF(s * 0.25, s * 0.08));
        break;
    default: // bars
        for (int i = -1; i <= 1; ++i)
            p.drawLine(c + QPointF(i * s * 0.22, -s * 0.35), c + QPointF(i * s * 0.22, s * 0.35));
        break;
    }
    p.restore();
}

// The board's and the reward's size, which the game draws them at.
const QSizeF kBoard(ravel::packs::kBoardSize.width, ravel::packs::kBoardSize.height);
// The banner's size, used only as the canvas size of banner.bmp. drawBanner itself fixes its
// drawing at 235 × 70.
const QSizeF kBanner(ravel::packs::kBannerSize.width, ravel::packs::kBannerSize.height);

void drawBoard(QPainter& p, const BoardLook& b, uint32_t seed)
{
    // The coordinates below are fixed for a 360 by 340 board. The bed is a 306-pixel square that
    // leaves a 3-pixel margin around a 6 × 6 grid of 50-pixel cells starting at (30, 20).
    const QRectF whole(QPointF(0, 0), kBoard);
    const QRectF bed(27, 17, 306, 306);
    QPainterPath frame;
    frame.addRect(whole);
    // The frame material covers the whole picture first. Everything after paints over it.
    fillMat(p, frame, b.frame, b.frameColor, seed);
    // Frame bevel: outer light, outer dark.
    p.setPen(QPen(QColor(255, 255, 255, 70), 2));
    p.setBrush(Qt::NoBrush);
    // A light line along the top and left edges and a dark line down the right edge give the frame
    // a raised edge.
    p.drawLine(QPointF(1, 1), QPointF(359, 1));
    p.drawLine(QPointF(1, 1), QPointF(1, 339));
    p.setPen(QPen(QColor(0, 0, 0, 110), 2));
    p.drawLine(QPointF(359, 1), QPointF(359, 339));
    // The board ends at the window's lower edge: a clear dark lip under a light one shows the
    // frame finished there rather than cut off.
    p.fillRect(QRectF(0, 336, 360, 4), QColor(0, 0, 0, 150));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.drawLine(QPointF(2, 335.5), QPointF(358, 335.5));

    // Recessed bed with grout between the cells.
    if (b.glowGrout) {
        QRadialGradient g(bed.center(), 220);
        g.setColorAt(0, QColor(255, 200, 60));
        g.setColorAt(1, b.grout);
        p.fillRect(bed, g);
    } else {
        p.fillRect(bed, b.grout);
    }
    // One generator serves the tile tints and then the decoration, so the decoration's positions
    // depend on the 36 draws the tile loop makes first. Reordering the loops changes every board.
    Rng rng(seed * 31 + 7);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            // Each 47-pixel tile sits 1.5 pixels inside its 50-pixel cell, which leaves 3 pixels
            // of grout between neighbours. Cell (r=1, c=2) starts at (131.5, 71.5).
            const QRectF tile(30 + 50 * c + 1.5, 20 + 50 * r + 1.5, 47, 47);
            const QPainterPath tp = roundRect(tile, 3);
            // Each tile's brightness varies a little, between 92% and 106% of the floor colour.
            const QColor tint = shade(b.floorColor, rng.range(0.92, 1.06));
            // Each tile gets its own noise seed 13 apart. For example, r=1, c=2 uses seed + 104,
            // so neighbouring tiles do not repeat the same grain.
            fillMat(p, tp, b.floor, tint, seed + uint32_t(r * 6 + c) * 13);
            bevel(p, tp, tile, 1.6, 90);
        }
    // Floors stay a little darker than the blocks so the blocks stand out on any board.
    {
        // The darkening is light at the centre (alpha 30) and heavier toward the corners (alpha
        // 80). It falls on the finished tiles, so it must come after the tile loop.
        QRadialGradient dim(bed.center(), 230);
        dim.setColorAt(0, QColor(0, 0, 0, 30));
        dim.setColorAt(1, QColor(0, 0, 0, 80));
        p.fillRect(bed, dim);
    }
    // Shadow that the frame's lip casts into the bed.
    {
        QPainterPath lip;
        // An outer rect and the bed rect in one path fill as a ring with the bed as its hole,
        // because of the path's default odd-even rule. The ring reaches 30 pixels past the picture
        // so its edge never shows.
        lip.addRect(whole.adjusted(-30, -30, 30, 30));
        lip.addRect(bed);
        p.save();
        // The clip keeps only the part of the ring's shadow that falls into the bed.
        p.setClipRect(bed);
        softShadow(p, lip, QPointF(2, 2.5), 4, QColor(0, 0, 0, 170));
        p.restore();
        p.setPen(QPen(QColor(0, 0, 0, 140), 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel dark line on the bed's border, then light lines just outside its bottom and
        // right edges. Together they make the bed read as sunken.
        p.drawRect(bed.adjusted(-0.5, -0.5, 0.5, 0.5));
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.drawLine(QPointF(bed.left() - 1.5, bed.bottom() + 1.5), QPointF(bed.right() + 1.5, bed.bottom() + 1.5));
        p.drawLine(QPointF(bed.right() + 1.5, bed.top() - 1.5), QPointF(bed.right() + 1.5, bed.bottom() + 1.5));
    }

    switch (b.deco) {
    case Deco::Vines: {
        // Vines hang along the left and bottom of the frame, clear of the exits at top and right.
        for (int i = 0; i < 2; ++i) {
            QPainterPath v;
            // The first vine hangs down the left side of the frame and the second runs along the
            // bottom edge, as a cubic curve each.
            if (i == 0) {
                v.moveTo(6, 4);
                v.cubicTo(18, 90, 4, 200, 14, 336);
            } else {
                v.moveTo(4, 332);
                v.cubicTo(120, 324, 220, 338, 356, 330);
            }
            p.setPen(QPen(QColor(50, 80, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(v);
            // Thirteen leaves per vine, at 1/14 to 13/14 of its length, so no leaf sits on an end
            // point.
            for (int k = 1; k < 14; ++k) {
                const QPointF at = v.pointAtPercent(k / 14.0);
                leaf(p, at, rng.range(0, 360), rng.range(9, 14), 3.6,
                     mix(QColor(40, 110, 40), QColor(100, 160, 60), rng.uniform()));
            }
        }
        break;
    }
    case Deco::Glyphs: {
        const QColor ink(90, 56, 24, 170);
        for (int i = 0; i < 12; ++i)
            glyph(p, QPointF(14, 30 + i * 25), 11, int(rng.next() % 8), ink);
        for (int i = 0; i < 13; ++i)
            glyph(p, QPointF(36 + i * 23.5, 331), 10, int(rng.next() % 8), ink);
        break;
    }
    case Deco::Frost: {
        // Snow on the frame's top edge and sparkles on the frame.
        QPainterPath snow;
        snow.moveTo(0, 0);
        for (int x = 0; x <= 360; x += 4)
            snow.lineTo(x, 5 + 4 * fbm(x / 20.0, 1, seed, 3));
        snow.lineTo(360, 0);
        snow.closeSubpath();
        p.fillPath(snow, QColor(250, 252, 255, 230));
        for (int i = 0; i < 40; ++i) {
            QPointF at(rng.range(2, 358), rng.range(2, 338));
            // Sparkles that would land on the bed or within 4 pixels of it are skipped, so fewer
            // than 40 are drawn. The skipped points still use up their random draws.
            if (bed.adjusted(-4, -4, 4, 4).contains(at))
                continue;
            const qreal s = rng.range(1.5, 3.5);
            p.setPen(QPen(QColor(255, 255, 255, 220), 0.8));
            p.drawLine(at - QPointF(s, 0), at + QPointF(s, 0));
            p.drawLine(at - QPointF(0, s), at + QPointF(0, s));
        }
        break;
    }
    case Deco::Embers: {
        for (int i = 0; i < 50; ++i) {
            QPointF at(rng.range(2, 358), rng.range(2, 338));
            // Embers inside the bed or within 2 pixels of it are skipped in the same way, so fewer
            // than 50 appear on the frame.
            if (bed.adjusted(-2, -2, 2, 2).contains(at))
                continue;
            QRadialGradient g(at, 3);
            g.setColorAt(0, QColor(255, 220, 120, 230));
            g.setColorAt(1, QColor(255, 80, 0, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(at, 3, 3);
        }
        break;
    }
    case Deco::Brass: {
        // One brass stud in each corner of the frame. The gradient centre is shifted up and left,
        // to match the light used elsewhere.
        for (QPointF c : {QPointF(12, 322), QPointF(348, 322), QPointF(12, 8), QPointF(348, 8)}) {
            QRadialGradient g(c - QPointF(1.5, 1.5), 6);
            g.setColorAt(0, QColor(255, 240, 170));
            g.setColorAt(1, QColor(140, 96, 30));
            p.setPen(QPen(QColor(70, 45, 10), 0.8));
            p.setBrush(g);
            p.drawEllipse(c, 4.5, 4.5);
        }
        break;
    }
    case Deco::None:
        break;
    }
}

// ---- blocks ------------------------------------------------------------------------

void motif(QPainter& p, Motif m, const QRectF& r, bool vertical, uint32_t seed, QColor base)
{
    // Seeded per call, so a given block seed always gives the same placement of moss, embers and
    // glyphs.
    Rng rng(seed);
    const qreal len = vertical ? r.height() : r.width();
    // along maps a distance t along the block's long side and an offset across it to a point. This
    // lets one set of drawing code serve both orientations.
    auto along = [&](qreal t, qreal across) {
        return vertical ? QPointF(r.left() + across, r.top() + t) : QPointF(r.left() + t, r.top() + across);
    };
    // thick is the short side of the block, len the long one.
    const qreal thick = vertical ? r.width() : r.height();
    switch (m) {
    case Motif::None:
        break;
    case Motif::Moss: {
        // About one patch per 9 pixels of length. A 98-pixel block gets 10 patches, placed 2 to 8
        // pixels in from its top or left edge.
        for (int i = 0; i < int(len / 9); ++i) {
            const QPointF at = along(rng.range(4, len - 4), rng.range(2, 8));
            QRadialGradient g(at, 5);
            g.setColorAt(0, QColor(120, 170, 60, 220));
            g.setColorAt(1, QColor(60, 110, 30, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(at, rng.range(3, 6), rng.range(2.5, 4.5));
        }
        break;
    }
    case Motif::Rope: {
        // Two rope bindings, 6 pixels wide, one 11 pixels from the start and one 13 pixels from
        // the end.
        for (qreal t : {qreal(11), len - 13}) {
            const QRectF band = vertical ? QRectF(r.left(), r.top() + t, r.width(), 6) : QRectF(r.left() + t, r.top(), 6, r.height());
            QLinearGradient g(band.topLeft(), vertical ? band.bottomLeft() : band.topRight());
            g.setColorAt(0, QColor(214, 184, 120));
            g.setColorAt(1, QColor(150, 116, 60));
            p.fillRect(band, g);
            p.setPen(QPen(QColor(110, 80, 40), 0.8));
            // Slanted strokes every 3 pixels across each band, each one 6 along by 3 across, give
            // the twist of a rope.
            for (int k = 0; k < int(thick / 3); ++k) {
                const QPointF a = along(t, k * 3.0), b2 = along(t + 6, k * 3.0 + 3);
                p.drawLine(a, b2);
            }
        }
        break;
    }
    case Motif::Glyphs: {
        // One glyph per 24 pixels of length after a 10-pixel allowance, and at least one. A
        // 98-pixel block gets 3, centred at 16.3, 49 and 81.7.
        const int n = std::max(1, int((len - 10) / 24));
        for (int i = 0; i < n; ++i) {
            const qreal t = (len / n) * (i + 0.5);
            const QPointF c = along(t, thick / 2);
            // A light copy offset by (0.6, 0.8) is drawn before the dark one, so the glyph looks
            // carved. The two copies make separate random draws, so they can be different shapes.
            glyph(p, c + QPointF(0.6, 0.8), thick * 0.5, int(rng.next() % 8), QColor(255, 240, 210, 90));
            glyph(p, c, thick * 0.5, int(rng.next() % 8), shade(base, 0.45));
        }
        break;
    }
    case Motif::Cartouche: {
        const QRectF in = r.adjusted(5, 5, -5, -5);
        p.setPen(QPen(shade(base, 0.5), 1.6));
        p.setBrush(Qt::NoBrush);
        // The corner radius is half the inner short side, so the outline has fully round ends.
        p.drawRoundedRect(in, std::min(in.width(), in.height()) / 2, std::min(in.width(), in.height()) / 2);
        const int n = std::max(1, int((len - 20) / 22));
        for (int i = 0; i < n; ++i)
            glyph(p, along(10 + (len - 20) / n * (i + 0.5), thick / 2), thick * 0.4, int(rng.next() % 8), shade(base, 0.45));
        break;
    }
    case Motif::Spiral: {
        // One spiral per 50 pixels, and at least one.
        const int n = std::max(1, int(len / 50));
        for (int i = 0; i < n; ++i) {
            const QPointF c = along(len / n * (i + 0.5), thick / 2);
            QPainterPath sp;
            for (int k = 0; k <= 60; ++k) {
                // 61 points step 0.32 radians each, about 3 turns in all, while the radius grows
                // from 1 to about 14 pixels.
                const double a = k * 0.32, rad = 1 + k * 0.22;
                const QPointF q = c + QPointF(std::cos(a) * rad, std::sin(a) * rad);
                if (k == 0)
                    sp.moveTo(q);
                else
                    sp.lineTo(q);
            }
            p.setPen(QPen(QColor(255, 255, 255, 60), 2.4));
            // A faint white copy offset down and right is drawn under the dark line to show a
            // carved edge.
            p.drawPath(sp.translated(0.7, 0.9));
            p.setPen(QPen(shade(base, 0.5), 1.8));
            p.drawPath(sp);
        }
        break;
    }
    case Motif::Bamboo: {
        // Stalks along the block, with nodes.
        const int stalks = 3;
        for (int s = 0; s < stalks; ++s) {
            // The short side, minus 2 pixels at each edge, splits into three stalks. Each stalk is
            // rounded fully at its ends.
            const qreal w = (thick - 4) / stalks;
            const QRectF st = vertical ? QRectF(r.left() + 2 + s * w, r.top() + 1, w - 0.6, r.height() - 2)
                                       : QRectF(r.left() + 1, r.top() + 2 + s * w, r.width() - 2, w - 0.6);
            QLinearGradient g(st.topLeft(), vertical ? st.topRight() : st.bottomLeft());
            g.setColorAt(0, QColor(170, 176, 80));
            g.setColorAt(0.35, QColor(226, 214, 120));
            g.setColorAt(1, QColor(120, 120, 50));
            p.setPen(QPen(QColor(80, 70, 30), 0.8));
            p.setBrush(g);
            p.drawRoundedRect(st, w / 2, w / 2);
            // Each stalk starts its nodes 7 pixels later than the one before, then repeats every
            // 26 pixels, so the joints do not line up across stalks.
            for (qreal t = 12 + s * 7; t < len - 6; t += 26) {
                const QPointF a = along(t, 2 + s * w), b2 = along(t, 2 + (s + 1) * w - 0.6);
                p.setPen(QPen(QColor(90, 80, 30), 1.6));
                p.drawLine(a, b2);
            }
        }
        break;
    }
    case Motif::Snowcap: {
        QPainterPath snow;
        const QRectF top = vertical ? QRectF(r.left(), r.top(), r.width(), 9) : QRectF(r.left(), r.top(), r.width(), 9);
        snow.moveTo(top.topLeft());
        for (qreal x = top.left(); x <= top.right(); x += 3)
            snow.lineTo(x, top.top() + 4 + 4 * fbm(x / 8, 0.3, seed, 2));
        snow.lineTo(top.topRight());
        snow.closeSubpath();
        p.fillPath(snow, QColor(250, 252, 255, 240));
        break;
    }
    case Motif::Rivets: {
        // A frame inset 5 pixels, with a rivet on each of its four corners.
        const QRectF in = r.adjusted(5, 5, -5, -5);
        p.setPen(QPen(QColor(50, 40, 30), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(in);
        for (QPointF c : {in.topLeft(), in.topRight(), in.bottomLeft(), in.bottomRight()}) {
            QRadialGradient g(c - QPointF(0.8, 0.8), 3);
            g.setColorAt(0, QColor(230, 220, 200));
            g.setColorAt(1, QColor(70, 60, 50));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, 2.4, 2.4);
        }
        break;
    }
    case Motif::Embers: {
        // About one ember per 12 pixels, kept at least 4 pixels from every edge.
        for (int i = 0; i < int(len / 12); ++i) {
            const QPointF at = along(rng.range(4, len - 4), rng.range(4, thick - 4));
            QRadialGradient g(at, 3.5);
            g.setColorAt(0, QColor(255, 230, 130, 240));
            g.setColorAt(1, QColor(255, 60, 0, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(at, 3.5, 3.5);
        }
        break;
    }
    case Motif::Vine: {
        QPainterPath v;
        v.moveTo(along(0, thick * 0.3));
        // A single S-shaped cubic curve runs the full length, swinging from 30% to 90%, then 10%,
        // then 60% of the thickness.
        v.cubicTo(along(len * 0.3, thick * 0.9), along(len * 0.6, thick * 0.1), along(len, thick * 0.6));
        p.setPen(QPen(QColor(50, 90, 30), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(v);
        // k × 14 / len is the fraction of the curve's length, so leaves fall about every 14
        // pixels. k stops below len / 14, which keeps the fraction under 1.
        for (int k = 1; k < int(len / 14); ++k) {
            const QPointF at = v.pointAtPercent(k * 14 / len);
            leaf(p, at, rng.range(0, 360), rng.range(7, 10), 2.8, mix(QColor(50, 120, 40), QColor(110, 170, 60), rng.uniform()));
        }
        break;
    }
    case Motif::Crystal: {
        // One gem per 40 pixels, and at least one, each sized to 32% of the thickness.
        const int n = std::max(1, int(len / 40));
        for (int i = 0; i < n; ++i) {
            const QPointF c = along(len / n * (i + 0.5), thick / 2);
            const qreal s = thick * 0.32;
            QPolygonF gem({c + QPointF(0, -s), c + QPointF(s * 0.6, -s * 0.2), c + QPointF(s * 0.4, s),
                           c + QPointF(-s * 0.4, s), c + QPointF(-s * 0.6, -s * 0.2)});
            QLinearGradient g(c - QPointF(s, s), c + QPointF(s, s));
            g.setColorAt(0, QColor(230, 250, 255));
            g.setColorAt(1, QColor(80, 170, 230));
            p.setPen(QPen(QColor(40, 90, 140), 1));
            p.setBrush(g);
            p.drawPolygon(gem);
            p.setPen(QPen(QColor(255, 255, 255, 160), 0.8));
            p.drawLine(c + QPointF(0, -s), c + QPointF(0, s * 0.6));
        }
        break;
    }
    }
}

void drawBlock(QPainter& p, QSizeF size, const BlockLook& look, uint32_t seed)
{
    // The orientation comes only from the picture's proportions. A square counts as horizontal.
    const bool vertical = size.height() > size.width();
    const QRectF r(QPointF(0, 0), size);
    // The 0.5 inset keeps the 1.4-pixel outline drawn at the end inside the picture, with no
    // clipping at the edges.
    const QPainterPath shape = roundRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5);
    fillMat(p, shape, look.mat, look.color, seed, vertical);
    p.save();
    // The motif is clipped to the block's rounded outline. It is drawn before the bevel and the
    // outline so that both sit on top of it.
    p.setClipPath(shape);
    motif(p, look.motif, r, vertical, seed + 17, look.color);
    p.restore();
    bevel(p, shape, r, 2.2, 130);
    p.setPen(QPen(shade(look.color, 0.25), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

void chevron(QPainter& p, QPointF tip, qreal s, qreal angleDeg, QColor c)
{
    p.save();
    p.translate(tip);
    p.rotate(angleDeg);
    QPainterPath ch;
    // An arrowhead with its tip at the origin pointing along +x, 1.5 s deep and 2 s tall. The
    // rotation set above aims it.
    ch.moveTo(0, 0);
    ch.lineTo(-s, -s);
    ch.lineTo(-s * 1.5, -s);
    ch.lineTo(-s * 0.5, 0);
    ch.lineTo(-s * 1.5, s);
    ch.lineTo(-s, s);
    ch.closeSubpath();
    p.setPen(QPen(QColor(60, 20, 5), 0.9));
    p.setBrush(c);
    p.drawPath(ch);
    p.restore();
}

// The target: a lacquered block with the Explorer in a medallion and chevrons to the exit.
void drawTarget(QPainter& p, QSizeF size, QColor colour, int variant, uint32_t seed)
{
    const bool vertical = size.height() > size.width();
    const QRectF r(QPointF(0, 0), size);
    // Each variant is a bit brighter than the last: variant 0 is 90% of the colour, variant 2 is
    // 106%.
    const QColor base = shade(colour, 0.9 + 0.08 * variant);
    const QPainterPath shape = roundRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6);
    fillMat(p, shape, Mat::Lacquer, base, seed, vertical);
    bevel(p, shape, r, 2.4, 130);
    p.setPen(QPen(QColor(255, 210, 100), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundRect(r.adjusted(3, 3, -3, -3), 4));
    p.setPen(QPen(shade(base, 0.3), 1));
    p.drawPath(shape);

    // The medallion's diameter is the short side minus 6. It sits at the bottom end of a tall
    // target and at the left end of a wide one, leaving the other end for the chevrons.
    const qreal d = std::min(size.width(), size.height()) - 6;
    const QPointF mc = vertical ? QPointF(r.center().x(), r.bottom() - 3 - d / 2) : QPointF(r.left() + 3 + d / 2, r.center().y());
    QRadialGradient g(mc - QPointF(d * 0.15, d * 0.15), d * 0.7);
    g.setColorAt(0, QColor(255, 250, 230));
    g.setColorAt(1, QColor(226, 206, 160));
    p.setPen(QPen(QColor(200, 150, 50), 1.8));
    p.setBrush(g);
    p.drawEllipse(mc, d / 2, d / 2);
    p.save();
    QPainterPath clip;
    // The bust is clipped one pixel inside the medallion and drawn a little larger than it, so the
    // figure fills the round frame. The outline drawn afterward covers the clipped edge.
    clip.addEllipse(mc, d / 2 - 1, d / 2 - 1);
    p.setClipPath(clip);
    explorerBust(p, QRectF(mc.x() - d * 0.55, mc.y() - d * 0.5, d * 1.1, d * 1.1), variant);
    p.restore();
    p.setPen(QPen(QColor(120, 80, 20), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(mc, d / 2, d / 2);

    const QColor gold(255, 206, 90);
    // Three chevrons 8 pixels apart point toward the exit end: upward on a tall target, rightward
    // on a wide one. Alpha rises 140, 190, 240 as i grows, and the brightest chevron is the one
    // nearest the edge.
    for (int i = 0; i < 3; ++i) {
        QColor c = gold;
        c.setAlpha(140 + 50 * i);
        if (vertical)
            chevron(p, QPointF(r.center().x(), 10 + (2 - i) * 8), 6, -90, c);
        else
            chevron(p, QPointF(r.right() - 10 - (2 - i) * 8, r.center().y()), 6, 0, c);
    }
}

// ---- scenes: reward pictures and banners -----------------------------------------------

void ridgeFill(QPainter& p, qreal w, qreal baseY, qreal amp, qreal scale, uint32_t seed, const QBrush& b, qreal bottom)
{
    // The ridge line is sampled every 2 pixels at baseY minus up to amp. The area below it is
    // filled down to bottom.
    QPainterPath path;
    path.moveTo(0, bottom);
    for (int x = 0; x <= int(w); x += 2)
        path.lineTo(x, baseY - amp * fbm(x / scale, 0.5, seed, 4));
    path.lineTo(w, bottom);
    path.closeSubpath();
    p.fillPath(path, b);
}

void chest(QPainter& p, const QRectF& r)
{
    // The warm glow is drawn first so that the lid, the gold and the body all sit in front of it.
    QRadialGradient glow(r.center() - QPointF(0, r.height() * 0.3), r.width() * 1.1);
    glow.setColorAt(0, QColor(255, 230, 120, 200));
    glow.setColorAt(1, QColor(255, 200, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(r.center() - QPointF(0, r.height() * 0.3), r.width() * 1.1, r.width() * 0.8);
    const QRectF body(r.left(), r.top() + r.height() * 0.45, r.width(), r.height() * 0.55);
    const QRectF lid(r.left(), r.top(), r.width(), r.height() * 0.3);
    // Open lid behind.
    QPainterPath lp;
    // The lid is painted before the heap and the body, so it shows only above them, like an open
    // lid behind.
    lp.addRoundedRect(lid.translated(0, r.height() * 0.02), 4, 4);
    wood(p, lp, QColor(120, 70, 30), 71);
    // Gold heap.
    QPainterPath heap;
    heap.moveTo(body.left() + 2, body.top() + 4);
    heap.cubicTo(body.left() + body.width() * 0.2, body.top() - r.height() * 0.2, body.right() - body.width() * 0.2,
                 body.top() - r.height() * 0.22, body.right() - 2, body.top() + 4);
    heap.closeSubpath();
    QLinearGradient hg(0, body.top() - r.height() * 0.2, 0, body.top() + 4);
    hg.setColorAt(0, QColor(255, 244, 170));
    hg.setColorAt(1, QColor(220, 160, 40));
    p.fillPath(heap, hg);
    // A fixed seed, so the coins land in the same places on every reward picture.
    Rng rng(99);
    for (int i = 0; i < 9; ++i) {
        const QPointF c(rng.range(body.left() + 8, body.right() - 8), body.top() - rng.range(0, r.height() * 0.12));
        p.setPen(QPen(QColor(150, 100, 20), 0.8));
        p.setBrush(QColor(255, 220, 90));
        p.drawEllipse(c, 4, 2.2);
    }
    QPainterPath bp;
    bp.addRoundedRect(body, 3, 3);
    // The body is painted after the heap and coins, which hides their lower parts and leaves the
    // gold spilling over the rim.
    wood(p, bp, QColor(130, 76, 32), 72);
    for (qreal x : {body.left() + body.width() * 0.2, body.right() - body.width() * 0.2 - 5})
        p.fillRect(QRectF(x, body.top(), 5, body.height()), QColor(210, 160, 60));
    p.fillRect(QRectF(body.center().x() - 5, body.top() + 4, 10, 9), QColor(230, 190, 80));
    p.setPen(QPen(QColor(60, 30, 10), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bp);
}

void sparkle(QPainter& p, QPointF c, qreal s, QColor col)
{
    QPainterPath st;
    st.moveTo(c + QPointF(0, -s));
    // Each quarter curve bends toward the centre, which gives a four-pointed star with concave
    // sides.
    st.quadTo(c, c + QPointF(s, 0));
    st.quadTo(c, c + QPointF(0, s));
    st.quadTo(c, c + QPointF(-s, 0));
    st.quadTo(c, c + QPointF(0, -s));
    p.fillPath(st, col);
}

void drawDesertScene(QPainter& p, qreal w, qreal h)
{
    QLinearGradient sky(0, 0, 0, h * 0.65);
    sky.setColorAt(0, QColor(60, 90, 160));
    sky.setColorAt(0.6, QColor(250, 170, 90));
    sky.setColorAt(1, QColor(255, 226, 160));
    p.fillRect(QRectF(0, 0, w, h), sky);
    QRadialGradient sun(QPointF(w * 0.72, h * 0.34), h * 0.35);
    sun.setColorAt(0, QColor(255, 255, 230));
    // The stops at 0.18 and 0.2 are close together, which gives the sun a fairly sharp disc inside
    // its wider glow.
    sun.setColorAt(0.18, QColor(255, 240, 180));
    sun.setColorAt(0.2, QColor(255, 220, 150, 160));
    sun.setColorAt(1, QColor(255, 200, 120, 0));
    p.fillRect(QRectF(0, 0, w, h), sun);
    // Pyramids: a lit face and a shaded face.
    auto pyramid = [&](qreal cx, qreal base, qreal half, qreal height) {
        // The split between the lit and the shaded face is a quarter of the way right of the apex.
        // The left, lit face is the larger.
        QPolygonF lit({QPointF(cx - half, base), QPointF(cx, base - height), QPointF(cx + half * 0.25, base)});
        QPolygonF dark({QPointF(cx + half * 0.25, base), QPointF(cx, base - height), QPointF(cx + half, base)});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 184, 110));
        p.drawPolygon(lit);
        p.setBrush(QColor(170, 110, 60));
        p.drawPolygon(dark);
    };
    pyramid(w * 0.3, h * 0.62, w * 0.22, h * 0.3);
    pyramid(w * 0.58, h * 0.63, w * 0.14, h * 0.18);
    pyramid(w * 0.12, h * 0.64, w * 0.08, h * 0.1);
    for (int i = 0; i < 3; ++i) {
        QPainterPath dune;
        const qreal base = h * (0.62 + i * 0.12);
        dune.moveTo(0, h);
        for (int x = 0; x <= int(w); x += 2)
            dune.lineTo(x, base - h * 0.06 * std::sin(x / w * kPi * (1.4 + i * 0.5) + i) - h * 0.03 * fbm(x / 40.0, i, 40, 3));
        dune.lineTo(w, h);
        dune.closeSubpath();
        QLinearGradient dg(0, base - h * 0.08, 0, base + h * 0.1);
        dg.setColorAt(0, shade(QColor(240, 190, 120), 1.0 - i * 0.05));
        dg.setColorAt(1, shade(QColor(200, 140, 80), 1.0 - i * 0.08));
        p.fillPath(dune, dg);
    }
    // Obelisk.
    p.fillRect(QRectF(w * 0.86, h * 0.38, w * 0.035, h * 0.3), QColor(150, 100, 60));
    p.setBrush(QColor(250, 210, 120));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(w * 0.86, h * 0.38), QPointF(w * 0.8775, h * 0.35), QPointF(w * 0.895, h * 0.38)}));
}

void drawGlacierScene(QPainter& p, qreal w, qreal h)
{
    QLinearGradient sky(0, 0, 0, h * 0.7);
    sky.setColorAt(0, QColor(8, 14, 40));
    sky.setColorAt(1, QColor(40, 70, 120));
    p.fillRect(QRectF(0, 0, w, h), sky);
    Rng rng(5);
    // One star per 500 square pixels, all in the top 60%. A 360 by 340 scene gets 244.
    for (int i = 0; i < int(w * h / 500); ++i) {
        const QPointF at(rng.range(0, w), rng.range(0, h * 0.6));
        p.setPen(QPen(QColor(255, 255, 255, rng.irange(90, 255)), rng.range(0.5, 1.4)));
        p.drawPoint(at);
    }
    // Aurora.
    const QImage aur = texture(QSizeF(w, h), dynamic_cast<QImage*>(p.device())->devicePixelRatio(), [&](double x, double y) {
        // cy is the centre line of the aurora band. It is a slow sine wave lifted by fbm.
        const double cy = h * 0.22 + std::sin(x / w * 5 + 1) * h * 0.08 + fbm(x / 60, 0.5, 8, 3) * h * 0.1;
        const double d = (y - cy) / (h * 0.12);
        // A Gaussian fall-off about 0.12 h wide on each side of the centre, with a fine flicker
        // from the noise.
        double a = std::exp(-d * d) * (0.55 + 0.45 * valueNoise(x / 6, 0.5, 9));
        // Below the centre line, the band also fades exponentially, so its lower edge is sharper
        // than its upper edge.
        if (y > cy)
            a *= std::exp(-(y - cy) / (h * 0.05));
        return qRgba(90, 255, 170, int(std::clamp(a * 170, 0.0, 255.0)));
    });
    p.drawImage(QPointF(0, 0), aur);
    // Ice mountains with lit and shaded faces.
    auto peak = [&](qreal cx, qreal base, qreal half, qreal height, double k) {
        // The shaded face starts just right of the apex (0.1 × half). k darkens the farther peaks.
        QPolygonF lit({QPointF(cx - half, base), QPointF(cx, base - height), QPointF(cx + half * 0.1, base)});
        QPolygonF dark({QPointF(cx + half * 0.1, base), QPointF(cx, base - height), QPointF(cx + half, base)});
        p.setPen(Qt::NoPen);
        p.setBrush(shade(QColor(200, 226, 246), k));
        p.drawPolygon(lit);
        p.setBrush(shade(QColor(110, 150, 200), k));
        p.drawPolygon(dark);
    };
    peak(w * 0.2, h * 0.66, w * 0.26, h * 0.36, 0.85);
    peak(w * 0.62, h * 0.66, w * 0.3, h * 0.44, 1.0);
    peak(w * 0.9, h * 0.66, w * 0.2, h * 0.26, 0.9);
    QLinearGradient ice(0, h * 0.62, 0, h);
    ice.setColorAt(0, QColor(210, 234, 250));
    ice.setColorAt(1, QColor(140, 186, 224));
    // The ice ground is drawn after the peaks and covers their bases up to about 0.65 to 0.7 h.
    ridgeFill(p, w, h * 0.7, h * 0.05, 40, 12, ice, h);
    // Cave mouth with crystals glowing.
    const QRectF cave(w * 0.36, h * 0.6, w * 0.28, h * 0.22);
    QPainterPath cp;
    cp.moveTo(cave.bottomLeft());
    // A single cubic curve through the top corners makes an arch-shaped mouth. The closing line
    // runs along the bottom.
    cp.cubicTo(cave.topLeft(), cave.topRight(), cave.bottomRight());
    cp.closeSubpath();
    QRadialGradient cg(cave.center() + QPointF(0, cave.height() * 0.2), cave.width() * 0.6);
    cg.setColorAt(0, QColor(160, 230, 255));
    cg.setColorAt(1, QColor(20, 60, 110));
    p.fillPath(cp, cg);
}

void drawVolcanoScene(QPainter& p, qreal w, qreal h)
{
    QLinearGradient sky(0, 0, 0, h * 0.7);
    sky.setColorAt(0, QColor(30, 10, 20));
    sky.setColorAt(0.7, QColor(140, 40, 20));
    sky.setColorAt(1, QColor(230, 110, 40));
    p.fillRect(QRectF(0, 0, w, h), sky);
    // Ash plume.
    const QImage ash = texture(QSizeF(w, h), dynamic_cast<QImage*>(p.device())->devicePixelRatio(), [&](double x, double y) {
        // The plume's centre leans to the right as it rises.
        const double cx = w * 0.5 + (h * 0.3 - y) * 0.35;
        // The plume is 6 pixels wide at 0.32 h and widens upward. For example, at y = 0.12 h it is
        // about 0.11 h + 6 on each side of the centre.
        const double spread = (h * 0.32 - y) * 0.55 + 6;
        // Every pixel below 0.32 h is left fully transparent, so the plume starts at the crater.
        if (y > h * 0.32 || spread <= 0)
            return qRgba(0, 0, 0, 0);
        const double d = std::abs(x - cx) / spread;
        const double n = fbm(x / 25, y / 25, 14, 4);
        // Alpha is full near the centre line and falls to zero at the plume's edge. Noise then
        // varies it between 40% and 100%.
        const double a = std::clamp((1 - d) * 1.6, 0.0, 1.0) * (0.4 + n * 0.6);
        return qRgba(50, 36, 40, int(a * 220));
    });
    p.drawImage(QPointF(0, 0), ash);
    QPolygonF cone({QPointF(w * 0.08, h * 0.72), QPointF(w * 0.42, h * 0.3), QPointF(w * 0.58, h * 0.3), QPointF(w * 0.94, h * 0.72)});
    QLinearGradient vg(0, h * 0.3, 0, h * 0.72);
    vg.setColorAt(0, QColor(70, 40, 36));
    vg.setColorAt(1, QColor(30, 20, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(vg);
    p.drawPolygon(cone);
    QRadialGradient crater(QPointF(w * 0.5, h * 0.3), w * 0.12);
    crater.setColorAt(0, QColor(255, 240, 160));
    crater.setColorAt(0.4, QColor(255, 140, 30, 220));
    crater.setColorAt(1, QColor(255, 60, 0, 0));
    p.setBrush(crater);
    p.drawEllipse(QPointF(w * 0.5, h * 0.3), w * 0.14, h * 0.07);
    // Lava rivers.
    Rng rng(21);
    for (int i = 0; i < 3; ++i) {
        QPainterPath lava;
        QPointF at(w * (0.45 + i * 0.05), h * 0.31);
        lava.moveTo(at);
        // Each step moves 6 to 12 pixels down, with a sideways drift that depends on i: the left
        // river drifts left, the right one drifts right. The loop stops once a river passes 0.72
        // h.
        while (at.y() < h * 0.72) {
            at += QPointF(rng.range(-6, 6) + (i - 1) * 4, rng.range(6, 12));
            lava.lineTo(at);
        }
        // A wide, faint orange stroke first, then a narrow yellow core on top, gives each river a
        // glow.
        p.setPen(QPen(QColor(255, 120, 20, 120), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lava);
        p.setPen(QPen(QColor(255, 220, 90), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(lava);
    }
    QLinearGradient gnd(0, h * 0.7, 0, h);
    gnd.setColorAt(0, QColor(40, 26, 24));
    gnd.setColorAt(1, QColor(16, 10, 10));
    ridgeFill(p, w, h * 0.76, h * 0.06, 30, 33, gnd, h);
    // About one ember per 6 pixels of width, in the top 70% of the scene.
    for (int i = 0; i < int(w / 6); ++i) {
        const QPointF at(rng.range(0, w), rng.range(0, h * 0.7));
        QRadialGradient g(at, 2.5);
        g.setColorAt(0, QColor(255, 220, 120, 230));
        g.setColorAt(1, QColor(255, 80, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(at, 2.5, 2.5);
    }
}

void drawFireScene(QPainter& p, qreal w, qreal h)
{
    // A furnace hall: brick walls lit from a great arched fire, braziers, sparks rising.
    const double dpr = dynamic_cast<QImage*>(p.device())->devicePixelRatio();
    const QPointF glow(w * 0.5, h * 0.62);
    const QImage wall = texture(QSizeF(w, h), dpr, [&](double x, double y) {
        const double rowH = h * 0.055;
        // Bricks are 0.055 h tall and 0.11 w wide. Every other row is shifted by half a brick.
        const int row = int(y / rowH);
        const double bx = x / (w * 0.11) + (row % 2) * 0.5;
        // Mortar is the first 12% of each row's height and the first 5% of each brick's width.
        const bool mortar = fract(y / rowH) < 0.12 || fract(bx) < 0.05;
        const double d = std::hypot((x - glow.x()) / w, (y - glow.y()) / h);
        // Light falls off with the distance from the fire's centre. At the centre it is clamped
        // down to 1.0 from 1.25. At a distance of 0.5 it is 0.15. It never goes below 0.08.
        const double lit = std::clamp(1.25 - d * 2.2, 0.08, 1.0);
        const double n = fbm(x / 9, y / 9, 61, 3);
        QColor c = mortar ? QColor(34, 16, 12) : mix(QColor(120, 46, 26), QColor(70, 26, 16), n);
        c = shade(c, lit);
        return qRgb(c.red(), c.green(), c.blue());
    });
    p.drawImage(QPointF(0, 0), wall);
    // The furnace mouth.
    const QRectF mouth(w * 0.26, h * 0.3, w * 0.48, h * 0.5);
    QPainterPath arch;
    arch.moveTo(mouth.bottomLeft());
    // Straight sides rise to half the mouth's width below its top. A half circle as wide as the
    // mouth then closes over them, from 180° and sweeping -180° over the top.
    arch.lineTo(mouth.left(), mouth.top() + mouth.width() * 0.5);
    arch.arcTo(QRectF(mouth.left(), mouth.top(), mouth.width(), mouth.width()), 180, -180);
    arch.lineTo(mouth.bottomRight());
    arch.closeSubpath();
    QPainterPathStroker rim;
    rim.setWidth(w * 0.05);
    // The stone rim is filled as a stroke around the arch before the fire. The fire is then
    // clipped to the arch, which hides the inner half of the rim.
    p.fillPath(rim.createStroke(arch), QColor(50, 40, 40));
    const QImage fire = texture(QSizeF(w, h), dpr, [&](double x, double y) {
        const double t = (mouth.bottom() - y) / mouth.height(); // 0 at the hearth, 1 at the crown
        const double n = fbm(x / 16, y / 22 + 3, 62, 4);
        const double tongue = std::sin((x - mouth.left()) / mouth.width() * kPi * 5) * 0.12;
        // Heat is highest at the hearth and lowest at the crown. Noise and five vertical flame
        // tongues make it uneven.
        const double heat = std::clamp(1.15 - t * 1.1 + (n - 0.5) * 0.9 + tongue, 0.0, 1.0);
        // Three ramps: below 0.4, dark to orange; from 0.4 to 0.75, orange to yellow; above 0.75,
        // yellow to near white. For example, heat 0.875 is halfway from yellow to white.
        const QColor c = heat > 0.75 ? mix(QColor(255, 200, 80), QColor(255, 252, 220), (heat - 0.75) / 0.25)
                         : heat > 0.4 ? mix(QColor(240, 80, 10), QColor(255, 200, 80), (heat - 0.4) / 0.35)
                                      : mix(QColor(40, 6, 4), QColor(240, 80, 10), heat / 0.4);
        return qRgb(c.red(), c.green(), c.blue());
    });
    p.save();
    p.setClipPath(arch);
    p.drawImage(QPointF(0, 0), fire);
    p.restore();
    QPen rimPen(QColor(90, 70, 64), 2);
    p.setPen(rimPen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arch);
    // Keystones round the arch.
    for (int i = 0; i <= 8; ++i) {
        const double a = kPi * i / 8;
        const QPointF c(mouth.center().x() - std::cos(a) * mouth.width() * 0.54,
                        mouth.top() + mouth.width() * 0.5 - std::sin(a) * mouth.width() * 0.54);
        p.setBrush(shade(QColor(110, 96, 90), 0.8 + 0.3 * std::sin(a)));
        p.setPen(QPen(QColor(30, 20, 20), 1));
        p.drawEllipse(c, w * 0.022, w * 0.022);
    }
    // Floor.
    QLinearGradient gnd(0, h * 0.78, 0, h);
    gnd.setColorAt(0, QColor(70, 30, 20));
    gnd.setColorAt(1, QColor(14, 8, 8));
    p.fillRect(QRectF(0, h * 0.79, w, h * 0.21), gnd);
    // A thin warm line where the floor meets the wall.
    p.fillRect(QRectF(0, h * 0.79, w, 1.5), QColor(255, 150, 60, 150));
    // Braziers either side.
    for (double bx : {w * 0.1, w * 0.9}) {
        const QRectF bowl(bx - w * 0.06, h * 0.6, w * 0.12, h * 0.05);
        p.setPen(Qt::NoPen);
        // The post runs from the bowl's bottom down to the floor line at 0.79 h.
        p.fillRect(QRectF(bx - 2, bowl.bottom(), 4, h * 0.79 - bowl.bottom()), QColor(40, 30, 28));
        QRadialGradient halo(QPointF(bx, bowl.top()), w * 0.12);
        halo.setColorAt(0, QColor(255, 160, 60, 150));
        halo.setColorAt(1, QColor(255, 80, 0, 0));
        p.setBrush(halo);
        p.drawEllipse(QPointF(bx, bowl.top()), w * 0.12, w * 0.12);
        QPainterPath flame;
        flame.moveTo(bowl.left() + 3, bowl.top());
        // Two cubic curves from the bowl's edges meet at a tip 0.13 h above the bowl.
        flame.cubicTo(bowl.left(), bowl.top() - h * 0.06, bx - 2, bowl.top() - h * 0.08, bx, bowl.top() - h * 0.13);
        flame.cubicTo(bx + 4, bowl.top() - h * 0.07, bowl.right(), bowl.top() - h * 0.05, bowl.right() - 3, bowl.top());
        flame.closeSubpath();
        QLinearGradient fg(0, bowl.top() - h * 0.13, 0, bowl.top());
        fg.setColorAt(0, QColor(255, 90, 10, 60));
        fg.setColorAt(0.5, QColor(255, 150, 30));
        fg.setColorAt(1, QColor(255, 240, 170));
        p.fillPath(flame, fg);
        QPainterPath b;
        b.moveTo(bowl.topLeft());
        b.lineTo(bowl.topRight());
        b.lineTo(bowl.right() - w * 0.02, bowl.bottom());
        b.lineTo(bowl.left() + w * 0.02, bowl.bottom());
        b.closeSubpath();
        p.fillPath(b, QColor(60, 48, 44));
        p.fillRect(QRectF(bowl.left(), bowl.top(), bowl.width(), 1.5), QColor(200, 150, 90));
    }
    // Sparks.
    Rng rng(41);
    // About one spark per 5 pixels of width, all above the floor.
    for (int i = 0; i < int(w / 5); ++i) {
        const QPointF at(rng.range(0, w), rng.range(0, h * 0.78));
        const qreal r = rng.range(1.2, 2.8);
        QRadialGradient g(at, r);
        g.setColorAt(0, QColor(255, 230, 140, 240));
        g.setColorAt(1, QColor(255, 90, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(at, r, r);
    }
}

void drawJungleScene(QPainter& p, qreal w, qreal h)
{
    QLinearGradient sky(0, 0, 0, h * 0.7);
    sky.setColorAt(0, QColor(40, 110, 150));
    sky.setColorAt(0.7, QColor(190, 220, 200));
    sky.setColorAt(1, QColor(250, 236, 190));
    p.fillRect(QRectF(0, 0, w, h), sky);
    QRadialGradient sun(QPointF(w * 0.5, h * 0.45), h * 0.5);
    sun.setColorAt(0, QColor(255, 250, 210, 220));
    sun.setColorAt(1, QColor(255, 240, 200, 0));
    p.fillRect(QRectF(0, 0, w, h), sun);
    // The far hills are drawn before the temple, and two nearer ridges after it, so the temple
    // stands in the middle distance.
    ridgeFill(p, w, h * 0.5, h * 0.14, 50, 3, QColor(110, 150, 140), h);
    // Temple.
    const qreal tw = w * 0.5, base = h * 0.66;
    for (int i = 0; i < 6; ++i) {
        // Six tiers, each 14% narrower than the one below it. The extra 0.5 pixel of height
        // overlaps the tier above so no gap shows between them.
        const qreal cw = tw * (1 - i * 0.14);
        const qreal th = h * 0.045;
        const QRectF tier(w * 0.5 - cw / 2, base - th * (i + 1), cw, th + 0.5);
        QLinearGradient tg(tier.topLeft(), tier.topRight());
        tg.setColorAt(0, QColor(150, 146, 120));
        tg.setColorAt(1, QColor(96, 96, 80));
        p.fillRect(tier, tg);
        p.fillRect(QRectF(tier.left(), tier.top(), tier.width(), 1.2), QColor(190, 186, 160));
    }
    p.fillRect(QRectF(w * 0.5 - tw * 0.07, base - h * 0.27, tw * 0.14, h * 0.27), QColor(120, 116, 96));
    p.fillRect(QRectF(w * 0.5 - tw * 0.1, base - h * 0.34, tw * 0.2, h * 0.075), QColor(110, 106, 88));
    QRadialGradient idol(QPointF(w * 0.5, base - h * 0.3), w * 0.08);
    idol.setColorAt(0, QColor(255, 240, 150));
    idol.setColorAt(1, QColor(255, 200, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(idol);
    p.drawEllipse(QPointF(w * 0.5, base - h * 0.3), w * 0.08, w * 0.08);
    // The near ridges cover the temple's base and the lower scene.
    ridgeFill(p, w, h * 0.7, h * 0.1, 25, 5, QColor(30, 90, 44), h);
    ridgeFill(p, w, h * 0.8, h * 0.06, 18, 6, QColor(20, 66, 30), h);
    Rng rng(8);
    for (int i = 0; i < 14; ++i) {
        const bool left = i % 2 == 0;
        // Even i puts a leaf at the left edge and odd i at the right. i % 4 sends two out of every
        // four into the top band and two into the lower band, so leaves frame the corners.
        const QPointF at(left ? rng.range(-14, w * 0.04) : rng.range(w * 0.96, w + 14),
                         i % 4 < 2 ? rng.range(-10, h * 0.22) : rng.range(h * 0.62, h * 0.9));
        leaf(p, at, left ? rng.range(-40, 40) : rng.range(140, 220), rng.range(w * 0.12, w * 0.2), w * 0.04,
             mix(QColor(30, 100, 40), QColor(90, 160, 60), rng.uniform()));
    }
}

void drawScene(QPainter& p, const QString& key, qreal w, qreal h)
{
    // An unknown key falls back to the first theme, jungle.
    themeByKey(key, 0).scene(p, w, h);
}

// The caption ribbon is left blank: the game writes its words in the player's language.
void drawReward(QPainter& p, const QString& key)
{
    // The scene fills the whole board-sized picture. The chest, sparkles, ribbon, bust and mound
    // are then placed at fixed coordinates for that size.
    drawScene(p, key, kBoard.width(), kBoard.height());
    chest(p, QRectF(140, 214, 80, 60));
    Rng rng(3);
    // Eight sparkles around and above the chest. The fixed seed keeps them in the same places on
    // every quest.
    for (int i = 0; i < 8; ++i)
        sparkle(p, QPointF(rng.range(120, 240), rng.range(180, 250)), rng.range(3, 7), QColor(255, 250, 210, 230));
    // Caption ribbon.
    const QRectF ribbon(30, 284, 300, 44);
    softShadow(p, roundRect(ribbon, 8), QPointF(2, 3), 4, QColor(0, 0, 0, 160));
    parchment(p, ribbon, 8, 77, 0.8);
    // The bust is drawn before the mound, so the mound covers its lower part and the Explorer
    // seems to stand behind the ground.
    explorerBust(p, QRectF(250, 186, 80, 80), 0);
    QPainterPath mound;
    mound.moveTo(236, 286);
    mound.cubicTo(246, 250, 330, 246, 346, 286);
    mound.closeSubpath();
    p.fillPath(mound, themeByKey(key, 0).mound);
}

// The quest's number and title are left off: the game writes them in the player's language.
void drawBanner(QPainter& p, const QString& key)
{
    const QRectF r(0, 0, 235, 70);
    p.save();
    p.translate(0, -70);
    // The board-sized scene is scaled by 235/360 (about 0.65) and shifted up 70. The 70-pixel
    // banner shows scene rows from about 107 to 214.
    p.scale(235.0 / 360, 235.0 / 360);
    drawScene(p, key, kBoard.width(), kBoard.height());
    p.restore();
    QLinearGradient shadeG(0, 0, 0, 70);
    shadeG.setColorAt(0, QColor(0, 0, 0, 40));
    shadeG.setColorAt(1, QColor(0, 0, 0, 130));
    p.fillRect(r, shadeG);
    // The rivet-less brass plate is drawn on top of the darkened scene. The second copy of the
    // scene below covers what lies inside the 4-pixel inset, so only a brass rim is left showing.
    brass(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 6, false);
    // Scene again inside the brass rim.
    p.save();
    p.setClipPath(roundRect(r.adjusted(4, 4, -4, -4), 4));
    p.translate(0, -70);
    p.scale(235.0 / 360, 235.0 / 360);
    drawScene(p, key, kBoard.width(), kBoard.height());
    p.restore();
    // The same darkening gradient is laid again over the inner copy, so the scene looks the same
    // inside the rim as under it.
    p.fillRect(r.adjusted(4, 4, -4, -4), shadeG);
}

// ---- files -------------------------------------------------------------------------

QImage render(QSizeF size, qreal dpr, const std::function<void(QPainter&)>& draw, QColor ground = Qt::black)
{
    QImage img = canvas(size, dpr, ground);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // draw receives a painter on a canvas of the logical size at the given pixel ratio. The
    // painter is ended before the image is returned.
    draw(p);
    p.end();
    return img;
}

// Draws one pack picture at 1x and 2x into outDir and lists both in the manifest: name for the
// 1x file, name@2x for its twin. Returns the number of files not written.
// With seeThrough, what the drawing leaves empty stays transparent (a 32-bit BMP with alpha).
int writePackPicture(const QString& outDir, QTextStream& manifest, int id, const QString& name, QSizeF size,
                     const std::function<void(QPainter&)>& draw, bool seeThrough = false)
{
    const QString stem = name.section('.', 0, -2), suffix = name.section('.', -1);
    int failures = 0;
    for (const int scale : {1, 2}) {
        // The same drawing runs twice: at scale 1 and at scale 2. Only the pixel ratio changes, so
        // the logical coordinates in the draw code stay the same.
        const QString file = scale == 1 ? name : stem + "@2x." + suffix;
        // A see-through picture starts from a transparent canvas, so untouched pixels keep zero
        // alpha. Otherwise the ground is black.
        const QImage picture = render(size, scale, draw, seeThrough ? QColor(Qt::transparent) : QColor(Qt::black));
        if (!(seeThrough ? saveBmpWithAlpha(picture, outDir + "/" + file) : save(picture, outDir + "/" + file)))
            ++failures;
        // The manifest line is written whether or not the save worked, so each call adds exactly
        // two lines.
        manifest << "custom " << (scale == 1 ? id : id + ravel::pe::kDoubleSizeOffset) << " " << file << "\n";
    }
    return failures;
}

// What readQuest gathers for one quest: a title, a theme key, and the puzzle records that go into
// the pack's list string.
struct QuestInfo {
    QString title;
    QString theme;
    // One text record per puzzle. They are later joined with ';' into a single string.
    QStringList records;
};

bool readQuest(int n, const QString& dir, QuestInfo& q)
{
    // Defaults used when quest.txt is missing or lacks a key. Quest n takes theme (n-1) modulo the
    // number of themes, so quest 6 wraps back to jungle.
    q.title = QString("Quest %1").arg(n);
    q.theme = themes()[size_t(n - 1) % themes().size()].key;
    QFile meta(dir + "/quest.txt");
    if (meta.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString& raw : QString::fromUtf8(meta.readAll()).split('\n')) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            // A line's first word is the key and the rest is its value. An empty value keeps the
            // default, and unknown keys are ignored.
            const QString key = line.section(' ', 0, 0), value = line.section(' ', 1).trimmed();
            if (key == "title" && !value.isEmpty())
                q.title = value;
            else if (key == "theme" && !value.isEmpty())
                q.theme = value;
        }
    }
    QFile list(dir + "/puzzles.txt");
    if (list.open(QIODevice::ReadOnly)) {
        for (const std::string& record : ravel::puzzleListFileRecords(list.readAll().toStdString()))
            q.records << QString::fromStdString(record);
    } else {
        // Stand-in until the quest's puzzles are committed.
        std::fprintf(stderr, "ravelart: %s/puzzles.txt missing, using a stand-in list\n", qPrintable(dir));
        // Without a puzzles.txt, one built-in record is used: a separate one for the glacier
        // theme, and a shared one for every other theme.
        if (q.theme == "glacier")
            q.records << "7,2,2,21-26,2-7";
        else
            q.records << "1,2,17,20-12,13-3";
    }
    // Every record must read as the game's own grammar has it.
    for (const QString& rec : q.records) {
        std::string why;
        // The first bad record stops reading with false. The record and the parser's reason are
        // reported on stderr.
        if (!ravel::parseRecord(rec.toStdString(), &why)) {
            std::fprintf(stderr, "ravelart: %s/puzzles.txt: bad record '%s': %s\n", qPrintable(dir), qPrintable(rec),
                         why.c_str());
            return false;
        }
    }
    // The limit applies to the joined string that goes into the manifest, separators included. For
    // example, three 20-character records make 62 characters.
    if (q.records.join(';').size() > ravel::packs::kMaxPuzzleListChars) {
        std::fprintf(stderr, "ravelart: %s/puzzles.txt: the list is longer than %d characters\n", qPrintable(dir),
                     ravel::packs::kMaxPuzzleListChars);
        return false;
    }
    return true;
}

} // namespace

// Writes the base pack: six shared boards with their 2x twins and a manifest. It returns 1 if the
// manifest cannot be opened; otherwise it returns the number of pictures that failed to save.
int writeBaseArt(const QString& outDir)
{
    QDir().mkpath(outDir);
    const BoardLook shared[6] = {
        {Mat::Wood, QColor(110, 70, 34), Mat::Wood, QColor(168, 128, 82), QColor(70, 44, 20), Deco::Brass},
        {Mat::Stone, QColor(96, 100, 104), Mat::Stone, QColor(122, 122, 118), QColor(50, 52, 54), Deco::None},
        {Mat::Moss, QColor(104, 108, 96), Mat::Moss, QColor(118, 114, 96), QColor(44, 56, 34), Deco::Vines},
        {Mat::Sandstone, QColor(180, 130, 80), Mat::Sand, QColor(196, 162, 112), QColor(120, 84, 50), Deco::Glyphs},
        {Mat::Wood, QColor(70, 44, 24), Mat::Parchment, QColor(200, 180, 138), QColor(100, 74, 40), Deco::Brass},
        {Mat::Marble, QColor(200, 194, 184), Mat::Marble, QColor(184, 180, 172), QColor(90, 86, 80), Deco::None},
    };
    QFile manifest(outDir + "/pack.txt");
    if (!manifest.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream m(&manifest);
    m << "# Base pack: the six shared board backgrounds (written by ravelart)\n";
    int failures = 0;
    for (int i = 0; i < 6; ++i) {
        // The six shared boards take the picture ids of board slots 1 to 6. The quest boards in
        // writeQuestArt use slots 7 to 10.
        const int id = ravel::packs::boardPicture(i + 1)->id;
        // Seeds 1000 to 1005 fix each shared board's grain, so repeated runs give the same
        // pictures.
        failures += writePackPicture(outDir, m, id, QString("board%1.jpg").arg(id), kBoard,
                                     [&](QPainter& p) { drawBoard(p, shared[i], uint32_t(1000 + i)); });
    }
    return failures;
}

// Writes one quest's pack: banner, reward, four boards and every block skin, each at 1x and 2x,
// plus a manifest. It returns 1 if the quest cannot be read or the manifest cannot be opened;
// otherwise it returns the number of failed saves.
int writeQuestArt(int quest, const QString& questDir, const QString& outDir)
{
    QuestInfo q;
    if (!readQuest(quest, questDir, q))
        return 1;
    // An unknown theme key falls back by quest number, the same way readQuest chooses its default.
    const Theme& theme = themeByKey(q.theme, quest - 1);
    QDir().mkpath(outDir);
    QFile manifest(outDir + "/pack.txt");
    if (!manifest.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream m(&manifest);
    int failures = 0;
    auto out = [&](int id, const QString& name, QSizeF size, const std::function<void(QPainter&)>& draw,
                   bool seeThrough = false) { failures += writePackPicture(outDir, m, id, name, size, draw, seeThrough); };
    // Without a horizontal target the quest shows the vertical one as its map icon.
    bool horizontalTarget = false;
    // Scans every block of every record. A single horizontal target anywhere is enough to keep the
    // horizontal target skins.
    for (const QString& rec : q.records) {
        const auto record = ravel::parseRecord(rec.toStdString()); // read above: it reads
        for (const ravel::BlockSpec& b : record->blocks)
            if (ravel::kindInfo(b.kind)->target && ravel::kindInfo(b.kind)->horizontal)
                horizontalTarget = true;
    }

    m << "# Quest " << quest << ": " << q.title << " (written by ravelart)\n";
    // The joined records become the pack's puzzle list string. readQuest has already checked its
    // length.
    m << "string " << ravel::packs::kPuzzleListString << " " << q.records.join(';') << "\n";
    // The title, which the game writes on the banner and the reward and reads to screen readers.
    m << "string " << ravel::packs::kTitleString << " " << q.title << "\n";
    // The banner and the reward are drawn without words: the game adds them.
    m << "string " << ravel::packs::kWordlessArtString << " " << ravel::packs::kWordlessArtMark << "\n";
    // 7919 spreads quest seeds far apart: quest 3 gets 23757. Boards add 0 to 3 to it, and blocks
    // add 101 per picture id.
    const uint32_t seed = uint32_t(quest) * 7919u;

    out(ravel::packs::kBannerPicture, "banner.bmp", kBanner, [&](QPainter& p) { drawBanner(p, theme.key); });
    out(ravel::packs::kRewardPicture, "reward.jpg", kBoard, [&](QPainter& p) { drawReward(p, theme.key); });
    for (int i = 0; i < 4; ++i) {
        const int id = ravel::packs::boardPicture(7 + i)->id;
        // The quest's boards take slots 7 to 10 and the theme's four board looks in order. Each
        // gets its own seed.
        out(id, QString("board%1.jpg").arg(id), kBoard, [&](QPainter& p) { drawBoard(p, theme.boards[i], seed + uint32_t(i)); });
    }
    // One entry per kind. The kind's count string records how many skins follow, and the skin
    // pictures take the ids right after it.
    for (const ravel::KindInfo& k : ravel::kindTable()) {
        const bool target = k.target;
        const ravel::packs::Size picture = ravel::packs::blockPictureSize(k);
        const QSizeF size(picture.width, picture.height);
        // The horizontal target gets no skins when no record uses one, and its count is written as
        // 0. Every other kind gets its full maxAlternatives.
        const int count = (k.target && k.horizontal && !horizontalTarget) ? 0 : k.maxAlternatives;
        m << "string " << k.countString << " " << count << "\n";
        for (int v = 0; v < count; ++v) {
            // Skin v of a kind gets id countString + 1 + v. For example, a kind whose count string
            // is 200 puts its skins at 201, 202 and so on.
            const int id = k.countString + 1 + v;
            const uint32_t s = seed + uint32_t(id) * 101u;
            // Rounded corners stay see-through, so the board shows there and not a dark frame.
            out(
                id, QString("block%1.bmp").arg(id), size,
                [&](QPainter& p) {
                    // The lambda takes v, s and size by reference. This holds because
                    // writePackPicture renders both scales before the loop moves on.
                    if (target)
                        drawTarget(p, size, theme.targetColor, v, s);
                    else
                        drawBlock(p, size, theme.blocks[v], s);
                },
                true);
        }
    }
    // Pushes the buffered manifest text to the file before the function returns and the file
    // closes.
    m.flush();
    return failures;
}

} // namespace art
