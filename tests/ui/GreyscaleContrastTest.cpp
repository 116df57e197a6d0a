// What must be seen stands out in greyscale too: each mark, grabbed as the player sees it, against
// what lies under it (the same place grabbed without the mark), at least 3:1 in luminance.
#include "GameFixture.h"

#include "rules/quests/HintedSolves.h"

#include <QAccessible>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

using namespace ravel;
using namespace ravel::testing;

namespace {

double luminance(QRgb c)
{
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The contrast that at least 40% of the pixels the mark changes reach, each against the same pixel
// without it: a two-tone mark (a dark edge under a light line) is seen by the part that stands
// out, as long as that part is a solid share of it. Zero when the mark changes fewer than `least`
// pixels.
double markContrast(const QImage& with, const QImage& without, QRect area, int least = 40)
{
    std::vector<double> ratios;
    area &= with.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double a = luminance(with.pixel(x, y)), b = luminance(without.pixel(x, y));
            if (std::abs(a - b) > 0.01)
                ratios.push_back(contrast(a, b));
        }
    if (static_cast<int>(ratios.size()) < least)
        return 0;
    const size_t at = ratios.size() * 6 / 10;
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(at), ratios.end());
    return ratios[at];
}

QString accessibleName(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

QImage shot(QWidget* w)
{
    QImage i = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    i.setDevicePixelRatio(1); // measured in the grab's own pixels
    return i;
}

class GreyscaleTest : public GameTest {
protected:
    void shippedArt()
    {
        const QString shipped = QStringLiteral(RAVEL_BUILD_DIR) + "/data/";
        QDir ui(shipped + "ui");
        ASSERT_TRUE(ui.exists());
        QDir(dir.path()).mkpath("data/ui");
        for (const QString& f : ui.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(ui.filePath(f), QString::fromStdString(data("ui/" + f.toStdString()))));
    }
    // Where a widget lies in a grab of `in`, in the grab's pixels.
    QRect inGrab(QWidget* w, QWidget* in, qreal ratio, int margin = 0) const
    {
        const QRect r(w->mapTo(in, QPoint(0, 0)), w->size());
        const QRect g = r.adjusted(-margin, -margin, margin, margin);
        return QRect(QPoint(int(g.left() * ratio), int(g.top() * ratio)), g.size() * ratio);
    }
};

} // namespace

TEST_F(GreyscaleTest, FootprintsAndStonesOnTheMapStandOut)
{
    shippedArt();
    // One puzzle of each difficulty, all solved; the green and the red one only with a hint.
    questPack(1, {"1,5,17,20-15;2,15,17,20-15;3,25,17,20-15;4,35,17,20-15"});
    writeData("player.dat", "None,\r\nAnn,Q1-1,Q1-2,Q1-3,Q1-4,\r\n");
    writeData(hintedSolvesFileName("Ann"), "Q1-1\r\nQ1-4\r\n");
    writeData("curpl.dat", "1\r\n");
    start();
    game().ButStartGame_Click();
    game().ButHelpPlay_Click();
    game().QuestBox_Click(1);
    ASSERT_TRUE(game().panels().map);
    QWidget* map = find("map");
    const MapView& view = form->mapView();
    const qreal ratio = map->grab().devicePixelRatio();
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE("stone " + std::to_string(i));
        Picture* foot = view.footprint(i);
        Picture* stone = view.step(i);
        ASSERT_TRUE(foot && stone);
        const QImage solved = shot(map);
        foot->hide();
        const QImage unsolved = shot(map);
        stone->hide();
        const QImage bare = shot(map);
        stone->show();
        foot->show();
        EXPECT_GE(markContrast(solved, unsolved, inGrab(foot, map, ratio)), 3.0) << "footprint";
        EXPECT_GE(markContrast(unsolved, bare, inGrab(stone, map, ratio)), 3.0) << "stone";

        // The hint's mark: beside the numeral, not over it, and seen against the stone.
        Picture* hinted = view.hintMark(i);
        ASSERT_EQ(hinted != nullptr, i == 1 || i == 4);
        if (!hinted)
            continue;
        const QImage marked = shot(map);
        hinted->hide();
        const QImage plain = shot(map);
        hinted->show();
        EXPECT_GE(markContrast(marked, plain, inGrab(hinted, map, ratio)), 3.0) << "hint mark";
        const QRect numeral = QRect(stone->geometry().center() - QPoint(8, 13), QSize(17, 22));
        EXPECT_FALSE(hinted->geometry().intersects(numeral)) << "hint mark over the numeral";
        EXPECT_EQ(accessibleName(stone), QString("Puzzle %1, %2, solved with a hint").arg(i).arg(i == 1 ? "easy" : "expert"));
    }
    EXPECT_EQ(accessibleName(view.step(2)), "Puzzle 2, moderate, solved");
}

TEST_F(GreyscaleTest, TheExitAndTheSelectionStandOutOnTheBoard)
{
    shippedArt();
    const QString shipped = QStringLiteral(RAVEL_BUILD_DIR) + "/data/";
    ASSERT_TRUE(QFile::copy(shipped + "Q_1.pyx", QString::fromStdString(data("Q_1.pyx"))));
    ASSERT_TRUE(QFile::copy(shipped + "pyxdat1.dll", QString::fromStdString(data("pyxdat1.dll"))));
    start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    playPuzzle(1, 1);
    game().Plaque_start_Click();
    QWidget* board = find("board");
    const qreal ratio = board->grab().devicePixelRatio();
    QWidget* exit = find("target");
    ASSERT_FALSE(exit->isHidden());
    const QImage withExit = shot(board);
    exit->hide();
    const QImage withoutExit = shot(board);
    exit->show();
    EXPECT_GE(markContrast(withExit, withoutExit, inGrab(exit, board, ratio)), 3.0) << "exit";

    // The ring of a chosen block and of a picked-up one.
    board->setFocus(Qt::TabFocusReason);
    const QImage none = shot(board);
    QTest::keyClick(board, Qt::Key_Tab);
    BlockWidget* chosen = form->focusedBlock();
    ASSERT_NE(chosen, nullptr);
    ASSERT_TRUE(form->focusRingShown());
    const QImage ring = shot(board);
    EXPECT_GE(markContrast(ring, none, inGrab(chosen, board, ratio, 8)), 3.0) << "selection";
    QTest::keyClick(board, Qt::Key_Space);
    const QImage held = shot(board);
    EXPECT_GE(markContrast(held, none, inGrab(chosen, board, ratio, 8)), 3.0) << "picked up";
}
