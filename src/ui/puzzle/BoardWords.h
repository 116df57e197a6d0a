#pragma once
// The board in words, for a screen reader: where a block lies, how far a move takes it, the hint.
#include "rules/puzzle/Hint.h"
#include "rules/puzzle/PuzzleSession.h"

#include <QString>

namespace ravel {

// "Explorer block" or "Block".
QString blockKindWords(const SessionBlock& b);
// "row 5, columns 1 to 2", counted from 1; empty for a block off the grid.
QString blockPlaceWords(const SessionBlock& b);
// "the Explorer block", or "the block at rows 4 to 5, column 3".
QString blockCalled(const SessionBlock& b);
// "two cells left", "one cell down".
QString cellsWords(Axis axis, int cells);
// "Move the Explorer block one cell right"; empty for a hint that shows no move.
QString hintMoveWords(const PuzzleSession& s, const Hint& h);
// "12 moves to go", "Solved", or why a board has no hint.
QString hintWords(const Hint& h);

} // namespace ravel
