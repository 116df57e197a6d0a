#pragma once
// The chart of one quest: for each puzzle the Explorer solved, their fewest moves beside the
// puzzle's minimum, as two bars over a scale of moves. Drawn from the figures at any size and
// device pixel ratio; its layout is public so a test can check the drawing against it.
#include "rules/game/Statistics.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <vector>

namespace ravel {

class MovesChart : public QWidget {
    Q_OBJECT
public:
    explicit MovesChart(QWidget* parent = nullptr);
    void setQuest(const QuestFigures& quest);

    static QColor ownColour();
    static QColor minimumColour();

    struct Bar {
        int puzzle = 0;
        int value = 0;
        QRectF rect; // in the widget's own coordinates
    };
    struct Layout {
        QRectF plot;       // the area the bars stand in; its bottom is zero moves
        int scaleTop = 0;  // moves at the plot's top
        std::vector<Bar> own;     // the Explorer's fewest moves (none for a solve without a count)
        std::vector<Bar> minimum; // the puzzle's minimum
        std::vector<int> puzzles; // the solved puzzles, in order, one group each
    };
    // Where everything goes at the widget's present size.
    Layout layout() const;
    // What a screen reader says instead of the picture.
    QString description() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<PuzzleFigures> solved_;
};

} // namespace ravel
