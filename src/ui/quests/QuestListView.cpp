#include "ui/quests/QuestListView.h"

#include "rules/game/GameModel.h"
#include "rules/packs/QuestPackLayout.h"
#include "ui/app/Accessibility.h"
#include "ui/app/Pictures.h"
#include "ui/app/RoundedMask.h"
#include "ui/quests/QuestWords.h"
#include "ui/widgets/ChoiceRing.h"

#include <QAccessible>

namespace ravel {

QuestListView::QuestListView(QWidget* client, const ViewContext& ctx) : Panel(client, QColor(230, 215, 170)), ctx_(ctx)
{
    setObjectName("QuestPic");
    const Pictures* pictures = &ctx.pictures;
    setPictureLater([pictures] { return pictures->art("questlist", {300, 300}); });
    setGeometry(50, 190, 300, 300);
    more_ = makeHoverButton(this, "ButMoreQuests", {188, 258, 95, 30}, "btn_more", ctx);
    connect(more_, &HoverButton::Click, this, &QuestListView::moreClicked);
    ring_ = new ChoiceRing(this);
    ctx_.model.observe([this](Changes c) { draw(c); });
}

Picture* QuestListView::box(int index) const
{
    return index >= 1 && index <= static_cast<int>(boxes_.size()) ? boxes_[static_cast<size_t>(index - 1)] : nullptr;
}

void QuestListView::draw(Changes c)
{
    const GameModel& m = ctx_.model;
    if (c & change::Panels)
        setVisible(m.panels().questList);
    if (!(c & change::QuestList))
        return;
    const auto& slotsNow = m.questList().boxes;
    // The boxes are made once the quests are counted, beneath More Quests; each reads its banner
    // from its pack when the list first shows, not before the title can.
    while (boxes_.size() < slotsNow.size()) {
        const int n = static_cast<int>(boxes_.size()) + 1;
        auto* box = new Picture(this);
        box->setObjectName(QString("QuestBox%1").arg(n));
        roundCorners(box, {packs::kBannerSize.width, packs::kBannerSize.height}, 6);
        const int quest = slotsNow[static_cast<size_t>(n - 1)].quest;
        box->setPictureLater([this, quest] { return QuestWords::bannerPicture(ctx_.pictures, ctx_.model, quest, packs::kListKind); });
        box->move(25, 25 + 74 * (n - 1));
        box->lower();
        box->show();
        connect(box, &Picture::clicked, this, [this, n] { emit boxClicked(n); });
        boxes_.push_back(box);
        shownQuests_.push_back(quest);
    }
    for (size_t i = 0; i < slotsNow.size() && i < boxes_.size(); ++i) {
        const int want = slotsNow[i].emptied ? 0 : slotsNow[i].quest;
        if (want == shownQuests_[i])
            continue;
        shownQuests_[i] = want;
        boxes_[i]->setPicture(want == 0 ? QPixmap()
                                        : QuestWords::bannerPicture(ctx_.pictures, ctx_.model, want, packs::kListKind));
    }
}

bool QuestListView::boxEmpty(int index) const
{
    return !ctx_.model.questBoxShown(index);
}

void QuestListView::forgetChoice()
{
    keyChoice_ = 0;
    ring_->around(nullptr);
}

void QuestListView::chooseFirst(bool showRing)
{
    keyChoice_ = 0;
    for (int i = 1; i <= static_cast<int>(boxes_.size()) && keyChoice_ == 0; ++i)
        if (!boxEmpty(i))
            keyChoice_ = i;
    ring_->around(showRing && keyChoice_ > 0 ? box(keyChoice_) : nullptr);
    if (hasFocus())
        tellFocus(box(keyChoice_));
}

bool QuestListView::choiceShown() const
{
    return !ring_->isHidden();
}

bool QuestListView::key(int key, Qt::KeyboardModifiers mods)
{
    const Panels& p = ctx_.model.panels();
    if (!p.questList || p.help || p.title || (mods & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int count = static_cast<int>(boxes_.size());
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right: {
        if (count == 0)
            return true;
        const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
        // Empty slots of the last page are skipped.
        for (int tries = 0; tries < count; ++tries) {
            keyChoice_ = keyChoice_ == 0 ? (back ? count : 1) : (keyChoice_ + (back ? count - 1 : 1) - 1) % count + 1;
            if (!boxEmpty(keyChoice_))
                break;
        }
        setFocus(Qt::OtherFocusReason); // the list itself, so Enter opens what the arrows chose
        ring_->around(box(keyChoice_));
        tellFocus(box(keyChoice_));
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (keyChoice_ < 1)
            return false;
        {
            const int chosen = keyChoice_;
            forgetChoice();
            emit boxClicked(chosen);
        }
        return true;
    case Qt::Key_PageDown:
        emit moreClicked();
        if (keyChoice_ > 0)
            ring_->around(box(keyChoice_));
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        forgetChoice();
        return false;
    default:
        return false;
    }
}

Spoken QuestListView::spoken(QWidget* w) const
{
    if (w == more_)
        return {QAccessible::Button, tr("More Quests")};
    for (int i = 1; i <= static_cast<int>(boxes_.size()); ++i) {
        if (w != box(i))
            continue;
        if (boxEmpty(i))
            return {QAccessible::StaticText, tr("Empty quest slot")};
        const int q = ctx_.model.questList().boxes[static_cast<size_t>(i - 1)].quest;
        const QString title = QuestWords::title(ctx_.model, q);
        Spoken out{QAccessible::Button, title.isEmpty() ? tr("Quest %1").arg(q) : tr("Quest %1: %2").arg(q).arg(title)};
        out.chosen = i == keyChoice_;
        return out;
    }
    return {};
}

} // namespace ravel
