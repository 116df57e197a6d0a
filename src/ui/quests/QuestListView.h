#pragma once
// The quest list: up to three quest banners, More Quests, and the arrow keys' choice.
#include "ui/app/Elements.h"
#include "ui/app/ViewKit.h"

#include <vector>

namespace ravel {

class ChoiceRing;

class QuestListView : public Panel {
    Q_OBJECT
public:
    QuestListView(QWidget* client, const ViewContext& ctx);
    // Arrows move, Enter opens, Page Down turns the page; true when the key was the list's.
    bool key(int key, Qt::KeyboardModifiers mods);
    // The banner (1..3) the arrows are on; 0 for none.
    int keyChoice() const { return keyChoice_; }
    void forgetChoice();
    // The arrows start on the first banner shown, so Enter opens what the ring stands round; the
    // ring shows for a keyboard player.
    void chooseFirst(bool showRing);
    bool choiceShown() const;
    Picture* box(int index) const;
    Spoken spoken(QWidget* w) const;

signals:
    void boxClicked(int index);
    void moreClicked();

private:
    void draw(Changes c);
    bool boxEmpty(int index) const;

    ViewContext ctx_;
    HoverButton* more_ = nullptr;
    std::vector<Picture*> boxes_; // boxes 1..3 as elements 0..2
    std::vector<int> shownQuests_; // what each box shows: a quest, or 0 for an emptied slot
    ChoiceRing* ring_ = nullptr;
    int keyChoice_ = 0;
};

} // namespace ravel
