#pragma once
// The board's labels: the quest's banner at the top, the moves and time with their bests, the
// record badges, the puzzle's plate, the minimum moves tooltip, and the three puzzle-screen buttons
// (made after the quest list, where the design has them in the stacking and tab order).
#include "ui/app/ViewKit.h"

#include <QObject>

class QLabel;

namespace ravel {

class Picture;

class ScoreView : public QObject {
    Q_OBJECT
public:
    ScoreView(QWidget* client, const ViewContext& ctx);
    void addButtons(QWidget* client);
    // The current Explorer's text, which the menu bar shows too: only at a display scale of 1 or more.
    QString explorerText() const;
    void setScreenScale(float s);
    Spoken spoken(QWidget* w) const;

signals:
    void newQuestClicked();
    void toMapClicked();
    void resetClicked();

private:
    void draw(Changes c);

    ViewContext ctx_;
    float screenScale_ = 1.0f;
    Picture* banner_ = nullptr;
    QLabel* moves_ = nullptr;
    QLabel* movesBest_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* timeBest_ = nullptr;
    Picture* plate_ = nullptr;
    QLabel* puzzle_ = nullptr;
    QLabel* explorer_ = nullptr;
    Picture* recordTime_ = nullptr;
    Picture* recordMoves_ = nullptr;
    Picture* minimum_ = nullptr;
    QLabel* minimumShown_ = nullptr;
    HoverButton* reset_ = nullptr;
    HoverButton* toMap_ = nullptr;
    HoverButton* newQuest_ = nullptr;
};

} // namespace ravel
