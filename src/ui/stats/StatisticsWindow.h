#pragma once
// The Statistics window of the current Explorer: puzzles solved per quest and in all, time played,
// moves made, hints used, puzzles solved at the minimum, and for one quest the chart of their
// fewest moves beside the minimum with each puzzle's best figures and the game's records. It only
// draws the figures the model gives it; Escape or Close closes it.
#include "rules/game/Statistics.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace ravel {

class MovesChart;

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget* parent = nullptr);
    // Draws these figures; the quest the chart shows stays when it is still there.
    void setFigures(const Statistics& figures);
    // Shows the window in front, the keyboard on its figures.
    void present();
    const Statistics& figures() const { return figures_; }

    QTabWidget* pages() const { return pages_; }
    QTableWidget* summary() const { return summary_; }
    QTableWidget* quests() const { return quests_; }
    QComboBox* questChoice() const { return questChoice_; }
    MovesChart* chart() const { return chart_; }
    QTableWidget* puzzles() const { return puzzles_; }
    QPushButton* closeButton() const { return close_; }

    // "1 h 2 min 5 s", "45 s"
    static QString timeInWords(long long seconds);

private:
    void showQuest(int index);

    Statistics figures_;
    QTabWidget* pages_ = nullptr;
    QLabel* note_ = nullptr;
    QTableWidget* summary_ = nullptr;
    QTableWidget* quests_ = nullptr;
    QComboBox* questChoice_ = nullptr;
    MovesChart* chart_ = nullptr;
    QTableWidget* puzzles_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace ravel
