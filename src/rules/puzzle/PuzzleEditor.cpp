#include "rules/puzzle/PuzzleEditor.h"

namespace ravel {

namespace {

// The kind of the same length on the other axis.
int turnedKind(int kind)
{
    switch (kind) {
    case 20: return 21;
    case 21: return 20;
    case 1: case 2: case 3: case 4: return kind + 10;
    case 11: case 12: case 13: case 14: return kind - 10;
    default: return 0;
    }
}

bool isExitCell(int cell)
{
    return (cell >= 0 && cell <= 5) || (cell > 5 && cell <= 35 && cell % 6 == 5);
}

} // namespace

std::optional<int> exitFacing(int kind, int cell)
{
    const KindInfo* k = kindInfo(kind);
    if (!k || cell < 0 || cell > 35)
        return std::nullopt;
    if (!k->horizontal)
        return cell % 6;
    if (cell / 6 == 0)
        return std::nullopt;
    return cell / 6 * 6 + 5;
}

PuzzleEditor::PuzzleEditor(const PuzzleRecord& record)
{
    load(record);
    undo_.clear();
}

EditRefusal PuzzleEditor::load(const PuzzleRecord& record)
{
    // Only what fits is taken: the editor's board never holds an overlap or a second Explorer.
    PuzzleEditor fitted;
    for (const BlockSpec& b : record.blocks)
        if (fitted.canPlace(b.kind, b.cell) == EditRefusal::None)
            fitted.state_.blocks.push_back(b);
    State next = fitted.state_;
    next.board = record.boardNumber >= 1 && record.boardNumber <= 10 ? record.boardNumber : 1;
    if (isExitCell(record.exitCell))
        next.exit = record.exitCell;
    return commit(std::move(next));
}

std::vector<int> PuzzleEditor::cellsOf(const BlockSpec& block)
{
    std::vector<int> cells;
    if (const KindInfo* k = kindInfo(block.kind))
        for (int c = 0; c < k->cells; ++c)
            cells.push_back(k->horizontal ? block.cell + c : block.cell + 6 * c);
    return cells;
}

int PuzzleEditor::blockAt(int cell) const
{
    for (size_t i = 0; i < state_.blocks.size(); ++i)
        for (int c : cellsOf(state_.blocks[i]))
            if (c == cell)
                return static_cast<int>(i);
    return -1;
}

EditRefusal PuzzleEditor::canPlace(int kind, int cell, int ignoring) const
{
    const KindInfo* k = kindInfo(kind);
    if (!k)
        return EditRefusal::UnknownKind;
    if (cell < 0 || cell > 35 || (k->horizontal ? cell % 6 : cell / 6) + k->cells > kGridSize)
        return EditRefusal::OffGrid;
    for (size_t i = 0; i < state_.blocks.size(); ++i) {
        if (static_cast<int>(i) == ignoring)
            continue;
        if (k->target && kindInfo(state_.blocks[i].kind)->target)
            return EditRefusal::SecondExplorer;
        for (int a : cellsOf(state_.blocks[i]))
            for (int b : cellsOf({kind, cell}))
                if (a == b)
                    return EditRefusal::Overlap;
    }
    return EditRefusal::None;
}

EditRefusal PuzzleEditor::commit(State next)
{
    if (next.blocks == state_.blocks && next.exit == state_.exit && next.board == state_.board)
        return EditRefusal::Unchanged;
    undo_.push_back(std::move(state_));
    state_ = std::move(next);
    redo_.clear();
    ++revision_;
    return EditRefusal::None;
}

EditRefusal PuzzleEditor::place(int kind, int cell)
{
    if (auto why = canPlace(kind, cell); why != EditRefusal::None)
        return why;
    State next = state_;
    next.blocks.push_back({kind, cell});
    return commit(std::move(next));
}

EditRefusal PuzzleEditor::move(int index, int cell)
{
    if (index < 0 || index >= static_cast<int>(state_.blocks.size()))
        return EditRefusal::NoSuchBlock;
    const int kind = state_.blocks[size_t(index)].kind;
    if (auto why = canPlace(kind, cell, index); why != EditRefusal::None)
        return why;
    State next = state_;
    next.blocks[size_t(index)].cell = cell;
    return commit(std::move(next));
}

EditRefusal PuzzleEditor::turn(int index)
{
    if (index < 0 || index >= static_cast<int>(state_.blocks.size()))
        return EditRefusal::NoSuchBlock;
    const BlockSpec b = state_.blocks[size_t(index)];
    const int kind = turnedKind(b.kind);
    if (auto why = canPlace(kind, b.cell, index); why != EditRefusal::None)
        return why;
    State next = state_;
    next.blocks[size_t(index)].kind = kind;
    return commit(std::move(next));
}

EditRefusal PuzzleEditor::remove(int index)
{
    if (index < 0 || index >= static_cast<int>(state_.blocks.size()))
        return EditRefusal::NoSuchBlock;
    State next = state_;
    next.blocks.erase(next.blocks.begin() + index);
    return commit(std::move(next));
}

EditRefusal PuzzleEditor::setExit(int cell)
{
    if (!isExitCell(cell))
        return EditRefusal::NotAnExit;
    State next = state_;
    next.exit = cell;
    return commit(std::move(next));
}

EditRefusal PuzzleEditor::setBoard(int boardNumber)
{
    if (boardNumber < 1 || boardNumber > 10)
        return EditRefusal::NoSuchBoard;
    State next = state_;
    next.board = boardNumber;
    return commit(std::move(next));
}

bool PuzzleEditor::undo()
{
    if (undo_.empty())
        return false;
    redo_.push_back(std::move(state_));
    state_ = std::move(undo_.back());
    undo_.pop_back();
    ++revision_;
    return true;
}

bool PuzzleEditor::redo()
{
    if (redo_.empty())
        return false;
    undo_.push_back(std::move(state_));
    state_ = std::move(redo_.back());
    redo_.pop_back();
    ++revision_;
    return true;
}

EditorMissing PuzzleEditor::missing() const
{
    const BlockSpec* explorer = nullptr;
    for (const BlockSpec& b : state_.blocks)
        if (kindInfo(b.kind)->target)
            explorer = &b;
    if (!explorer)
        return EditorMissing::Explorer;
    if (!state_.exit)
        return EditorMissing::Exit;
    if (exitFacing(explorer->kind, explorer->cell) != state_.exit)
        return EditorMissing::ExitNotFacing;
    return EditorMissing::None;
}

std::optional<PuzzleRecord> PuzzleEditor::record(int minimumMoves) const
{
    if (missing() != EditorMissing::None)
        return std::nullopt;
    return PuzzleRecord{state_.board, minimumMoves, *state_.exit, state_.blocks};
}

} // namespace ravel
