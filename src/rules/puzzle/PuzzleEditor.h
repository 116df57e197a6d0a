#pragma once
// The board of the puzzle editor in cells: blocks of the ten kinds placed, moved, turned and
// deleted, the exit set, every edit undoable. An edit the board cannot take is refused with its
// reason and changes nothing. Views draw from it; the verdict (EditorVerdict) solves its record.
#include "rules/puzzle/BoardModel.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ravel {

enum class EditRefusal {
    None,
    NoSuchBlock,    // no block at that index
    UnknownKind,    // not one of the ten kinds
    OffGrid,        // the block would reach past the edge
    Overlap,        // the block would share a cell with another
    SecondExplorer, // the board already has its Explorer
    NotAnExit,      // exits lie above the top row (cells 0..5) or right of rows 1..5 (11, 17, .., 35)
    NoSuchBoard,    // board numbers are 1..10
    Unchanged,      // the edit would leave the board as it is
};

// What keeps the board from being a puzzle, the first that applies.
enum class EditorMissing {
    None,
    Explorer,         // "Place your Explorer"
    Exit,             // no exit yet
    ExitNotFacing,    // the exit is not at the end of the Explorer's line
};

// The exit cell on the side a target at that place leaves by: the end of a horizontal target's
// row, the top of a vertical target's column; nothing for a horizontal target in row 0.
std::optional<int> exitFacing(int kind, int cell);

class PuzzleEditor {
public:
    PuzzleEditor() = default;
    // Starts from a puzzle (edited again); the history starts empty.
    explicit PuzzleEditor(const PuzzleRecord& record);

    const std::vector<BlockSpec>& blocks() const { return state_.blocks; }
    std::optional<int> exitCell() const { return state_.exit; }
    int boardNumber() const { return state_.board; }
    // The index of the block covering the cell, or -1.
    int blockAt(int cell) const;
    // The cells a block covers.
    static std::vector<int> cellsOf(const BlockSpec& block);
    // Counts every change of the board, undo and redo included: a verdict belongs to one count.
    std::uint64_t revision() const { return revision_; }

    EditRefusal place(int kind, int cell);
    EditRefusal move(int index, int cell);
    // Horizontal ↔ vertical with the same length, keeping its first cell.
    EditRefusal turn(int index);
    EditRefusal remove(int index);
    EditRefusal setExit(int cell);
    EditRefusal setBoard(int boardNumber); // 1..10
    // The whole board replaced by a puzzle's (a pasted code), as one edit that undo takes back.
    EditRefusal load(const PuzzleRecord& record);
    // Where the block at `index` could go, as EditRefusal::None or why not (for a drag's preview).
    EditRefusal canPlace(int kind, int cell, int ignoring = -1) const;

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    bool undo();
    bool redo();

    EditorMissing missing() const;
    // The puzzle as a record with these minimum moves, once nothing is missing.
    std::optional<PuzzleRecord> record(int minimumMoves = 0) const;

private:
    struct State {
        std::vector<BlockSpec> blocks;
        std::optional<int> exit;
        int board = 1;
    };
    EditRefusal commit(State next);

    State state_;
    std::vector<State> undo_, redo_;
    std::uint64_t revision_ = 0;
};

} // namespace ravel
