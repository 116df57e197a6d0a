// The Statistics window: its figures from a hand-made player file and tally, its chart checked
// against the chart's own layout at 1x, 1.5x and 2x, and the keyboard's way through it.
#include "GameFixture.h"
#include "rules/quests/TallyFile.h"
#include "ui/stats/MovesChart.h"
#include "ui/stats/StatisticsWindow.h"

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>

using namespace ravel;
using namespace ravel::testing;

namespace {

QStringList row(QTableWidget* t, int r)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << (t->item(r, c) ? t->item(r, c)->text() : QString());
    return out;
}

// Draws the chart at a device pixel ratio and finds each bar of its layout where the layout puts
// it: in its colour up to its top edge, with the page above it, at a height true to its value.
void checkChart(MovesChart* chart, qreal ratio)
{
    SCOPED_TRACE(ratio);
    QImage page((QSizeF(chart->size()) * ratio).toSize(), QImage::Format_ARGB32);
    page.setDevicePixelRatio(ratio);
    page.fill(Qt::white);
    chart->render(&page);
    const MovesChart::Layout l = chart->layout();
    ASSERT_GT(l.scaleTop, 0);
    auto pixel = [&](QPointF at) { return page.pixelColor((at * ratio).toPoint()); };
    auto check = [&](const std::vector<MovesChart::Bar>& bars, const QColor& colour) {
        for (const MovesChart::Bar& b : bars) {
            SCOPED_TRACE(b.puzzle);
            EXPECT_NEAR(b.rect.height(), l.plot.height() * b.value / l.scaleTop, 1e-6);
            EXPECT_NEAR(b.rect.bottom(), l.plot.bottom(), 1e-6);
            EXPECT_TRUE(l.plot.adjusted(-0.5, -0.5, 0.5, 0.5).contains(b.rect));
            EXPECT_EQ(pixel(b.rect.center()), colour);
            // Crisp: one device pixel inside the top edge is already the bar's own colour.
            EXPECT_EQ(page.pixelColor(QPoint(qRound(b.rect.center().x() * ratio), qCeil(b.rect.top() * ratio) + 1)),
                      colour);
            EXPECT_NE(pixel(QPointF(b.rect.center().x(), b.rect.top() - 3)), colour);
        }
    };
    check(l.own, MovesChart::ownColour());
    check(l.minimum, MovesChart::minimumColour());
    // One group per solved puzzle, left to right; the Explorer's bar left of the minimum.
    for (std::size_t i = 0; i < l.own.size(); ++i)
        for (const MovesChart::Bar& m : l.minimum) {
            if (m.puzzle == l.own[i].puzzle) {
                EXPECT_LE(l.own[i].rect.right(), m.rect.left() + 1e-6);
            }
        }
    for (std::size_t i = 1; i < l.minimum.size(); ++i)
        EXPECT_LT(l.minimum[i - 1].rect.right(), l.minimum[i].rect.left());
}

} // namespace

