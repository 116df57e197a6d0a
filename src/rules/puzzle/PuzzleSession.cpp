#include "rules/puzzle/PuzzleSession.h"

#include <algorithm>

namespace ravel {

namespace {

int origin(Axis axis) { return axis == Axis::Horizontal ? kGridOriginX : kGridOriginY; }
int length(const Rect& r, Axis axis) { return axis == Axis::Horizontal ? r.width : r.height; }
Axis other(Axis axis) { return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }

} // namespace

int along(const Rect& r, Axis axis) { return axis == Axis::Horizontal ? r.left : r.top; }

int firstCell(const Rect& r)
{
    const int x = r.left - kGridOriginX - kBlockInset;
    const int y = r.top - kGridOriginY - kBlockInset;
    if (x < 0 || y < 0 || x % kCellPitch != 0 || y % kCellPitch != 0)
        return -1;
    const int col = x / kCellPitch;
    const int row = y / kCellPitch;
    return col < 6 && row < 6 ? row * 6 + col : -1;
}

// ---- the board

void PuzzleSession::clearBlocks()
{
    for (auto& a : blocks_)
        a.clear();
    order_.clear();
    held_ = {};
    // The history names blocks by number: it belongs to these blocks only.
    clearHistory();
}

int PuzzleSession::addBlock(int kind, int cell)
{
    const KindInfo* k = kindInfo(kind);
    if (!k)
        return 0;
    const Axis axis = k->horizontal ? Axis::Horizontal : Axis::Vertical;
    arr(axis).push_back({kind, axis, k->target, blockRect(*k, cell)});
    order_.push_back({axis, blockCount(axis)});
    return blockCount(axis);
}

std::vector<Rect> PuzzleSession::rects(Axis axis) const
{
    std::vector<Rect> out;
    out.reserve(arr(axis).size());
    for (const SessionBlock& b : arr(axis))
        out.push_back(b.rect);
    return out;
}

std::array<int, 36> PuzzleSession::cells() const
{
    std::array<int, 36> grid{};
    int number = 0;
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (const SessionBlock& b : arr(axis)) {
            ++number;
            const int first = firstCell(b.rect);
            const KindInfo* k = kindInfo(b.kind);
            if (first < 0 || !k)
                continue;
            for (int i = 0; i < k->cells; ++i) {
                const int row = first / 6 + (axis == Axis::Vertical ? i : 0);
                const int col = first % 6 + (axis == Axis::Horizontal ? i : 0);
                if (row < 6 && col < 6)
                    grid[static_cast<std::size_t>(row * 6 + col)] = number;
            }
        }
    }
    return grid;
}

PuzzleRecord PuzzleSession::record(int boardNumber, int minimumMoves, int exitCell) const
{
    PuzzleRecord r{boardNumber, minimumMoves, exitCell, {}};
    // In the order the blocks were placed, so an untouched board gives back its own record.
    for (const auto& [axis, index] : order_) {
        if (index > blockCount(axis))
            continue;
        const SessionBlock& b = block(axis, index);
        const int cell = firstCell(b.rect);
        if (cell >= 0)
            r.blocks.push_back({b.kind, cell});
    }
    return r;
}

void PuzzleSession::startPuzzle()
{
    held_ = {};
    moves_ = 0;
    elapsedSeconds_ = 0;
    paused_ = false;
    inProgress_ = false;
    history_.clear();
    done_ = 0;
}

// ---- dragging

DragBounds PuzzleSession::freeInterval(Axis axis, int index) const
{
    const auto horizontal = rects(Axis::Horizontal);
    const auto vertical = rects(Axis::Vertical);
    const auto i = static_cast<std::size_t>(index - 1);
    DragBounds b;
    if (axis == Axis::Horizontal) {
        b = horizontalStartBounds();
        ravel::checkcollide(horizontal, vertical, i, b);
    } else {
        b = verticalStartBounds();
        ravel::checkcollideV(horizontal, vertical, i, b);
    }
    return b;
}

void PuzzleSession::setAlong(Axis axis, int index, int pos)
{
    Rect& r = at(axis, index).rect;
    (axis == Axis::Horizontal ? r.left : r.top) = pos;
}

