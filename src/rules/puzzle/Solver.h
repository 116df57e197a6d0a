#pragma once
// Exact minimum moves of a puzzle under the game's rules: one move is one drag of one block over
// any number of free cells along its axis; a horizontal target is out when its first cell is in
// column 4 (any row), a vertical target when its first cell is in row 0.
#include "rules/puzzle/BoardModel.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

struct SolverMove {
    int block = 0; // index in the record's block list, from 0
    int kind = 0;
    int from = 0;  // first cell before the drag
    int to = 0;    // first cell after the drag
    bool operator==(const SolverMove&) const = default;
};

enum class SolveStatus {
    Solved,
    Unsolvable,
    Invalid,   // the position breaks the rules (positionProblem says why)
    TooLarge,  // gave up: more states than SolveLimits::maxStates
    Cancelled, // SolveLimits::cancel was set
};

struct SolveResult {
    SolveStatus status = SolveStatus::Invalid;
    int minimumMoves = -1;         // only when Solved
    std::vector<SolverMove> moves; // one shortest solution, only when Solved
    size_t statesVisited = 0;
    std::string problem;           // why, when Invalid or TooLarge

    bool solved() const { return status == SolveStatus::Solved; }
};

struct SolveLimits {
    // Bounds memory (about 20 bytes a state) on hostile records; real puzzles stay far below.
    size_t maxStates = 4'000'000;
    // Looked at every few thousand positions: a solve nobody waits for any more stops early.
    const std::atomic<bool>* cancel = nullptr;
};

// Why the position cannot be played, or nothing: a kind outside the table, a cell outside 0..35,
// a block reaching past the grid's edge, two blocks sharing a cell, not exactly one target.
std::optional<std::string> positionProblem(const PuzzleRecord& record);

// Whether the target is already out.
bool isSolvedPosition(const PuzzleRecord& record);

// Breadth-first search from the record's position; the blocks of the result are in record order.
SolveResult solve(const PuzzleRecord& record, const SolveLimits& limits = {});

// The exit cell that marks the side the target leaves by: the last cell of its row for a
// horizontal target, its column in row 0 for a vertical one. A horizontal target in row 0 has
// none: the marker of cell 5 is drawn above the grid, which would show a top exit.
std::optional<int> expectedExitCell(const PuzzleRecord& record);

// Everything a shipped record must satisfy: well-formed, the exit marker on the target's side,
// a valid position, solvable, and minimumMoves equal to the true minimum. Nothing when fine.
std::optional<std::string> recordProblem(std::string_view text, const SolveLimits& limits = {});

// The record with its positions applied move by move (for tests and tools).
PuzzleRecord applyMoves(PuzzleRecord record, const std::vector<SolverMove>& moves);

} // namespace ravel
