#include "rules/puzzle/Generator.h"

#include "rules/puzzle/Solver.h"
#include "rules/puzzle/SolverGraph.h"

#include <algorithm>
#include <random>
#include <set>
#include <cstdlib>

namespace ravel {

using namespace solvergraph;

namespace {

// Uniform draws from mt19937_64 by our own arithmetic: the standard distributions differ
// between library vendors, and the puzzles must not.
class Draw {
public:
    explicit Draw(uint64_t seed) : engine_(seed) {}
    // Uniform in [0, n), n > 0, by rejecting the short top slice of the 64-bit range.
    uint64_t below(uint64_t n)
    {
        const uint64_t threshold = (0 - n) % n; // 2^64 mod n
        for (;;) {
            uint64_t x = engine_();
            if (x >= threshold)
                return x % n;
        }
    }
    int between(int lo, int hi) { return lo + int(below(uint64_t(hi - lo + 1))); }

private:
    std::mt19937_64 engine_;
};

const std::vector<int>& defaultKinds()
{
    static const std::vector<int> kinds = {2, 2, 2, 3, 3, 12, 12, 12, 13, 13, 1, 11, 4, 14};
    return kinds;
}

// Largest position graph explored for one fill; sparse fills can have millions of positions
// and make poor puzzles anyway.
constexpr size_t kMaxComponent = 200'000;
// Climb steps without a deeper graph before a fresh fill.
constexpr int kStallLimit = 60;

template <int W>
struct Explored {
    StateTable<W> table;
    std::vector<int16_t> dist; // moves to the nearest win, -1 when none (cannot happen in a solvable graph)
    int maxDistance = -1;
    bool ok = false;
};

// Every position reachable from the record's, with its distance to the nearest win.
template <int W>
void explore(const Layout& layout, const PuzzleRecord& record, Explored<W>& out)
{
    bool inserted = false;
    out.table.insert(startKey<W>(layout, record), inserted);
    for (size_t head = 0; head < out.table.size(); ++head) {
        const Key<W> current = out.table[head];
        forEachMove<W>(layout, current, [&](const Key<W>& next, int, int, int) { out.table.insert(next, inserted); });
        if (out.table.size() > kMaxComponent)
            return;
    }
    const size_t n = out.table.size();
    out.dist.assign(n, -1);
    std::vector<uint32_t> queue;
    queue.reserve(n);
    for (size_t i = 0; i < n; ++i)
        if (isWon(layout, out.table[i])) {
            out.dist[i] = 0;
            queue.push_back(uint32_t(i));
        }
    for (size_t head = 0; head < queue.size(); ++head) {
        const uint32_t s = queue[head];
        const int16_t d = int16_t(out.dist[s] + 1);
        forEachMove<W>(layout, out.table[s], [&](const Key<W>& next, int, int, int) {
            int64_t idx = out.table.find(next);
            if (idx >= 0 && out.dist[size_t(idx)] < 0) {
                out.dist[size_t(idx)] = d;
                queue.push_back(uint32_t(idx));
            }
        });
    }
    out.maxDistance = queue.empty() ? -1 : out.dist[queue.back()];
    out.ok = true;
}

template <int W>
PuzzleRecord recordAt(const Layout& layout, const PuzzleRecord& shape, const Key<W>& k)
{
    PuzzleRecord r = shape;
    for (size_t i = 0; i < r.blocks.size(); ++i)
        r.blocks[i].cell = layout.cellAt(int(i), k.get(int(i)));
    return r;
}

uint64_t cover(const KindInfo& k, int cell)
{
    uint64_t m = 0;
    for (int c = 0; c < k.cells; ++c)
        m |= uint64_t(1) << (k.horizontal ? cell + c : cell + 6 * c);
    return m;
}

uint64_t occupancy(const PuzzleRecord& r)
{
    uint64_t occ = 0;
    for (const BlockSpec& b : r.blocks)
        occ |= cover(*kindInfo(b.kind), b.cell);
    return occ;
}

// Adds a block of a kind drawn from the list at a uniformly chosen free place; false when the
// drawn kind fits nowhere.
bool addRandomBlock(Draw& draw, const std::vector<int>& kinds, PuzzleRecord& r)
{
    const KindInfo& k = *kindInfo(kinds[size_t(draw.below(kinds.size()))]);
    const uint64_t occupied = occupancy(r);
    std::vector<int> places;
    for (int cell = 0; cell < 36; ++cell)
        if ((k.horizontal ? cell % 6 : cell / 6) + k.cells <= 6 && !(cover(k, cell) & occupied))
            places.push_back(cell);
    if (places.empty())
        return false;
    r.blocks.push_back({k.kind, places[size_t(draw.below(places.size()))]});
    return true;
}

// Random fill: the target on a row (column) whose exit marker can be shown, then blocks at
// random free places until `blocks` are placed or nothing more fits.
PuzzleRecord randomFill(Draw& draw, const GeneratorOptions& o, const std::vector<int>& kinds, int blocks)
{
    PuzzleRecord r;
    r.boardNumber = 1;
    const int targetCell = o.verticalTarget ? draw.between(1, 4) * 6 + draw.between(0, 5)
                                            : draw.between(1, 5) * 6 + draw.between(0, 3);
    r.blocks.push_back({o.verticalTarget ? 21 : 20, targetCell});
    int failures = 0;
    while (int(r.blocks.size()) < blocks && failures < 20)
        if (!addRandomBlock(draw, kinds, r))
            ++failures;
    return r;
}

// One random change to a fill: drop a block, add one, or replace one, keeping the block count
// inside the wanted range. The target (block 0) stays.
PuzzleRecord mutate(Draw& draw, const GeneratorOptions& o, const std::vector<int>& kinds, PuzzleRecord r)
{
    const int n = int(r.blocks.size());
    const bool canDrop = n > o.minBlocks && n > 1;
    const bool canAdd = n < o.maxBlocks;
    const int op = int(draw.below(3));
    if ((op == 0 && canDrop) || (op == 2 && n > 1) || (!canAdd && n > 1)) {
        r.blocks.erase(r.blocks.begin() + 1 + long(draw.below(uint64_t(n - 1))));
        if (op == 0 && canDrop)
            return r;
    }
    for (int tries = 0; tries < 10; ++tries)
        if (addRandomBlock(draw, kinds, r))
            break;
    return r;
}

// Target first, the others by cell: a stable look for the same position.
void normalise(PuzzleRecord& r)
{
    std::stable_sort(r.blocks.begin() + 1, r.blocks.end(),
                     [](const BlockSpec& a, const BlockSpec& b) { return a.cell < b.cell; });
}

struct Analysis {
    int maxDistance = -1;   // -1: no win reachable, or the graph was too large
    PuzzleRecord hardest;   // a position at maxDistance
    std::vector<PuzzleRecord> atGoal; // a few positions at the asked distance, in random order
};

// Positions at the goal distance tried before giving up on a graph.
constexpr size_t kGoalSamples = 12;

// Explores the fill's graph; when goal >= 0 also draws one position at that distance.
template <int W>
Analysis analyseAs(Draw& draw, const PuzzleRecord& fill, int goal)
{
    Analysis a;
    const Layout layout = makeLayout(fill);
    Explored<W> ex;
    explore<W>(layout, fill, ex);
    if (!ex.ok || ex.maxDistance < 0)
        return a;
    a.maxDistance = ex.maxDistance;
    std::vector<uint32_t> hardest, atGoal;
    for (size_t i = 0; i < ex.dist.size(); ++i) {
        if (ex.dist[i] == ex.maxDistance)
            hardest.push_back(uint32_t(i));
        if (goal >= 0 && ex.dist[i] == goal)
            atGoal.push_back(uint32_t(i));
    }
    a.hardest = recordAt<W>(layout, fill, ex.table[hardest[size_t(draw.below(hardest.size()))]]);
    // The hardest positions first when they are at the goal: they rarely carry idle blocks.
    for (size_t i = 0; i < atGoal.size() && a.atGoal.size() < kGoalSamples; ++i) {
        std::swap(atGoal[i], atGoal[i + size_t(draw.below(atGoal.size() - i))]);
        a.atGoal.push_back(recordAt<W>(layout, fill, ex.table[atGoal[i]]));
    }
    return a;
}

Analysis analyse(Draw& draw, const PuzzleRecord& fill, int goal = -1)
{
    return fill.blocks.size() <= size_t(kBlocksPerWord) ? analyseAs<1>(draw, fill, goal)
                                                        : analyseAs<2>(draw, fill, goal);
}

} // namespace

std::optional<std::string> generatorOptionsProblem(const GeneratorOptions& o)
{
    if (o.count < 1)
        return "the count must be at least 1";
    if (o.minMoves < 1 || o.maxMoves < o.minMoves)
        return "the move range must be A..B with 1 <= A <= B";
    if (o.maxMoves > 200)
        return "more than 200 moves is out of reach";
    if (o.minBlocks < 2 || o.maxBlocks < o.minBlocks || o.maxBlocks > 30)
        return "the block range must be K..L with 2 <= K <= L <= 30 (the target counts)";
    if (o.minBoard < 1 || o.maxBoard > 10 || o.maxBoard < o.minBoard)
        return "board numbers must lie in 1..10";
    for (int k : o.kinds) {
        const KindInfo* info = kindInfo(k);
        if (!info || info->target)
            return "kind " + std::to_string(k) + " is not a non-target block kind";
    }
    if (o.maxAttempts < 0)
        return "the attempt count cannot be negative";
    return std::nullopt;
}

std::optional<size_t> idleBlock(const PuzzleRecord& record)
{
    const SolveResult full = solve(record);
    if (!full.solved())
        return std::nullopt;
    for (size_t i = 0; i < record.blocks.size(); ++i) {
        const KindInfo* k = kindInfo(record.blocks[i].kind);
        if (!k || k->target)
            continue;
        PuzzleRecord without = record;
        without.blocks.erase(without.blocks.begin() + long(i));
        const SolveResult r = solve(without);
        if (r.solved() && r.minimumMoves >= full.minimumMoves)
            return i;
    }
    return std::nullopt;
}

std::string positionKey(const PuzzleRecord& record)
{
    std::vector<BlockSpec> blocks = record.blocks;
    std::sort(blocks.begin(), blocks.end(),
              [](const BlockSpec& a, const BlockSpec& b) { return a.cell != b.cell ? a.cell < b.cell : a.kind < b.kind; });
    std::string key;
    for (const BlockSpec& b : blocks)
        key += std::to_string(b.kind) + "-" + std::to_string(b.cell) + ",";
    return key;
}

GeneratorResult generatePuzzles(const GeneratorOptions& o)
{
    GeneratorResult result;
    if (generatorOptionsProblem(o))
        return result;
    Draw draw(o.seed);
    const long maxAttempts = o.maxAttempts > 0 ? o.maxAttempts : 20'000L * o.count;

    // Goals: puzzle i wants minMoves + (maxMoves - minMoves) * i / (count - 1), rounded.
    std::vector<int> goals;
    for (int i = 0; i < o.count; ++i)
        goals.push_back(o.count == 1 ? o.maxMoves
                                     : o.minMoves + int((int64_t(o.maxMoves - o.minMoves) * i * 2 + (o.count - 1)) /
                                                        (int64_t(o.count - 1) * 2)));
    std::vector<std::optional<PuzzleRecord>> slots(size_t(o.count));
    std::set<std::string> seen;
    int filled = 0;
    const std::vector<int>& kinds = o.kinds.empty() ? defaultKinds() : o.kinds;

    // Takes a puzzle at distance `goal` from this graph: the hardest position first, then a few
    // drawn at that distance, each stripped of idle blocks; false when none keeps enough blocks.
    auto take = [&](const Analysis& graph, int goal) {
        size_t slot = slots.size();
        for (size_t i = 0; i < slots.size() && slot == slots.size(); ++i)
            if (!slots[i] && (!o.rising || goals[i] == goal))
                slot = i;
        if (slot == slots.size() || goal < o.minMoves || goal > o.maxMoves)
            return false;
        std::vector<PuzzleRecord> candidates;
        if (goal == graph.maxDistance)
            candidates.push_back(graph.hardest);
        for (PuzzleRecord& r : analyse(draw, graph.hardest, goal).atGoal)
            candidates.push_back(std::move(r));
        for (PuzzleRecord& puzzle : candidates) {
            // Removing an idle block leaves the minimum as it was.
            while (auto idle = idleBlock(puzzle))
                puzzle.blocks.erase(puzzle.blocks.begin() + long(*idle));
            if (int(puzzle.blocks.size()) < o.minBlocks)
                continue;
            normalise(puzzle);
            if (!seen.insert(positionKey(puzzle)).second)
                continue;
            puzzle.minimumMoves = goal;
            puzzle.exitCell = expectedExitCell(puzzle).value_or(0);
            puzzle.boardNumber = draw.between(o.minBoard, o.maxBoard);
            slots[slot] = std::move(puzzle);
            ++filled;
            return true;
        }
        return false;
    };
    // The open goal nearest below or at `depth`, or -1.
    auto reachableGoal = [&](int depth) {
        int goal = -1;
        for (size_t i = 0; i < slots.size(); ++i) {
            int g = o.rising ? goals[i] : std::min(depth, o.maxMoves);
            if (!slots[i] && g <= depth && g >= o.minMoves)
                goal = std::max(goal, g);
        }
        return goal;
    };

    while (filled < o.count && result.attempts < maxAttempts) {
        // This round aims at the hardest open slot (rising) or the top of the range.
        int goal = o.minMoves;
        for (size_t i = 0; i < slots.size(); ++i)
            if (!slots[i])
                goal = std::max(goal, o.rising ? goals[i] : o.maxMoves);
        auto score = [&](const Analysis& a) { return a.maxDistance < 0 ? 1000 : std::abs(a.maxDistance - goal); };

        // Hill climb from a random fill towards a graph whose hardest position is exactly the
        // goal; such positions rarely hold blocks that do not matter.
        PuzzleRecord current = randomFill(draw, o, kinds, draw.between(o.minBlocks, o.maxBlocks));
        ++result.attempts;
        Analysis best = analyse(draw, current);
        int stall = 0;
        const int stallLimit = kStallLimit + 3 * goal; // deeper goals earn more patience
        bool taken = false;
        while (result.attempts < maxAttempts) {
            if (best.maxDistance >= goal) {
                if ((taken = take(best, goal)))
                    break;
                stall += stallLimit / 8;
            }
            if (stall >= stallLimit)
                break;
            PuzzleRecord next = mutate(draw, o, kinds, best.maxDistance >= 0 ? best.hardest : current);
            ++result.attempts;
            Analysis a = analyse(draw, next);
            const int before = score(best), after = score(a);
            stall = after < before ? 0 : stall + 1;
            if (after <= before) {
                best = std::move(a);
                current = std::move(next);
            }
        }
        // Stuck short of the goal: the graph may still serve an easier open slot.
        if (!taken && best.maxDistance >= 0 && best.maxDistance < goal) {
            int easier = reachableGoal(best.maxDistance);
            if (easier >= 0)
                take(best, easier);
        }
    }
    for (auto& s : slots)
        if (s)
            result.puzzles.push_back(std::move(*s));
    if (!o.rising)
        std::stable_sort(result.puzzles.begin(), result.puzzles.end(),
                         [](const PuzzleRecord& a, const PuzzleRecord& b) { return a.minimumMoves < b.minimumMoves; });
    result.complete = filled == o.count;
    return result;
}

} // namespace ravel
