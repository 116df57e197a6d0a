#pragma once
// Puzzle generator: random fills whose whole connected position graph is explored, then a
// position at the wanted distance from the nearest win is picked and stripped of blocks that do
// not matter. The same options and seed give the same puzzles on every platform.
#include "rules/puzzle/BoardModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ravel {

struct GeneratorOptions {
    uint64_t seed = 1;
    int count = 1;
    int minMoves = 5;    // wanted minimum moves, inclusive range
    int maxMoves = 15;
    int minBlocks = 6;   // blocks in the puzzle, the target included
    int maxBlocks = 12;
    bool verticalTarget = false;
    int minBoard = 1;    // board backgrounds drawn from this range
    int maxBoard = 6;
    // Kinds the other blocks are drawn from, uniformly; repeat a kind to make it more common.
    // Empty: a mix of every non-target kind, mostly 2- and 3-cell blocks.
    std::vector<int> kinds;
    // Spread the minimum moves evenly from minMoves to maxMoves, in that order; otherwise each
    // puzzle is the hardest its position graph offers within the range.
    bool rising = true;
    long maxAttempts = 0; // random fills to try before giving up; 0 = 20,000 per puzzle
};

struct GeneratorResult {
    std::vector<PuzzleRecord> puzzles; // minimumMoves and exitCell filled in
    long attempts = 0;
    bool complete = false;             // all `count` puzzles were found
};

// Why the options cannot work, or nothing.
std::optional<std::string> generatorOptionsProblem(const GeneratorOptions& options);

// Puzzles as asked; fewer than `count` when the attempts ran out (complete is false then).
GeneratorResult generatePuzzles(const GeneratorOptions& options);

// Index of a non-target block whose removal leaves the minimum moves unchanged (it does not
// matter), or nothing when every block matters. The record must be valid and solvable.
std::optional<size_t> idleBlock(const PuzzleRecord& record);

// The blocks sorted, ignoring board, minimum and exit: two puzzles with the same key are the
// same puzzle.
std::string positionKey(const PuzzleRecord& record);

} // namespace ravel
