#pragma once
// The hint: the first move of a shortest solution from the board as it stands.
#include "rules/puzzle/PuzzleSession.h"
#include "rules/puzzle/Solver.h"

namespace ravel {

struct Hint {
    enum class Status {
        Move,       // move `index` of `axis` by `cells` (negative: left or up)
        Solved,     // the target is already out
        NoSolution, // no sequence of moves frees the target
        Unknown,    // the board breaks the rules or is too large to search
    };
    Status status = Status::Unknown;
    Axis axis = Axis::Horizontal;
    int index = 0;
    int cells = 0;
    int toCell = -1;    // the block's first cell after the move
    int movesToGo = -1; // moves of a shortest solution, this one included
};

Hint hintFor(const PuzzleSession& session, const SolveLimits& limits = {});

} // namespace ravel
