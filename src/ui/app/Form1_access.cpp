// What a screen reader is told of the window: each view names its own widgets; the window adds
// which of them the player sees now, and where the keyboard is inside a panel.
#include "ui/app/Form1.h"

#include "ui/app/Accessibility.h"
#include "ui/app/Announcer.h"
#include "ui/app/Elements.h"
#include "ui/app/ScreenFocus.h"
#include "ui/app/ViewKit.h"
#include "ui/puzzle/BoardOverlay.h"
#include "ui/puzzle/BoardView.h"
#include "ui/puzzle/PlaqueView.h"
#include "ui/quests/MapView.h"
#include "ui/quests/QuestListView.h"
#include "ui/quests/RewardView.h"
#include "ui/title/HelpView.h"
#include "ui/title/TitleView.h"
#include "ui/widgets/ChoiceRing.h"

#include <QLabel>

namespace ravel {

bool Form1::awayFromPlayer(QWidget* w) const
{
    if (w == this || !isAncestorOf(w))
        return false;
    // Rings drawn over a chosen part say nothing of their own: the part they ring is chosen.
    if (!w->isVisibleTo(this) || dynamic_cast<ChoiceRing*>(w) || dynamic_cast<BoardOverlay*>(w))
        return true;
    // A label with nothing written on it yet (the puzzle's plate before a puzzle) shows nothing.
    if (auto* l = qobject_cast<QLabel*>(w); l && l->metaObject() == &QLabel::staticMetaObject && l->text().isEmpty() &&
                                            l->pixmap().isNull())
        return true;
    // The screen part it belongs to: the element of the client area it lies in.
    QWidget* part = w;
    while (part && part->parentWidget() != client_)
        part = part->parentWidget();
    if (!part || part == announcer_ || !focus_)
        return false;
    using S = ScreenFocus::Screen;
    const bool puzzlePart = part == board_ || part == reward_ || part == plaque_;
    switch (focus_->top()) {
    case S::Title:
        return part != title_;
    case S::Help:
        return part != help_;
    case S::Quests:
        return part == title_ || part == help_ || part == map_ || puzzlePart;
    case S::Map:
        return part == title_ || part == help_ || part == questList_ || puzzlePart;
    case S::Puzzle:
        return part == title_ || part == help_ || part == questList_ || part == map_;
    case S::None:
        break;
    }
    return false;
}

AccessibleInfo Form1::accessibleInfo(QWidget* w) const
{
    AccessibleInfo info;
    const Spoken s = spoken(w);
    info.name = s.name;
    info.role = static_cast<QAccessible::Role>(s.role);
    info.chosen = s.chosen;
    info.pickedUp = s.pickedUp;
    info.checkable = s.checkable;
    info.solved = s.solved;
    info.press = s.press;
    if (w == announcer_) {
        info.role = QAccessible::Notification;
        info.name = announcer_->said();
    } else if (w == client_) {
        info.role = QAccessible::Client;
        info.name = windowTitle();
    } else if (w == title_ && info.role == 0) {
        info.role = QAccessible::Pane;
        info.name = tr("Title: choose your Explorer");
    } else if (w == help_ && info.role == 0) {
        info.role = QAccessible::Pane;
        info.name = tr("How to Play");
    } else if (w == questList_ && info.role == 0) {
        info.role = QAccessible::Pane;
        info.name = tr("Choose your quest");
    }
    info.away = s.decoration || awayFromPlayer(w);
    if (w == board_ && board_->hasFocus())
        info.focusChild = board_->focusedBlock();
    else if (w == questList_ && questList_->hasFocus())
        info.focusChild = questList_->box(questList_->keyChoice());
    else if (w == map_ && map_->hasFocus())
        info.focusChild = map_->keyChoice() > 0 && !map_->step(map_->keyChoice()) ? map_->goal() : map_->step(map_->keyChoice());
    return info;
}

} // namespace ravel