void PuzzleSession::press(Axis axis, int index, float x, float y)
{
    grabX_ = x;
    grabY_ = y;
    dragStartPos_ = along(block(axis, index).rect, axis);
    checkcollide(axis, index);
    held_[static_cast<int>(axis)] = true;
    inProgress_ = true;
}

bool PuzzleSession::drag(Axis axis, int index, int buttons, float x, float y, bool buildUpRunning)
{
    if (buttons != 1 || !holding(axis) || holding(other(axis)) || buildUpRunning)
        return false;
    const Rect& r = block(axis, index).rect;
    const double travel = axis == Axis::Horizontal ? x - grabX_ : y - grabY_;
    setAlong(axis, index, dragStep(along(r, axis), travel, length(r, axis), bounds(axis)));
    return true;
}

PuzzleSession::Release PuzzleSession::release(Axis axis, int index)
{
    // Only a release that ends a drag can count: a right press starts none, and its release must
    // not compare with the start of some earlier drag.
    const bool endsDrag = holding(axis);
    const int snapped = snapPosition(along(block(axis, index).rect, axis), origin(axis));
    setAlong(axis, index, snapped);
    held_[static_cast<int>(axis)] = false;
    Release r;
    if (endsDrag && snapped != dragStartPos_ && !paused_) {
        ++moves_;
        record(axis, index, dragStartPos_, snapped);
        r.counted = true;
    } else if (endsDrag && snapped != dragStartPos_) {
        clearHistory();
    }
    r.target = block(axis, index).target;
    return r;
}

bool PuzzleSession::won(Axis axis, int index) const
{
    return isWinningPosition(block(axis, index).rect, axis == Axis::Vertical);
}

// ---- whole cells

PuzzleSession::Reach PuzzleSession::reach(Axis axis, int index) const
{
    // Exactly where a drag could leave the block: anywhere in its free interval, then snapped.
    const Rect& r = block(axis, index).rect;
    const DragBounds b = freeInterval(axis, index);
    const int pos = along(r, axis);
    const int lo = std::min(pos, snapPosition(b.minPos, origin(axis)));
    const int hi = std::max(pos, snapPosition(b.maxEnd - length(r, axis), origin(axis)));
    return {(lo - pos) / kCellPitch, (hi - pos) / kCellPitch};
}

bool PuzzleSession::slide(Axis axis, int index, int cells)
{
    const Reach r = reach(axis, index);
    if (cells < r.back || cells > r.forward)
        return false;
    setAlong(axis, index, along(block(axis, index).rect, axis) + cells * kCellPitch);
    return true;
}

void PuzzleSession::record(Axis axis, int index, int from, int to)
{
    history_.resize(done_);
    history_.push_back({axis, index, from, to});
    done_ = history_.size();
}

bool PuzzleSession::moveBlock(Axis axis, int index, int cells)
{
    const int from = along(block(axis, index).rect, axis);
    if (cells == 0 || !slide(axis, index, cells))
        return false;
    ++moves_;
    record(axis, index, from, from + cells * kCellPitch);
    return true;
}

bool PuzzleSession::undo()
{
    if (!canUndo())
        return false;
    const SessionMove& m = history_[done_ - 1];
    if (m.index > blockCount(m.axis) || along(block(m.axis, m.index).rect, m.axis) != m.to ||
        !slide(m.axis, m.index, (m.from - m.to) / kCellPitch))
        return false;
    --done_;
    --moves_;
    return true;
}

bool PuzzleSession::redo()
{
    if (!canRedo())
        return false;
    const SessionMove& m = history_[done_];
    if (m.index > blockCount(m.axis) || along(block(m.axis, m.index).rect, m.axis) != m.from ||
        !slide(m.axis, m.index, (m.to - m.from) / kCellPitch))
        return false;
    ++done_;
    ++moves_;
    return true;
}

// ---- counters

void PuzzleSession::tick()
{
    if (elapsedSeconds_ < kClockLimit)
        ++elapsedSeconds_;
}

bool PuzzleSession::startClock()
{
    if (clockRunning_)
        return false;
    elapsedSeconds_ = 0;
    clockRunning_ = true;
    return true;
}

void PuzzleSession::pause()
{
    clockRunning_ = false;
    paused_ = true;
}

void PuzzleSession::resume()
{
    paused_ = false;
    clockRunning_ = true;
}

} // namespace ravel
