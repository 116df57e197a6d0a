#pragma once
// Complete enumeration of a class of puzzles on the 6 x 6 board: every position once, split into
// connected components; for each component its size, its number of solved positions, its depth
// (most moves any of its positions needs) and its deepest position. The interesting puzzles are
// kept: solvable, the deepest of their component, and minimal (taking any block away lowers the
// moves needed or makes the puzzle unsolvable).
//
// Blocks never leave their line nor pass each other there, so a component lies inside one
// arrangement of block lengths per line. The work is split into chunks of such arrangements
// (by the rows' lengths); a chunk's result depends on nothing else, so chunks run in any order,
// on any thread or machine, and are merged by number.
#include "rules/puzzle/BoardModel.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

struct EnumerationClass {
    std::vector<int> lengths{2, 3}; // lengths of the other blocks, on both axes
    bool verticalTarget = false;    // the 2-cell target: leaves right (h) or by the top (v)
    // Rows (or columns) the target may stand in. Empty: 3, 4 and 5 (columns 0, 1, 2), which
    // holds every position once up to its mirror image (rows 0..2 mirror rows 5..3).
    std::vector<int> targetLines;
    bool fullLines = false; // whether a line may be filled end to end (such blocks never move)
    // One-cell fixed walls (0 to 2) on any cells outside the target's line; a wall counts as a
    // cell of its lines (a line it fills is full), and a puzzle is minimal only when taking away
    // any wall lowers its moves too, so each puzzle belongs to the class of its own wall count.
    int walls = 0;
    // The target's line holds the target alone.

    std::vector<int> lines() const; // targetLines, or the default
    bool operator==(const EnumerationClass&) const = default;
};

// "lengths=2,3 target=h lines=2 full=no": the class as the journal and the summary write it.
std::string describeClass(const EnumerationClass& c);
std::optional<EnumerationClass> parseClass(std::string_view text);
std::optional<std::string> classProblem(const EnumerationClass& c);

struct EnumerationTotals {
    uint64_t positions = 0;
    uint64_t components = 0;
    uint64_t solvableComponents = 0;
    uint64_t solvablePositions = 0;
    std::vector<uint64_t> componentsByDepth; // solvable components by depth
    std::vector<uint64_t> puzzlesByDepth;    // interesting puzzles by depth
    void add(const EnumerationTotals& o);
    bool operator==(const EnumerationTotals&) const = default;
};

// One interesting puzzle as the database holds it:
// "<depth> <component positions> <solved positions> <board> <record>", the board 36 cells row by
// row ('o' empty, 'A' the target, 'B'.. the other blocks in the order of their first cell).
struct ChunkResult {
    uint64_t chunk = 0;
    EnumerationTotals totals;
    std::vector<std::string> puzzles;
    bool operator==(const ChunkResult&) const = default;
};

uint64_t chunkCount(const EnumerationClass& c);
// Deterministic: the same class and chunk give the same result anywhere.
ChunkResult runChunk(const EnumerationClass& c, uint64_t chunk, std::atomic<uint64_t>* positionsDone = nullptr);

// The journal's text of one chunk, ending with its own check line; and its reader, which refuses
// anything that is not a complete, unchanged chunk of at most maxPuzzles puzzles.
std::string formatChunk(const ChunkResult& r);
std::optional<ChunkResult> parseChunk(std::string_view text, size_t maxPuzzles = 50'000'000);

// Every component of the record's arrangement of block lengths per line (the record's own
// positions do not matter), in the order of their packed positions. For tests and tools.
struct ComponentSummary {
    uint64_t states = 0;
    uint64_t solved = 0;
    int depth = -1;        // -1 when no position of it can be solved
    PuzzleRecord deepest;  // when solvable: the deepest position, minimumMoves = depth
    bool minimal = false;
};
std::vector<ComponentSummary> enumerateShape(const PuzzleRecord& shape);
// The component of a valid record's position; states = 0 for an invalid one.
ComponentSummary componentOf(const PuzzleRecord& record);

// The output folder: journal.txt (chunks as they finish, appended and flushed), then puzzles.txt
// (every interesting puzzle, by chunk) and summary.txt (the class and its totals).
struct EnumerationProgress {
    uint64_t chunksDone = 0;
    uint64_t chunksTotal = 0;
    uint64_t chunksResumed = 0;
    uint64_t positions = 0;     // positions enumerated in this run
    double seconds = 0;
    double secondsLeft = -1;    // estimate; -1 until there is something to go by
};
std::string progressLine(const EnumerationProgress& p);

class Journal {
public:
    // Opens or creates folder/journal.txt for the class; keeps the complete chunks already there
    // and cuts off a chunk left half-written by a kill. Holds folder/journal.lock while open, so
    // a second run on the same folder is refused. Nothing and *why when it cannot.
    static std::optional<Journal> open(const std::string& folder, const EnumerationClass& c, std::string* why);
    const std::vector<ChunkResult>& done() const { return done_; }
    std::vector<uint64_t> remaining() const; // chunk numbers not done, in the order to run them
    bool append(const ChunkResult& r, std::string* why);
    // Writes puzzles.txt and summary.txt once every chunk is done.
    bool writeDatabase(EnumerationTotals* totals, std::string* why) const;
    uint64_t chunksTotal() const { return total_; }

private:
    std::string folder_;
    EnumerationClass class_;
    uint64_t total_ = 0;
    std::vector<ChunkResult> done_;
    std::vector<bool> isDone_;
    std::shared_ptr<void> lock_; // holds the folder's lock while the journal is open
};

struct EnumerateOptions {
    EnumerationClass cls;
    std::string folder;
    int threads = 0;           // 0: every core
    uint64_t maxChunks = 0;    // stop after this many chunks of this run (0: all); for tests
    std::function<void(const EnumerationProgress&)> progress; // about once a second
};
struct EnumerateOutcome {
    bool ok = false;
    bool complete = false;     // every chunk done and the database written
    std::string error;
    EnumerationTotals totals;  // when complete
    EnumerationProgress last;
};
EnumerateOutcome runEnumeration(const EnumerateOptions& o);

} // namespace ravel
