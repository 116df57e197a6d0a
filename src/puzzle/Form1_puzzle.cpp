// Form1: the board. Build-up, skins, dragging, the win, the clock and the pause.
#include "app/Form1.h"

#include "audio/SoundSystem.h"
#include "common/Dialogs.h"
#include "common/GeneralFunctions.h"
#include "common/TextFile.h"
#include "puzzle/BoardModel.h"
#include "puzzle/Dragging.h"
#include "quests/PlayerData.h"

#include <QLabel>

namespace ravel {

namespace {

std::vector<Rect> rectsOf(const std::vector<BlockWidget*>& blocks)
{
    std::vector<Rect> out;
    for (size_t i = 1; i < blocks.size(); ++i) {
        const QRect g = blocks[i]->geometry();
        out.push_back({g.x(), g.y(), g.width(), g.height()});
    }
    return out;
}

// The largest value the clock can hold.
constexpr int kClockLimit = 32767;

} // namespace

void Form1::ClearBlocks()
{
    // The win clears the board from inside the target's own release: delete later, not now.
    for (auto* arr : {&block, &blockv}) {
        while (arr->size() > 1) {
            arr->back()->hide();
            arr->back()->deleteLater();
            arr->pop_back();
        }
    }
}

void Form1::placeBlock(int kind, int cell)
{
    const KindInfo* k = kindInfo(kind);
    if (!k)
        return;
    auto& arr = k->horizontal ? block : blockv;
    const int index = static_cast<int>(arr.size());
    auto* w = new BlockWidget(board, index, !k->horizontal);
    w->setPicture(arr[0]->picture());
    const Rect r = blockRect(*k, cell);
    w->setGeometry(r.left, r.top, r.width, r.height);
    if (k->target)
        w->tag = "1";
    if (k->horizontal) {
        w->onDown = [this](int i, int b, int s, float x, float y) { block_MouseDown(i, b, s, x, y); };
        w->onMove = [this](int i, int b, int s, float x, float y) { block_MouseMove(i, b, s, x, y); };
        w->onUp = [this](int i, int b, int s, float x, float y) { block_MouseUp(i, b, s, x, y); };
    } else {
        w->onDown = [this](int i, int b, int s, float x, float y) { blockv_MouseDown(i, b, s, x, y); };
        w->onMove = [this](int i, int b, int s, float x, float y) { blockv_MouseMove(i, b, s, x, y); };
        w->onUp = [this](int i, int b, int s, float x, float y) { blockv_MouseUp(i, b, s, x, y); };
    }
    arr.push_back(w);
    // The win picture stays above the blocks' layer only while there are no blocks.
    w->show();
    SkinBlock(index, kind);
}

void Form1::TimerPuzzleStart_Timer()
{
    TimerPuzzleStart.setInterval(200);
    const int t = wholeNumber(TimerPuzzleStart.tag()) + 1;
    TimerPuzzleStart.setTag(std::to_string(t));
    if (currentPuzzle < 1 || currentPuzzle > static_cast<int>(puzzleRecords.size())) {
        TimerPuzzleStart.setEnabled(false);
        return;
    }
    const auto fields = split(puzzleRecords[static_cast<size_t>(currentPuzzle - 1)], ",");
    auto field = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };

    if (t == 2) {
        minimum->setToolTip(QString::fromStdString("Minimum Moves: " + field(1)));
        PlayPuzzleStartx();
        GetResBoard(wholeNumber(field(0)));
        map->hide();
        // An exit cell that is not a plain number has no place; the marker stays hidden then.
        if (isPlainNumber(field(2)) && wholeNumber(field(2)) <= 999) {
            const Point p = exitMarkerPos(wholeNumber(field(2)));
            target->move(p.x, p.y);
            target->show();
            target->lower();
        }
        TimerPuzzleStart.setInterval(1500);
    } else if (t == static_cast<int>(fields.size())) {
        TimerPuzzleStart.setEnabled(false);
        PlayMusic(2);
        if (currentQuest == 1 && Plaque_start->tag != "done") {
            Plaque_start->show();
            Timer_plaque.setEnabled(true);
            Plaque_start->raise();
        }
        Plaque_start->tag = "done";
    } else if (t >= 3 && t < static_cast<int>(fields.size())) {
        PlayPuzzleStart();
        // A spec that is not "kind-cell" places nothing, like an unknown kind.
        if (auto spec = parseBlockSpec(fields[static_cast<size_t>(t)])) {
            placeBlock(spec->kind, spec->cell);
            const KindInfo* k = kindInfo(spec->kind);
            if (k && k->target) {
                const BlockWidget* w = k->horizontal ? block.back() : blockv.back();
                Plaque_start->move(w->x() + 25, w->y() + 50);
            }
        }
    } else {
        // Past the end (a record that changed under a running build-up): stop.
        TimerPuzzleStart.setEnabled(false);
    }
}