TEST_F(GameTest, StatisticsShowAHandMadePlayerFileAndDrawTheirChartAtEverySize)
{
    questPack(1, {"1,1,17,20-15;7,2,17,20-12,13-2"});
    questPack(2, {"1,3,17,20-15;1,4,17,20-15;1,5,17,20-15"});
    writeData("player.dat", "None,Q1-1;10;1,Q1-2;30;4,Q2-3;50;6,Q2-1;8;3,\r\nAnna,Q1-1,Q1-2,Q2-3,\r\nBen,Q2-1,\r\n");
    writeData("curpl.dat", "1\r\n");
    // Quest 1's first puzzle was solved before the tally was kept: solved, without a count of hers.
    Tally t;
    t.explorer = "Anna";
    t.seconds = 3725;
    t.moves = 120;
    t.hints = 2;
    t.best[{1, 2}] = {4, 30};
    t.best[{2, 3}] = {5, 55};
    writeData(tallyFileName("Anna"), formatTallyFile(t));
    start();
    QAction* menu = action("statisticsMenu");
    ASSERT_NE(menu, nullptr);
    menu->trigger();
    StatisticsWindow* w = form->statisticsWindow();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Statistics of Anna");

    QTableWidget* summary = w->summary();
    ASSERT_EQ(summary->rowCount(), 5);
    EXPECT_EQ(row(summary, 0), QStringList({"Puzzles solved", "3 of 5"}));
    EXPECT_EQ(row(summary, 1), QStringList({"Solved at the minimum", "1"}));
    EXPECT_EQ(row(summary, 2), QStringList({"Time played", "1 h 2 min 5 s"}));
    EXPECT_EQ(row(summary, 3), QStringList({"Moves made", "120"}));
    EXPECT_EQ(row(summary, 4), QStringList({"Hints used", "2"}));
    ASSERT_EQ(w->quests()->rowCount(), 2);
    EXPECT_EQ(row(w->quests(), 0), QStringList({"Quest 1", "2 of 2", "0"}));
    EXPECT_EQ(row(w->quests(), 1), QStringList({"Quest 2", "1 of 3", "1"}));

    // No quest open: the chart shows the first, each solved puzzle with its figures and records.
    const QString none = QStringLiteral("\u2014");
    EXPECT_EQ(w->questChoice()->currentIndex(), 0);
    ASSERT_EQ(w->puzzles()->rowCount(), 2);
    EXPECT_EQ(row(w->puzzles(), 0), QStringList({"1", none, none, "1", "1", "10 s"}));
    EXPECT_EQ(row(w->puzzles(), 1), QStringList({"2", "4", "30 s", "2", "4", "30 s"}));
    MovesChart::Layout l = w->chart()->layout();
    EXPECT_EQ(l.puzzles, std::vector<int>({1, 2}));
    ASSERT_EQ(l.own.size(), 1u);
    EXPECT_EQ(l.own[0].value, 4);
    ASSERT_EQ(l.minimum.size(), 2u);
    EXPECT_EQ(l.minimum[1].value, 2);
    for (qreal ratio : {1.0, 1.5, 2.0})
        checkChart(w->chart(), ratio);
    // Larger, as at the larger window sizes, and for the other quest.
    w->chart()->resize(w->chart()->size() * 2);
    w->questChoice()->setCurrentIndex(1);
    ASSERT_EQ(w->puzzles()->rowCount(), 1);
    EXPECT_EQ(row(w->puzzles(), 0), QStringList({"3", "5", "55 s", "5", "6", "50 s"}));
    l = w->chart()->layout();
    ASSERT_EQ(l.own.size(), 1u);
    EXPECT_EQ(l.own[0].rect.height(), l.minimum[0].rect.height()); // solved at the minimum
    for (qreal ratio : {1.0, 1.5, 2.0})
        checkChart(w->chart(), ratio);
    EXPECT_TRUE(w->chart()->accessibleDescription().contains("Puzzle 3: your fewest 5, minimum 5"));

    // Every control is named and reached by Tab on its page, Ctrl+Tab turns the page; Escape closes.
    w->pages()->setCurrentIndex(0);
    w->summary()->setFocus();
    std::vector<QWidget*> reached;
    auto walk = [&reached, w] {
        for (int i = 0; i < 6; ++i) {
            reached.push_back(w->focusWidget());
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        }
    };
    walk();
    QTest::keyClick(w->summary(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w->pages()->currentIndex(), 1);
    walk();
    for (QWidget* c : std::initializer_list<QWidget*>{w->summary(), w->quests(), w->questChoice(), w->chart(),
                                                      w->puzzles(), w->closeButton()}) {
        EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
        EXPECT_NE(std::find(reached.begin(), reached.end(), c), reached.end()) << c->objectName().toStdString();
    }
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());

    // Another Explorer, and a win while it is open, draw afresh.
    game().SelectExplorer(2);
    menu->trigger();
    EXPECT_EQ(w->windowTitle(), "Statistics of Ben");
    EXPECT_EQ(row(w->summary(), 0), QStringList({"Puzzles solved", "1 of 5"}));
    playPuzzle(1, 1);
    form->block_MouseDown(1, 1, 0, 5, 5);
    game().releaseBlock(Axis::Horizontal, 1, 4);
    ASSERT_TRUE(game().board().winShown);
    EXPECT_EQ(row(w->summary(), 0), QStringList({"Puzzles solved", "2 of 5"}));
    EXPECT_EQ(row(w->summary(), 3), QStringList({"Moves made", "1"}));
    EXPECT_EQ(row(w->summary(), 1), QStringList({"Solved at the minimum", "1"}));
}
