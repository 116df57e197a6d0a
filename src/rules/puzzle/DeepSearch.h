#pragma once
// Search for the deepest puzzles: whole connected components of the position graph are
// enumerated, then a breadth-first search backwards from every solved position of the component
// finds its farthest position. Start positions are random fills and mutations (a block added,
// removed, moved or changed) of the deepest positions found so far, so the search climbs.
// Work is done in rounds of jobs drawn from the seed; results depend only on the seed, the
// options and the number of rounds, not on the threads or the speed of the machine.
#include "rules/puzzle/BoardModel.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ravel {

// One connected component of the position graph, as seen from a position in it.
struct ComponentInfo {
    size_t states = 0;        // positions in the component
    size_t solvedStates = 0;  // positions with the target out
    int depth = -1;           // most moves any position needs; -1 when none can be solved
    PuzzleRecord deepest;     // a position needing `depth` moves (target first), exit and minimum set
    uint64_t key = 0;         // the same for every position of the component, differs between components
    bool complete = true;     // false when the component was larger than the limit
};

// Enumerates the component of the record's position (which must be valid). Gives up with
// complete = false past maxStates positions.
ComponentInfo analyzeComponent(const PuzzleRecord& record, size_t maxStates = 50'000'000);

struct DeepRecord {
    PuzzleRecord record;      // minimumMoves == depth, every non-target block needed
    int depth = 0;
    size_t componentStates = 0;
    double foundAfter = 0;    // seconds into the search
    long round = 0;           // round that found it
};

struct DeepSearchProgress {
    double seconds = 0;
    long rounds = 0;
    long components = 0;      // distinct components enumerated
    uint64_t states = 0;      // positions enumerated, repeats included
    int bestDepth = -1;
};

struct DeepSearchOptions {
    bool verticalTarget = false;
    std::vector<int> kinds;   // kinds of the other blocks; empty = all eight
    int minBlocks = 10;       // blocks of a start position, the target included
    int maxBlocks = 15;
    double seconds = 10;      // time budget; rounds in progress when it ends are dropped
    long rounds = 0;          // stop after this many rounds (0 = no limit)
    uint64_t seed = 1;
    int best = 10;            // how many results to keep
    int threads = 0;          // 0 = every core
    int jobsPerRound = 16;
    std::vector<PuzzleRecord> from; // known deep positions to climb from
    std::function<void(const DeepSearchProgress&)> progress; // called about once a second
    // Set from another thread to stop early; what earlier rounds found is still given.
    const std::atomic<bool>* cancel = nullptr;
};

struct DeepSearchResult {
    std::vector<DeepRecord> best; // deepest first, distinct components
    DeepSearchProgress totals;
    std::vector<std::pair<double, int>> bestOverTime; // (seconds, best depth) whenever it rose
};

std::optional<std::string> deepSearchOptionsProblem(const DeepSearchOptions& options);
DeepSearchResult deepSearch(const DeepSearchOptions& options);

// Drops, one after another, every non-target block whose removal leaves the minimum moves as they
// are. The record must be valid and solvable in record.minimumMoves moves.
PuzzleRecord pruneIdleBlocks(PuzzleRecord record);

} // namespace ravel
