// Form1: undo and redo, hints, and playing the board from the keyboard. The session decides
// every move (the same collision rules and counting as a drag); these handlers draw from it.
#include "ui/app/Form1.h"

#include "rules/audio/SoundSystem.h"
#include "rules/common/GeneralFunctions.h"
#include "rules/common/TextFile.h"
#include "rules/quests/QuestMap.h"
#include "ui/app/Accessibility.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ravel {

namespace {

// Draws over the blocks and lets every press through: the focus ring and the hint's glow and arrow.
class BoardOverlay : public QWidget {
public:
    explicit BoardOverlay(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(0, 0, kBoardWidth, kBoardHeight);
        hide();
    }

    std::optional<QRect> ring;
    bool ringHeld = false;
    std::optional<QRect> hintFrom;
    std::optional<QRect> hintTo;

    void refresh()
    {
        setVisible(ring || hintFrom);
        raise();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (hintFrom && hintTo) {
            // A soft golden glow around the block, a dashed outline where it goes, an arrow between.
            for (int i = 6; i >= 1; --i) {
                p.setPen(QPen(QColor(255, 215, 64, 40 + 20 * (6 - i)), 2.0 * i));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(QRectF(*hintFrom).adjusted(-2, -2, 2, 2), 6, 6);
            }
            p.setPen(QPen(QColor(255, 230, 120), 2, Qt::DashLine));
            p.drawRoundedRect(QRectF(*hintTo).adjusted(1, 1, -1, -1), 5, 5);
            const QPointF a = QRectF(*hintFrom).center();
            const QPointF b = QRectF(*hintTo).center();
            const QPointF d = b - a;
            const double len = std::hypot(d.x(), d.y());
            if (len > 1) {
                const QPointF u = d / len;
                const QPointF n(-u.y(), u.x());
                const QPointF tip = b;
                QPainterPath head;
                head.moveTo(tip);
                head.lineTo(tip - u * 16 + n * 9);
                head.lineTo(tip - u * 16 - n * 9);
                head.closeSubpath();
                for (const auto& [colour, width] : {std::pair{QColor(0, 0, 0, 170), 8.0}, std::pair{QColor(255, 215, 64), 4.0}}) {
                    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
                    p.drawLine(a, tip - u * 12);
                    p.setPen(QPen(colour, width - 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    p.setBrush(colour);
                    p.drawPath(head);
                }
            }
        }
        if (ring) {
            // Black under white reads over light and dark pictures alike; a held block's ring is solid yellow.
            const QRectF r = QRectF(*ring).adjusted(-3, -3, 3, 3);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::black, 5));
            p.drawRoundedRect(r, 5, 5);
            p.setPen(QPen(ringHeld ? QColor(255, 220, 0) : Qt::white, 2.5, ringHeld ? Qt::SolidLine : Qt::DashLine));
            p.drawRoundedRect(r, 5, 5);
        }
    }
};

BoardOverlay* overlayOf(QWidget* w) { return static_cast<BoardOverlay*>(w); }

// A ring around a banner or a step chosen by the arrow keys; presses pass through it.
class ChoiceRing : public QWidget {
public:
    explicit ChoiceRing(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(3, 3, -3, -3);
        p.setPen(QPen(Qt::black, 5));
        p.drawRoundedRect(r, 6, 6);
        p.setPen(QPen(Qt::white, 2.5, Qt::DashLine));
        p.drawRoundedRect(r, 6, 6);
    }
};

QRect toQRect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

} // namespace

