#pragma once
// A puzzle session holding the blocks of a record, ready for moves.
#include "rules/puzzle/BoardModel.h"
#include "rules/puzzle/PuzzleSession.h"

#include <string>

namespace ravel::testing {

inline PuzzleSession sessionOf(const PuzzleRecord& r)
{
    PuzzleSession s;
    s.startPuzzle();
    for (const BlockSpec& b : r.blocks)
        s.addBlock(b.kind, b.cell);
    return s;
}

inline PuzzleSession sessionOf(const std::string& record) { return sessionOf(*parseRecord(record)); }

} // namespace ravel::testing