void Form1::SkinBlock(int index, int kind)
{
    const KindInfo* k = kindInfo(kind);
    if (!k)
        return;
    const int n = wholeNumber(questPack ? questPack->LoadDLLString(k->countString) : std::string());
    const int v = RandomBetween(*services_.random, 1, n);
    if (v >= 1 && v <= k->maxAlternatives) {
        auto& arr = k->horizontal ? block : blockv;
        arr[static_cast<size_t>(index)]->setPicture(QPixmap::fromImage(questPack->LoadDLLPicture(k->countString + v, 4)));
    }
}

void Form1::GetResBoard(int n)
{
    if (n >= 1 && n <= 6)
        board->setPicture(QPixmap::fromImage(basePack->LoadDLLPicture(n + 101, 4)));
    else if (n >= 7 && n <= 10)
        board->setPicture(QPixmap::fromImage(questPack->LoadDLLPicture(n + 1, 4)));
    board->show();
}

// ---------------------------------------------------------------------------------------------
// Dragging

void Form1::checkcollide(int index)
{
    DragBounds b{dragMinLeft, dragMaxRight};
    ravel::checkcollide(rectsOf(block), rectsOf(blockv), static_cast<size_t>(index - 1), b);
    dragMinLeft = b.minPos;
    dragMaxRight = b.maxEnd;
}

void Form1::checkcollideV(int index)
{
    DragBounds b{dragMinTop, dragMaxBottom};
    ravel::checkcollideV(rectsOf(block), rectsOf(blockv), static_cast<size_t>(index - 1), b);
    dragMinTop = b.minPos;
    dragMaxBottom = b.maxEnd;
}

void Form1::blockDown(bool vertical, int index, int button, float x, float y)
{
    if (button == 2) {
        PauseGame();
        return;
    }
    SetTimer();
    grabX = x;
    grabY = y;
    const BlockWidget* w = (vertical ? blockv : block)[static_cast<size_t>(index)];
    if (!vertical) {
        dragStartPos = w->x();
        dragMinLeft = gridOriginX;
        dragMaxRight = board->width() - gridOriginX;
        checkcollide(index);
        draggingHorizontal = 1;
    } else {
        dragStartPos = w->y();
        dragMinTop = gridOriginY;
        dragMaxBottom = board->height() - gridOriginY;
        checkcollideV(index);
        draggingVertical = 1;
    }
    puzzleInProgress = true;
}

void Form1::blockMove(bool vertical, int index, int button, float x, float y)
{
    const bool holding = vertical ? (draggingVertical == 1 && draggingHorizontal == 0)
                                  : (draggingHorizontal == 1 && draggingVertical == 0);
    if (button != 1 || !holding || TimerPuzzleStart.enabled())
        return;
    PlayStone();
    BlockWidget* w = (vertical ? blockv : block)[static_cast<size_t>(index)];
    if (!vertical) {
        const int p = dragStep(w->x(), x - grabX, w->width(), {dragMinLeft, dragMaxRight});
        w->move(p, w->y());
    } else {
        const int p = dragStep(w->y(), y - grabY, w->height(), {dragMinTop, dragMaxBottom});
        w->move(w->x(), p);
    }
}