void Form1::createPlayAids()
{
    overlay_ = new BoardOverlay(board);
    HintLbl = new QLabel(board);
    HintLbl->setObjectName("HintLbl");
    HintLbl->setGeometry(0, 318, kBoardWidth, 22);
    HintLbl->setAlignment(Qt::AlignCenter);
    HintLbl->setStyleSheet("QLabel { color: #ffe070; background: rgba(0,0,0,170); font: bold 11pt; }");
    HintLbl->setAttribute(Qt::WA_TransparentForMouseEvents);
    HintLbl->hide();
    WinHintLbl = new QLabel("Solved with a hint", winimage);
    WinHintLbl->setObjectName("WinHintLbl");
    // A small tag on the picture's lower frame, under "Click to continue".
    WinHintLbl->setGeometry(50, 99, 150, 19);
    WinHintLbl->setAlignment(Qt::AlignCenter);
    WinHintLbl->setStyleSheet(
        "QLabel { color: #ffe070; background: rgba(60,30,10,230); border-radius: 8px; font: bold 9pt; }");
    WinHintLbl->setAttribute(Qt::WA_TransparentForMouseEvents);
    WinHintLbl->hide();
    choiceRing_ = new ChoiceRing(client);
    inputExpBox->setAccessibleName("New Explorer name");
    ComboSelectExp->setAccessibleName("Explorer");
    CheckHelp->setAccessibleName(CheckHelp->text().isEmpty() ? QString("Don't show help at start") : CheckHelp->text());
    QPointer<Form1> self(this);
    setAccessibleNamer([self](QWidget* w) {
        AccessibleInfo info;
        if (!self || w->window() != self.data())
            return info;
        int role = 0;
        info.name = self->accessibleNameFor(w, &role);
        info.role = static_cast<QAccessible::Role>(role);
        return info;
    });
    qApp->installEventFilter(this);
    refreshPlayActions();
}

// ---------------------------------------------------------------------------------------------
// What may act

bool Form1::boardInPlay() const
{
    // The title, the quest list, the map and the help all lie over a board that may still hold blocks;
    // a pause hides the board itself.
    if (!board || shown(UserPic) || shown(QuestPic) || shown(map) || shown(helppic))
        return false;
    return (shown(board) || session.paused()) &&
           session.blockCount(Axis::Horizontal) + session.blockCount(Axis::Vertical) > 0;
}

void Form1::refreshPlayActions()
{
    if (!undoMenu)
        return;
    // Qt's own label interface reads the accessible name: the score labels say what their number is.
    MovesLbl->setAccessibleName(accessibleNameFor(MovesLbl));
    TimeLbl->setAccessibleName(accessibleNameFor(TimeLbl));
    const bool ready = boardInPlay() && !TimerPuzzleStart.enabled() && !session.paused() &&
                       !session.holding(Axis::Horizontal) && !session.holding(Axis::Vertical);
    undoMenu->setEnabled(ready && session.canUndo());
    redoMenu->setEnabled(ready && session.canRedo());
    hintMenu->setEnabled(ready);
}

// ---------------------------------------------------------------------------------------------
// Undo and redo

void Form1::afterHistoryStep(const SessionMove& m)
{
    clearHint();
    showBlock(m.axis, m.index);
    if (sound) {
        sound->setStoneSoundPlayed(false);
        PlayStone();
        sound->setStoneSoundPlayed(false);
    }
    showMoves();
    drawOverlay();
    if (session.block(m.axis, m.index).target)
        CheckWin(m.index, static_cast<int>(m.axis));
}

void Form1::UndoMove()
{
    refreshPlayActions();
    if (!undoMenu->isEnabled())
        return;
    const SessionMove m = session.lastDone();
    if (session.undo())
        afterHistoryStep(m);
}

void Form1::RedoMove()
{
    refreshPlayActions();
    if (!redoMenu->isEnabled())
        return;
    const SessionMove m = session.nextUndone();
    if (session.redo())
        afterHistoryStep(m);
}

// ---------------------------------------------------------------------------------------------
// Hints

void Form1::ShowHint()
{
    refreshPlayActions();
    if (!hintMenu->isEnabled())
        return;
    shownHint_ = hintFor(session);
    if (shownHint_.status == Hint::Status::Move)
        hintUsed_ = true;
    HintLbl->setText(QString::fromStdString(hintText(shownHint_)));
    HintLbl->show();
    HintLbl->raise();
    TimerHint.setEnabled(false);
    TimerHint.setEnabled(true);
    drawOverlay();
}

bool Form1::hintShown() const
{
    return HintLbl && shown(HintLbl);
}

void Form1::TimerHint_Timer()
{
    clearHint();
}

void Form1::clearHint()
{
    TimerHint.setEnabled(false);
    if (!HintLbl || !shown(HintLbl))
        return;
    HintLbl->hide();
    shownHint_ = {};
    drawOverlay();
}

