#include "rules/puzzle/Hint.h"

namespace ravel {

Hint hintFor(const PuzzleSession& session, const SolveLimits& limits)
{
    Hint h;
    // The exit and the minimum play no part in the search.
    const PuzzleRecord record = session.record(1, 0, 0);
    const SolveResult r = solve(record, limits);
    if (r.status == SolveStatus::Unsolvable) {
        h.status = Hint::Status::NoSolution;
        return h;
    }
    if (!r.solved())
        return h;
    h.movesToGo = r.minimumMoves;
    if (r.moves.empty()) {
        h.status = Hint::Status::Solved;
        return h;
    }
    // Blocks never share a cell, so the first cell names the block.
    const SolverMove& m = r.moves.front();
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (int i = 1; i <= session.blockCount(axis); ++i) {
            const SessionBlock& b = session.block(axis, i);
            if (b.kind != m.kind || b.cell != m.from)
                continue;
            h.status = Hint::Status::Move;
            h.axis = axis;
            h.index = i;
            h.cells = axis == Axis::Horizontal ? m.to - m.from : (m.to - m.from) / 6;
            h.toCell = m.to;
            return h;
        }
    }
    return h;
}

} // namespace ravel
