#pragma once
// One puzzle in play: its blocks, the drag in progress, the move count, the clock's seconds and
// the pause. The window draws its widgets and labels from this and never reads them back.
#include "rules/puzzle/BoardModel.h"
#include "rules/puzzle/Dragging.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace ravel {

// Blocks live in two arrays, one per axis, numbered from 1 as the window's block widgets are.
enum class Axis : int { Horizontal = 0, Vertical = 1 };

struct SessionBlock {
    int kind = 0;
    Axis axis = Axis::Horizontal;
    bool target = false;
    Rect rect;
};

// A block put down at a new place: its Left (horizontal) or Top (vertical) before and after.
struct SessionMove {
    Axis axis = Axis::Horizontal;
    int index = 0;
    int from = 0;
    int to = 0;
    bool operator==(const SessionMove&) const = default;
};

// Left for a horizontal block, Top for a vertical one.
int along(const Rect& r, Axis axis);
// The first cell a block at rest covers, or -1 off the grid.
int firstCell(const Rect& r);

class PuzzleSession {
public:
    // The largest number of seconds the clock holds.
    static constexpr int kClockLimit = 32767;

    // ---- the board
    void clearBlocks();
    // Places a block of a known kind with its first cell at `cell`; its number in its axis's
    // array, or 0 for a kind that is not in the table.
    int addBlock(int kind, int cell);
    int blockCount(Axis axis) const { return static_cast<int>(arr(axis).size()); }
    // Numbered from 1; the caller keeps to 1..blockCount.
    const SessionBlock& block(Axis axis, int index) const { return arr(axis).at(static_cast<std::size_t>(index - 1)); }
    std::vector<Rect> rects(Axis axis) const;

    // The board as cells, row by row: 0 for an empty cell, else the block's number, vertical
    // blocks counted on after the horizontal ones.
    std::array<int, 36> cells() const;
    // The board as it stands as a puzzle record; blocks off their cells are left out.
    PuzzleRecord record(int boardNumber, int minimumMoves, int exitCell) const;

    // ---- one puzzle: counters back to their start, nothing held, no history
    void startPuzzle();

    // ---- dragging
    // A left or middle press: remembers the grab point and the start, computes the free interval.
    void press(Axis axis, int index, float x, float y);
    // A pointer step. It is a drag step (true) when exactly the left button is held, this axis is
    // held and the other is not, and the build-up is over; the block then follows the pointer's
    // travel, clamped to its free interval.
    bool drag(Axis axis, int index, int buttons, float x, float y, bool buildUpRunning);
    struct Release {
        bool counted = false; // one move more
        bool target = false;  // the released block is the target: the win must be checked
    };
    // Any release: snaps the block to its cell, ends the drag, counts a move when the release
    // ends a drag at a new place while the clock is not paused. A drag that ends at a new place
    // while paused counts nothing, so the history no longer leads to the board: it is dropped
    // (nothing to undo or redo) and the counter keeps its number.
    Release release(Axis axis, int index);
    // The target at its exit: horizontal with its first cell in column 4, vertical in row 0.
    bool won(Axis axis, int index) const;
    // Sets the held block's free interval from the blocks as they stand (done by a press).
    void checkcollide(Axis axis, int index) { bounds_[static_cast<int>(axis)] = freeInterval(axis, index); }
    bool holding(Axis axis) const { return held_[static_cast<int>(axis)]; }
    DragBounds bounds(Axis axis) const { return bounds_[static_cast<int>(axis)]; }
    int dragStartPos() const { return dragStartPos_; }

    // ---- whole cells, with the same collision rules as a drag
    // How far (in cells, negative for left or up) a block at rest may slide each way.
    struct Reach {
        int back = 0;
        int forward = 0;
    };
    Reach reach(Axis axis, int index) const;
    // Slides a block by whole cells without counting anything; false when the way is blocked.
    bool slide(Axis axis, int index, int cells);
    // Puts a block down `cells` cells away as one move (the history grows, redo is dropped).
    bool moveBlock(Axis axis, int index, int cells);
    // Takes back (or gives back) the last move: the block returns to where that move started.
    // False when there is nothing to take back or the way is no longer free.
    bool undo();
    bool redo();
    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < history_.size(); }
    // Moves from the start up to the board as it stands, then any that were taken back.
    const std::vector<SessionMove>& history() const { return history_; }
    // The move undo would take back or redo would give back; only when canUndo / canRedo.
    const SessionMove& lastDone() const { return history_.at(done_ - 1); }
    const SessionMove& nextUndone() const { return history_.at(done_); }
    void clearHistory()
    {
        history_.clear();
        done_ = 0;
    }

    // ---- counters
    int moves() const { return moves_; }
    int elapsedSeconds() const { return elapsedSeconds_; }
    void setElapsedSeconds(int s) { elapsedSeconds_ = s < 0 ? 0 : (s > kClockLimit ? kClockLimit : s); }
    // One second of the clock; it holds at its limit instead of overflowing.
    void tick();
    bool clockRunning() const { return clockRunning_; }
    // Starts the clock from 0 unless it runs; true when it started.
    bool startClock();
    void stopClock() { clockRunning_ = false; }
    bool paused() const { return paused_; }
    void pause();
    // Forgets a pause without starting the clock (leaving the puzzle).
    void clearPause() { paused_ = false; }
    // Ends a pause; the clock counts on from where it stood.
    void resume();
    // A press on a block started the puzzle; leaving then asks first.
    bool inProgress() const { return inProgress_; }
    void setInProgress(bool on) { inProgress_ = on; }

private:
    std::vector<SessionBlock>& arr(Axis axis) { return blocks_[static_cast<int>(axis)]; }
    const std::vector<SessionBlock>& arr(Axis axis) const { return blocks_[static_cast<int>(axis)]; }
    SessionBlock& at(Axis axis, int index) { return arr(axis).at(static_cast<std::size_t>(index - 1)); }
    DragBounds freeInterval(Axis axis, int index) const;
    void setAlong(Axis axis, int index, int pos);
    void record(Axis axis, int index, int from, int to);

    std::array<std::vector<SessionBlock>, 2> blocks_;
    std::vector<std::pair<Axis, int>> order_; // placement order, for the record
    std::array<bool, 2> held_{};
    std::array<DragBounds, 2> bounds_{horizontalStartBounds(), verticalStartBounds()};
    float grabX_ = 0;
    float grabY_ = 0;
    int dragStartPos_ = 0;
    int moves_ = 0;
    int elapsedSeconds_ = 0;
    bool clockRunning_ = false;
    bool paused_ = false;
    bool inProgress_ = false;
    std::vector<SessionMove> history_;
    std::size_t done_ = 0;
};

} // namespace ravel