// ---------------------------------------------------------------------------------------------
// The overlay

void Form1::drawOverlay()
{
    if (!overlay_)
        return;
    BoardOverlay* o = overlayOf(overlay_);
    o->ring.reset();
    o->hintFrom.reset();
    o->hintTo.reset();
    if (ringShown_ && focusedBlock()) {
        o->ring = toQRect(session.block(focusAxis_, focusIndex_).rect);
        o->ringHeld = keyHeld_;
    }
    const Hint& h = shownHint_;
    if (hintShown() && h.status == Hint::Status::Move && h.index <= session.blockCount(h.axis)) {
        Rect from = session.block(h.axis, h.index).rect;
        Rect to = from;
        (h.axis == Axis::Horizontal ? to.left : to.top) += h.cells * kCellPitch;
        o->hintFrom = toQRect(from);
        o->hintTo = toQRect(to);
    }
    o->refresh();
}

void Form1::resetPlayAids()
{
    focusIndex_ = 0;
    keyHeld_ = false;
    ringShown_ = false;
    clearHint();
    drawOverlay();
}

bool Form1::focusRingShown() const
{
    return overlay_ && shown(overlay_) && overlayOf(overlay_)->ring.has_value();
}

// ---------------------------------------------------------------------------------------------
// Keyboard play

BlockWidget* Form1::focusedBlock() const
{
    if (focusIndex_ < 1 || focusIndex_ > session.blockCount(focusAxis_))
        return nullptr;
    return blockWidget(focusAxis_, focusIndex_);
}

void Form1::focusBlock(Axis axis, int index)
{
    focusAxis_ = axis;
    focusIndex_ = index;
    drawOverlay();
}

void Form1::cycleFocus(bool back)
{
    // Reading order of the top-left cells as the board stands now.
    std::vector<std::pair<Axis, int>> order;
    for (Axis axis : {Axis::Horizontal, Axis::Vertical})
        for (int i = 1; i <= session.blockCount(axis); ++i)
            order.emplace_back(axis, i);
    if (order.empty())
        return;
    std::sort(order.begin(), order.end(), [this](const auto& a, const auto& b) {
        const Rect ra = session.block(a.first, a.second).rect;
        const Rect rb = session.block(b.first, b.second).rect;
        return std::pair(ra.top, ra.left) < std::pair(rb.top, rb.left);
    });
    const auto it = std::find(order.begin(), order.end(), std::pair(focusAxis_, focusIndex_));
    size_t next = 0;
    if (it == order.end())
        next = back ? order.size() - 1 : 0;
    else {
        const size_t at = static_cast<size_t>(it - order.begin());
        next = back ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
    }
    focusBlock(order[next].first, order[next].second);
}

void Form1::pickUp()
{
    if (!focusedBlock())
        cycleFocus(false);
    if (!focusedBlock())
        return;
    // As a press: the clock starts and the session keeps where the block was taken from.
    SetTimer();
    session.press(focusAxis_, focusIndex_, 0, 0);
    keyHeld_ = true;
    refreshPlayActions();
    drawOverlay();
}

void Form1::stepHeld(int cells)
{
    if (!session.slide(focusAxis_, focusIndex_, cells))
        return;
    if (sound)
        sound->setStoneSoundPlayed(false);
    PlayStone();
    showBlock(focusAxis_, focusIndex_);
    drawOverlay();
}

void Form1::putDown(bool back)
{
    if (!keyHeld_)
        return;
    const Axis axis = focusAxis_;
    const int index = focusIndex_;
    if (back) {
        const int cells = (session.dragStartPos() - along(session.block(axis, index).rect, axis)) / kCellPitch;
        session.slide(axis, index, cells);
    }
    keyHeld_ = false;
    // Exactly a drag's release: counts, records and can win.
    blockUp(axis, index);
    refreshPlayActions();
    drawOverlay();
}

