#pragma once
// The quest map: the icon, a step per puzzle coloured by difficulty, footprints over the solved
// ones (one of them blinking after a solve), the goal mark and the arrow keys' choice.
#include "ui/app/Elements.h"
#include "ui/app/ViewKit.h"

#include <array>
#include <vector>

class QLabel;

namespace ravel {

class ChoiceRing;

class MapView : public Panel {
    Q_OBJECT
public:
    MapView(QWidget* client, const ViewContext& ctx);
    // Arrows walk the path up to the goal, Enter opens, Escape leaves; true when the key was the map's.
    bool key(int key, Qt::KeyboardModifiers mods);
    // The step (1..n, n + 1 the goal) the arrows are on; 0 for none.
    int keyChoice() const { return keyChoice_; }
    void forgetChoice();
    // The arrows start on the first puzzle without a footprint; the ring shows for a keyboard player.
    void chooseFirstUnsolved(bool showRing);
    bool choiceShown() const;
    Picture* step(int i) const;
    Picture* footprint(int index) const;
    // The mark of a step (1..n) solved only with a hint; nullptr for the others.
    Picture* hintMark(int step) const;
    Picture* goal() const { return goal_; }
    Picture* icon() const { return icon_; }
    QPixmap dot(int difficulty) const;
    Spoken spoken(QWidget* w) const;
    // "Puzzle i" and its minimum moves, shown for the step the arrows or the pointer are on.
    QString minimumText(int i) const;
    QLabel* minimumLabel() const { return minimum_; }

signals:
    void stepClicked(int step);
    void footprintClicked(int index);
    void goalClicked();

private:
    void draw(Changes c);
    void build();
    void showMinimum(int i);
    bool eventFilter(QObject* watched, QEvent* event) override;

    ViewContext ctx_;
    Picture* icon_ = nullptr;
    Picture* goal_ = nullptr;
    std::vector<Picture*> steps_;
    std::vector<Picture*> footprints_;
    mutable std::array<QPixmap, 4> dots_;
    QPixmap footprintLook_;
    std::vector<Picture*> hintMarks_; // per step, nullptr where there is none
    QPixmap hintMarkLook_;
    int built_ = -1;
    ChoiceRing* ring_ = nullptr;
    int keyChoice_ = 0;
    QLabel* minimum_ = nullptr;
};

} // namespace ravel