void Form1::blockUp(bool vertical, int index)
{
    BlockWidget* w = (vertical ? blockv : block)[static_cast<size_t>(index)];
    // Only a release that ends a drag can count a move: a right press starts none, and its
    // release must not compare with the start of some earlier drag.
    const bool endsDrag = vertical ? draggingVertical == 1 : draggingHorizontal == 1;
    int snapped;
    if (!vertical) {
        snapped = snapPosition(w->x(), gridOriginX);
        w->move(snapped, w->y());
        draggingHorizontal = 0;
    } else {
        snapped = snapPosition(w->y(), gridOriginY);
        w->move(w->x(), snapped);
        draggingVertical = 0;
    }
    if (endsDrag && snapped != dragStartPos && Timer.tag() != "paused")
        MovesLbl->setText(QString::number(wholeNumber(MovesLbl->text().toStdString()) + 1));
    if (w->tag == "1")
        CheckWin(index, vertical ? 1 : 0);
    if (sound)
        sound->setStoneSoundPlayed(false);
}

void Form1::block_MouseDown(int index, int button, int, float x, float y) { blockDown(false, index, button, x, y); }
void Form1::blockv_MouseDown(int index, int button, int, float x, float y) { blockDown(true, index, button, x, y); }
void Form1::block_MouseMove(int index, int button, int, float x, float y) { blockMove(false, index, button, x, y); }
void Form1::blockv_MouseMove(int index, int button, int, float x, float y) { blockMove(true, index, button, x, y); }
void Form1::block_MouseUp(int index, int, int, float, float) { blockUp(false, index); }
void Form1::blockv_MouseUp(int index, int, int, float, float) { blockUp(true, index); }

// ---------------------------------------------------------------------------------------------
// The win

void Form1::CheckWin(int index, int axis)
{
    const BlockWidget* w = (axis == 1 ? blockv : block)[static_cast<size_t>(index)];
    const QRect g = w->geometry();
    if (!isWinningPosition({g.x(), g.y(), g.width(), g.height()}, axis == 1))
        return;

    ClearBlocks();
    PlayWin();
    winimage->show();
    winimage->raise();
    Timer.setEnabled(false);

    const WinResult r =
        applyWinToLines(playerLines, currentQuest, currentPuzzle, currentExplorer, elapsedSeconds,
                        MovesLbl->text().toStdString(), TimeBestLbl->text().toStdString(),
                        MovesBestLbl->text().toStdString());
    if (r.showRecordTime)
        ShowRecordTime();
    if (r.showRecordMoves)
        ShowRecordMoves();
    puzzleInProgress = false;
    justSolvedPuzzle = currentPuzzle;
    if (r.changed)
        SaveLines(playerLines, "data/player.dat");
}

void Form1::ShowRecordTime()
{
    RecordTimeImg->show();
}

void Form1::ShowRecordMoves()
{
    RecordMovesImg->show();
}

bool Form1::SaveLines(const std::vector<std::string>& lines, const std::string& relativeName)
{
    const std::string path = services_.locations.playerFile(relativeName.substr(relativeName.rfind('/') + 1));
    if (writeFileSafely(path, formatPlayerFile(lines))) {
        saveFailureReported_ = false;
        return true;
    }
    // The lines stay in memory as updated; the next save tries again.
    if (!saveFailureReported_) {
        saveFailureReported_ = true;
        services_.dialogs->message("Your progress could not be saved to " + path +
                                       ".\nThe game keeps it and tries again at the next save.",
                                   "Ravelnook");
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Clock and pause

void Form1::SetTimer()
{
    if (Timer.enabled())
        return;
    ButReset->show();
    elapsedSeconds = 0;
    Timer.setEnabled(true);
}

void Form1::Timer_Timer()
{
    // The clock holds at its largest value instead of overflowing.
    if (elapsedSeconds < kClockLimit)
        ++elapsedSeconds;
    TimeLbl->setText(QString::fromStdString(SecondsToClock(elapsedSeconds)));
}

void Form1::PauseGame()
{
    Plaque_start->hide();
    if (TimerPuzzleStart.enabled())
        return;
    board->hide();
    Timer.setEnabled(false);
    Timer.setTag("paused");
}

void Form1::Form_MouseDown(int)
{
    if (Timer.tag() != "paused")
        return;
    Timer.setTag("");
    board->show();
    Timer.setEnabled(true);
}

void Form1::board_MouseDown(int button)
{
    if (button == 2) {
        PauseGame();
        return;
    }
    if (!shown(target)) {
        map->show();
        board->hide();
    }
}

} // namespace ravel