bool Form1::boardKey(int key, Qt::KeyboardModifiers mods)
{
    const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!plain)
        return false;
    // The win picture and the quest's reward go on to the map as their click does.
    const bool confirm = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Escape;
    if (confirm && board && shown(board) && !shown(map) && !shown(UserPic) && !shown(QuestPic) && !shown(helppic) &&
        !TimerPuzzleStart.enabled() && session.blockCount(Axis::Horizontal) + session.blockCount(Axis::Vertical) == 0) {
        if (shown(winimage)) {
            winimage_Click();
            return true;
        }
        if (!shown(target)) {
            board_MouseDown(1);
            return true;
        }
    }
    if (!boardInPlay())
        return false;
    static const int kKeys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,
                                Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Escape,
                                Qt::Key_P, Qt::Key_H};
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
        return false;
    // Nothing moves while the board is being laid out.
    if (TimerPuzzleStart.enabled())
        return true;
    // A block held by the mouse belongs to the mouse.
    if (!keyHeld_ && (session.holding(Axis::Horizontal) || session.holding(Axis::Vertical)))
        return true;
    if (key == Qt::Key_H) {
        ShowHint();
        return true;
    }
    clearHint();
    ringShown_ = true;
    if (key == Qt::Key_P) {
        if (session.paused())
            Form_MouseDown(1);
        else
            PauseGame();
        drawOverlay();
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (keyHeld_)
            putDown(true);
        else
            ButToMap_Click();
        return true;
    }
    if (session.paused())
        return true;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!keyHeld_)
            cycleFocus(key == Qt::Key_Backtab || (mods & Qt::ShiftModifier));
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (keyHeld_)
            putDown(false);
        else
            pickUp();
        break;
    default: {
        if (!keyHeld_)
            break;
        const bool horizontal = focusAxis_ == Axis::Horizontal;
        if (horizontal && (key == Qt::Key_Left || key == Qt::Key_Right))
            stepHeld(key == Qt::Key_Left ? -1 : 1);
        else if (!horizontal && (key == Qt::Key_Up || key == Qt::Key_Down))
            stepHeld(key == Qt::Key_Up ? -1 : 1);
        break;
    }
    }
    drawOverlay();
    return true;
}

// ---------------------------------------------------------------------------------------------
// The quest list and the map

void Form1::showChoiceRing(QWidget* around)
{
    if (!around) {
        choiceRing_->hide();
        return;
    }
    choiceRing_->setParent(around->parentWidget());
    choiceRing_->setGeometry(around->geometry().adjusted(-5, -5, 5, 5));
    choiceRing_->show();
    choiceRing_->raise();
}

bool Form1::choiceRingShown() const
{
    return choiceRing_ && shown(choiceRing_);
}

bool Form1::listKey(int key, Qt::KeyboardModifiers mods)
{
    if (!shown(QuestPic) || shown(helppic) || shown(UserPic) || (mods & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int count = static_cast<int>(QuestBox.size()) - 1;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right: {
        const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
        // Empty slots of the last page are skipped.
        for (int tries = 0; tries < count; ++tries) {
            keyChoice_ = keyChoice_ == 0 ? (back ? count : 1) : (keyChoice_ + (back ? count - 1 : 1) - 1) % count + 1;
            if (QuestBox[static_cast<size_t>(keyChoice_)]->hasPicture() &&
                QuestBox[static_cast<size_t>(keyChoice_)]->picture().cacheKey() != blank->picture().cacheKey())
                break;
        }
        if (QWidget* f = focusWidget())
            f->clearFocus();
        showChoiceRing(QuestBox[static_cast<size_t>(keyChoice_)]);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (keyChoice_ < 1)
            return false;
        {
            const int chosen = keyChoice_;
            keyChoice_ = 0;
            showChoiceRing(nullptr);
            QuestBox_Click(chosen);
        }
        return true;
    case Qt::Key_PageDown:
        ButMoreQuests_Click();
        if (keyChoice_ > 0)
            showChoiceRing(QuestBox[static_cast<size_t>(keyChoice_)]);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        keyChoice_ = 0;
        showChoiceRing(nullptr);
        return false;
    default:
        return false;
    }
}

bool Form1::mapKey(int key, Qt::KeyboardModifiers mods)
{
    if (!shown(map) || shown(QuestPic) || shown(helppic) || shown(UserPic) || (mods & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int n = static_cast<int>(step.size()) - 1; // n + 1: the goal mark
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right: {
        const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
        if (keyChoice_ < 1 || keyChoice_ > n + 1)
            keyChoice_ = back ? n + 1 : 1;
        else
            keyChoice_ = back ? std::max(1, keyChoice_ - 1) : std::min(n + 1, keyChoice_ + 1);
        if (QWidget* f = focusWidget())
            f->clearFocus();
        showChoiceRing(keyChoice_ <= n ? static_cast<QWidget*>(step[static_cast<size_t>(keyChoice_)]) : stepX);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        if (keyChoice_ < 1 || keyChoice_ > n + 1)
            return false;
        // The goal mark may only say the quest is unfinished: the choice then stays on it.
        if (keyChoice_ > n) {
            stepX_Click();
            return true;
        }
        const int chosen = keyChoice_;
        showChoiceRing(nullptr);
        keyChoice_ = 0;
        step_Click(chosen);
        return true;
    }
    case Qt::Key_Escape:
        keyChoice_ = 0;
        showChoiceRing(nullptr);
        ButNewQuest_Click();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        keyChoice_ = 0;
        showChoiceRing(nullptr);
        return false;
    default:
        return false;
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && keyChoice_ != 0) {
        // The mouse takes over: the arrows' choice is forgotten.
        keyChoice_ = 0;
        showChoiceRing(nullptr);
    }
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) {
            keyboardUsed_ = true;
            auto* k = static_cast<QKeyEvent*>(event);
            if (boardKey(k->key(), k->modifiers()) || listKey(k->key(), k->modifiers()) ||
                mapKey(k->key(), k->modifiers()))
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Accessible names

namespace {

QString span(const char* one, const char* many, int a, int b)
{
    return a == b ? QString("%1 %2").arg(one).arg(a) : QString("%1 %2 to %3").arg(many).arg(a).arg(b);
}

} // namespace

QString Form1::questTitle(int quest) const
{
    // Read once from the quest's own pack with a reader of its own: questPack stays as it is.
    auto known = questTitles_.find(quest);
    if (known != questTitles_.end())
        return known->second;
    const std::string dataDir = services_.programDir + "/data";
    cResDll pack;
    pack.setDLLName(findFileNoCase(dataDir, questPackOpenName(quest)).value_or(dataDir + "/" + questPackOpenName(quest)));
    // A title is one short line; anything else is no title.
    std::string text = pack.isOpen() ? pack.LoadDLLString(2) : std::string();
    if (text.size() > 60 || text.find_first_of("\r\n") != std::string::npos)
        text.clear();
    return questTitles_[quest] = QString::fromStdString(text).trimmed();
}

QString Form1::accessibleNameFor(QWidget* w, int* role) const
{
    auto as = [role](QAccessible::Role r, const QString& name) {
        if (role)
            *role = r;
        return name;
    };
    static const std::pair<HoverButton* Form1::*, const char*> kButtons[] = {
        {&Form1::ButStartGame, "Play"}, {&Form1::ButHelpPlay, "Play"}, {&Form1::ButNewQuest, "New Quest"},
        {&Form1::ButToMap, "To Map"}, {&Form1::ButReset, "Reset"}, {&Form1::ButMoreQuests, "More Quests"}};
    for (const auto& [member, name] : kButtons)
        if (w == this->*member)
            return as(QAccessible::Button, name);

    static const char* const kDifficulty[] = {"easy", "moderate", "hard", "expert"};
    const std::string explorerLine =
        currentExplorer > 0 && currentExplorer < static_cast<int>(playerLines.size()) ? playerLines[static_cast<size_t>(currentExplorer)] : std::string();
    for (size_t i = 1; i < step.size(); ++i) {
        if (w != step[i])
            continue;
        const auto fields = i <= puzzleRecords.size() ? split(puzzleRecords[i - 1], ",") : std::vector<std::string>{};
        const int dot = std::clamp(difficultyDot(fields.size() > 1 ? numericValue(fields[1]) : 0), 0, 3);
        const bool solved = lineHasPuzzle(explorerLine, puzzleKey(currentQuest, static_cast<int>(i)));
        return as(QAccessible::Button, QString("Puzzle %1, %2, %3").arg(i).arg(kDifficulty[dot]).arg(solved ? "solved" : "not solved"));
    }
    for (size_t i = 1; i < footstep.size(); ++i)
        if (w == footstep[i])
            return as(QAccessible::Button, QString("Puzzle %1, solved").arg(QString::fromStdString(footstep[i]->tag)));
    if (w == stepX)
        return as(QAccessible::Button, goalReached_ ? "Goal, quest complete: see the reward" : "Goal, reached when every puzzle is solved");
    for (size_t i = 0; i < QuestBox.size(); ++i) {
        if (w != QuestBox[i])
            continue;
        const int q = i == 0 ? currentQuest : wholeNumber(QuestBox[i]->tag);
        if (i > 0 && (!QuestBox[i]->hasPicture() || QuestBox[i]->picture().cacheKey() == blank->picture().cacheKey()))
            return as(QAccessible::StaticText, "Empty quest slot");
        const QString title = questTitle(q);
        const QString name = title.isEmpty() ? QString("Quest %1").arg(q) : QString("Quest %1: %2").arg(q).arg(title);
        return as(i == 0 ? QAccessible::StaticText : QAccessible::Button, name);
    }
    for (size_t i = 0; i < titletext.size(); ++i)
        if (w == titletext[i])
            return as(QAccessible::Button, "Tip: click for another");
    if (w == winimage)
        return as(QAccessible::Button, hintUsed_ ? "Level complete, solved with a hint: continue to the map"
                                                 : "Level complete: continue to the map");
    if (w == Plaque_start)
        return as(QAccessible::StaticText, "Bring your Explorer to the cross");
    if (w == board)
        return as(QAccessible::Pane, session.paused() ? "Board, paused" : "Board");
    if (w == map)
        return as(QAccessible::Pane, "Quest map");
    if (w == MovesLbl) {
        const QString best = puzzleBest.moves ? QString::number(*puzzleBest.moves) : QString("none yet");
        return as(QAccessible::StaticText, QString("Moves %1, best %2").arg(session.moves()).arg(best));
    }
    if (w == TimeLbl) {
        const QString best = puzzleBest.seconds ? QString::fromStdString(SecondsToClock(*puzzleBest.seconds)) : QString("none yet");
        return as(QAccessible::StaticText, QString("Time %1, best %2").arg(QString::fromStdString(SecondsToClock(session.elapsedSeconds()))).arg(best));
    }
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const auto& arr = axis == Axis::Horizontal ? block : blockv;
        for (size_t i = 1; i < arr.size(); ++i) {
            if (w != arr[i] || static_cast<int>(i) > session.blockCount(axis))
                continue;
            const SessionBlock& b = session.block(axis, static_cast<int>(i));
            const KindInfo* k = kindInfo(b.kind);
            const int cell = firstCell(b.rect);
            QString name = b.target ? "Explorer block" : "Block";
            if (cell >= 0 && k) {
                const int row = cell / 6 + 1, col = cell % 6 + 1;
                const int last = k->cells - 1;
                name += axis == Axis::Horizontal ? QString(", row %1, %2").arg(row).arg(span("column", "columns", col, col + last))
                                                 : QString(", %1, column %2").arg(span("row", "rows", row, row + last)).arg(col);
                const PuzzleSession::Reach r = session.reach(axis, static_cast<int>(i));
                const char* back = axis == Axis::Horizontal ? "left" : "up";
                const char* fwd = axis == Axis::Horizontal ? "right" : "down";
                if (r.back < 0 && r.forward > 0)
                    name += QString(", can move %1 and %2").arg(back, fwd);
                else if (r.back < 0 || r.forward > 0)
                    name += QString(", can move %1").arg(r.back < 0 ? back : fwd);
                else
                    name += ", cannot move";
            }
            if (focusIndex_ == static_cast<int>(i) && focusAxis_ == axis && keyHeld_)
                name += ", picked up";
            return as(QAccessible::Button, name);
        }
    }
    return as(QAccessible::NoRole, {});
}

} // namespace ravel
