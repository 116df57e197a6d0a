/*
 * Finds the deepest position in the slide-puzzle component of a record, and searches for records
 * whose component is deep. buildGraph numbers every position of a record's blocks. Engine::analyze
 * walks the whole component forwards from the start, then does a breadth-first search backwards
 * from all solved positions to find the farthest one. deepSearch runs rounds of jobs, which are
 * random fills or mutations of the pool's records, with one Engine per thread. The shared seen set
 * and the pool are only read while the threads run, and are only written after they have all
 * joined, in job order.
 */
#include "rules/puzzle/DeepSearch.h"

#include "rules/puzzle/HashMix.h"
#include "rules/puzzle/Solver.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <unordered_set>

namespace ravel {

namespace {

constexpr int kLines = 12; // rows 0..5 hold horizontal blocks, columns (lines 6..11) vertical ones
// Positions are indexed straight into a byte array when their numbering is small enough for the
// array to stay in cache; a sparse big array loses to a table sized to the component.
constexpr uint64_t kDenseLimit = uint64_t(1) << 22;
constexpr uint8_t kSeen = 1;   // in the component, distance not known yet
// A byte holds at most 255, so the largest distance stored is 253; analyze stops there.
constexpr uint8_t kDist0 = 2;  // distance d is stored as kDist0 + d

// The blocks of a line keep their order for ever: they cannot pass each other. So a position is
// one arrangement per line, and its number is the mixed-radix number of the arrangements' ranks.
// That number is dense enough to index an array for most puzzles and is the state everywhere.
struct Graph {
    struct Piece {
        int kind = 0;
        int line = 0;
        int slot = 0;   // order within its line
        int cells = 0;
        bool horizontal = true;
        int across = 0; // row of a horizontal block, column of a vertical one
        // Last start position along the line, 6 - cells; a 2-cell block ranges over 0..4.
        int maxPos = 0;
    };
    // arrs holds every placement of the line's blocks in the order arrangements() makes them.
    // rankOf is a full table over all 3-bit packings, with UINT32_MAX where the packing is no
    // placement. An empty line has one placement (packed 0), so count stays 1 and stride 0.
    struct Line {
        std::vector<int> pieces;         // in order along the line
        std::vector<uint32_t> arrs;      // packed positions, 3 bits per piece, by rank
        std::vector<uint32_t> rankOf;    // packed positions -> rank
        uint64_t stride = 0;
        uint32_t count = 1;
    };
    std::vector<Piece> pieces;
    // Per piece and start position, the bitboard of its cells, bit row * 6 + column.
    std::vector<std::array<uint64_t, 6>> masks;
    std::array<Line, kLines> lines;
    std::vector<int> active; // lines with more than one arrangement
    int target = -1;
    bool targetHorizontal = true;
    // Position along its line the target must reach: 4 for a horizontal target, 0 for a vertical
    // one.
    int winPos = 4;
    // Product of the counts of the active lines: the number of distinct position numbers.
    uint64_t total = 1;
    // Hash of the pieces' kinds and lines only, not their positions, so every position of the same
    // blocks shares it.
    uint64_t signature = 0;
    bool ok = false;

    // Cell of piece p at position pos; a horizontal block in row 2 at pos 3 is cell 15, a vertical
    // one in column 2 at pos 3 is cell 20.
    int cellOf(int p, int pos) const
    {
        const Piece& pc = pieces[size_t(p)];
        return pc.horizontal ? pc.across * 6 + pos : pos * 6 + pc.across;
    }
};

uint64_t mix(uint64_t h) { return mix64(h); }

// Appends, in increasing order of the first piece, every non-overlapping placement of sizes[j..]
// starting at or after `from`, with 3 bits per piece. rest keeps room for the later pieces. Sizes
// {2,3} give (0,2), (0,3) and (1,3): three arrangements.
void arrangements(const std::vector<int>& sizes, size_t j, int from, uint32_t packed, std::vector<uint32_t>& out)
{
    if (j == sizes.size()) {
        out.push_back(packed);
        return;
    }
    int rest = 0;
    for (size_t k = j; k < sizes.size(); ++k)
        rest += sizes[k];
    for (int p = from; p + rest <= 6; ++p)
        arrangements(sizes, j + 1, p + sizes[j], packed | (uint32_t(p) << (3 * j)), out);
}

// Builds the graph of a valid record; also returns the start positions of its pieces.
Graph buildGraph(const PuzzleRecord& record, std::vector<int>& startPos)
{
    Graph g;
    struct Tmp {
        int kind, line, pos, cells;
        bool horizontal, target;
        int across;
    };
    std::vector<Tmp> tmp;
    for (const BlockSpec& b : record.blocks) {
        const KindInfo* k = kindInfo(b.kind);
        // An unknown kind leaves ok false.
        if (!k)
            return g;
        const int across = k->horizontal ? b.cell / 6 : b.cell % 6;
        const int pos = k->horizontal ? b.cell % 6 : b.cell / 6;
        tmp.push_back({b.kind, k->horizontal ? across : 6 + across, pos, k->cells, k->horizontal, k->target, across});
    }
    // Sorting by line, then by position, makes piece indices follow the order along each line,
    // which slots and packed arrangements rely on.
    std::stable_sort(tmp.begin(), tmp.end(),
                     [](const Tmp& a, const Tmp& b) { return a.line != b.line ? a.line < b.line : a.pos < b.pos; });
    startPos.clear();
    uint64_t sig = 0x243f6a8885a308d3ull;
    for (const Tmp& t : tmp) {
        Graph::Piece p;
        p.kind = t.kind;
        p.line = t.line;
        p.cells = t.cells;
        p.horizontal = t.horizontal;
        p.across = t.across;
        p.maxPos = 6 - t.cells;
        auto& line = g.lines[size_t(t.line)];
        p.slot = int(line.pieces.size());
        const int index = int(g.pieces.size());
        line.pieces.push_back(index);
        if (t.target) {
            g.target = index;
            g.targetHorizontal = t.horizontal;
            g.winPos = t.horizontal ? 4 : 0;
        }
        // Bitboards for each start position from 0 to maxPos.
        std::array<uint64_t, 6> m{};
        for (int pos = 0; pos <= p.maxPos; ++pos)
            for (int c = 0; c < p.cells; ++c)
                m[size_t(pos)] |= uint64_t(1) << (p.horizontal ? p.across * 6 + pos + c : (pos + c) * 6 + p.across);
        g.masks.push_back(m);
        g.pieces.push_back(p);
        startPos.push_back(t.pos);
        sig = mix(sig ^ (uint64_t(t.kind) * 64 + uint64_t(t.line)));
    }
    g.signature = sig;
    // Without a target the graph is not usable; more than 36 pieces cannot fit on 36 cells.
    if (g.target < 0 || g.pieces.size() > 36)
        return g;
    for (int l = 0; l < kLines; ++l) {
        auto& line = g.lines[size_t(l)];
        // Six is the most blocks a line of six cells can hold, and it also bounds rankOf at 2^18
        // entries.
        if (line.pieces.size() > 6)
            return g;
        std::vector<int> sizes;
        for (int p : line.pieces)
            sizes.push_back(g.pieces[size_t(p)].cells);
        arrangements(sizes, 0, 0, 0, line.arrs);
        if (line.arrs.empty())
            return g; // more cells than the line has
        line.rankOf.assign(size_t(1) << (3 * sizes.size()), UINT32_MAX);
        for (size_t r = 0; r < line.arrs.size(); ++r)
            line.rankOf[line.arrs[r]] = uint32_t(r);
        line.count = uint32_t(line.arrs.size());
        // Lines with a single arrangement never change, so they get no digit in the number.
        if (line.count > 1) {
            // Keeps total at or below 2^62, so no position number overflows.
            if (g.total > (uint64_t(1) << 62) / line.count)
                return g; // too loose a position to number; deep puzzles are far tighter
            // Mixed radix: a first active line with 5 arrangements gets stride 1, a second with 3
            // gets stride 5, and total is 15; ranks 2 and 1 then give 2 + 1 * 5 = 7.
            line.stride = g.total;
            g.total *= line.count;
            g.active.push_back(l);
        }
    }
    g.ok = true;
    return g;
}

// Positions of a component with a byte each: an array when the numbering is small enough,
// otherwise an open-addressing table.
class Store {
public:
    // Dense mode reuses the array and only grows it, so release() must have zeroed the last
    // component's entries. The sparse table is a power of two of at least 1024 slots and at least
    // twice the last component's size. Keys are stored as x + 1, because 0 marks an empty slot.
    void reset(uint64_t total)
    {
        dense_ = total <= kDenseLimit;
        if (dense_) {
            if (arr_.size() < total)
                arr_.assign(size_t(total), 0);
            return;
        }
        size_t want = 1024;
        while (want < lastUsed_ * 2)
            want *= 2;
        if (keys_.size() != want) {
            keys_.assign(want, 0);
            vals_.assign(want, 0);
        } else {
            // Only keys are cleared: get() reads a value only after its key matches.
            std::fill(keys_.begin(), keys_.end(), 0);
        }
        used_ = 0;
    }
    // Clears what the last component left in the array.
    void release(const std::vector<uint64_t>& states)
    {
        // Dense mode zeroes just the listed positions, so states must name every position set
        // since reset(). Sparse mode only keeps the size for the next reset().
        if (dense_)
            for (uint64_t x : states)
                arr_[size_t(x)] = 0;
        else
            lastUsed_ = used_;
    }
    // Linear probing; an absent position reads as 0. The table is kept at most half full, so an
    // empty slot always ends the probe.
    uint8_t get(uint64_t x) const
    {
        if (dense_)
            return arr_[size_t(x)];
        const size_t mask = keys_.size() - 1;
        for (size_t s = slot(x, mask);; s = (s + 1) & mask) {
            if (keys_[s] == 0)
                return 0;
            if (keys_[s] == x + 1)
                return vals_[s];
        }
    }
    void set(uint64_t x, uint8_t v)
    {
        if (dense_) {
            arr_[size_t(x)] = v;
            return;
        }
        // Doubles the table before an insert would make it more than half full.
        if ((used_ + 1) * 2 > keys_.size())
            grow();
        const size_t mask = keys_.size() - 1;
        for (size_t s = slot(x, mask);; s = (s + 1) & mask) {
            if (keys_[s] == 0) {
                keys_[s] = x + 1;
                vals_[s] = v;
                ++used_;
                return;
            }
            if (keys_[s] == x + 1) {
                vals_[s] = v;
                return;
            }
        }
    }

private:
    static size_t slot(uint64_t x, size_t mask) { return size_t((x * 0x9e3779b97f4a7c15ull) >> 17) & mask; }
    // Rehashes every stored key (x + 1) into a table twice the size, probing from the slot of x.
    void grow()
    {
        std::vector<uint64_t> k(keys_.size() * 2, 0);
        std::vector<uint8_t> v(keys_.size() * 2, 0);
        const size_t mask = k.size() - 1;
        for (size_t i = 0; i < keys_.size(); ++i) {
            if (keys_[i] == 0)
                continue;
            size_t s = slot(keys_[i] - 1, mask);
            while (k[s] != 0)
                s = (s + 1) & mask;
            k[s] = keys_[i];
            v[s] = vals_[i];
        }
        keys_.swap(k);
        vals_.swap(v);
    }

    bool dense_ = true;
    std::vector<uint8_t> arr_;
    std::vector<uint64_t> keys_;
    std::vector<uint8_t> vals_;
    // Occupied slots of the sparse table.
    size_t used_ = 0;
    size_t lastUsed_ = 0;
};

// A position number unpacked: each piece's position, each line's rank, and the bitboard of all
// pieces.
struct Decoded {
    std::array<int, 36> pos{};
    std::array<uint32_t, kLines> rank{};
    uint64_t occ = 0;
};

// analyze() overwrites g_, store_, dec_, states_ and queue_, so each thread needs its own Engine.
// Only abort_ and counter_ are shared between Engines.
class Engine {
public:
    explicit Engine(const std::atomic<bool>* abort = nullptr, std::atomic<uint64_t>* counter = nullptr)
        : abort_(abort), counter_(counter)
    {
    }

    // The component of a valid record; states() holds its positions afterwards.
    ComponentInfo analyze(const PuzzleRecord& record, size_t maxStates,
                          const std::unordered_set<uint64_t>* skip = nullptr, bool* skipped = nullptr)
    {
        ComponentInfo info;
        info.complete = false;
        std::vector<int> start;
        g_ = buildGraph(record, start);
        // An invalid record gives complete = false and depth -1.
        if (!g_.ok)
            return info;
        // The start's number: each active line's rank times its stride.
        uint64_t x0 = 0;
        for (int l : g_.active) {
            const auto& line = g_.lines[size_t(l)];
            uint32_t packed = 0;
            for (size_t j = 0; j < line.pieces.size(); ++j)
                packed |= uint32_t(start[size_t(line.pieces[j])]) << (3 * j);
            x0 += uint64_t(line.rankOf[packed]) * line.stride;
        }
        store_.reset(g_.total);
        states_.clear();
        store_.set(x0, kSeen);
        states_.push_back(x0);
        uint64_t minState = x0;
        bool tooLarge = false;
        size_t counted = 0;
        // states_ is also the queue of the forward breadth-first search. Every position reached is
        // marked kSeen, and the search stops when maxStates is passed or abort is set.
        for (size_t i = 0; i < states_.size() && !tooLarge; ++i) {
            neighbours(states_[i], [&](uint64_t y) {
                if (tooLarge || store_.get(y) != 0)
                    return;
                store_.set(y, kSeen);
                states_.push_back(y);
                // The smallest number in the component is the same from any start position in it,
                // which makes the key the same for the whole component.
                minState = std::min(minState, y);
                if (states_.size() > maxStates)
                    tooLarge = true;
            });
            // Every 65,536 expanded positions, the progress counter is brought up to date and
            // abort is polled.
            if ((i & 0xffff) == 0xffff) {
                if (counter_)
                    counter_->fetch_add(i + 1 - counted, std::memory_order_relaxed);
                counted = i + 1;
                if (abort_ && abort_->load(std::memory_order_relaxed))
                    tooLarge = true;
            }
        }
        // Adds the positions not counted yet, so the counter ends at the number of positions
        // collected.
        if (counter_)
            counter_->fetch_add(states_.size() - std::min(counted, states_.size()), std::memory_order_relaxed);
        info.states = states_.size();
        info.key = mix(g_.signature ^ mix(minState + 0x9e3779b97f4a7c15ull));
        // Too large or aborted: complete stays false, and states is only what was collected.
        if (tooLarge) {
            store_.release(states_);
            return info;
        }
        // A component already known is reported as complete with depth -1, and *skipped is set.
        if (skip && skip->count(info.key)) {
            if (skipped)
                *skipped = true;
            store_.release(states_);
            info.complete = true;
            return info;
        }
        // Backwards from every solved position: the last one reached is the farthest.
        queue_.clear();
        // Every solved position starts at distance 0.
        for (uint64_t x : states_) {
            if (targetPos(x) == g_.winPos) {
                store_.set(x, kDist0);
                queue_.push_back(x);
            }
        }
        info.solvedStates = queue_.size();
        info.complete = true;
        // No solved position: depth stays -1, but the component is complete.
        if (queue_.empty()) {
            store_.release(states_);
            return info;
        }
        // Multi-source breadth-first search. A slide can always be reversed through the same free
        // cells, so the distance reached here is the fewest moves from that position to a solved
        // one. A position still marked kSeen is reached for the first time, which gives each
        // position one distance.
        for (size_t i = 0; i < queue_.size(); ++i) {
            const uint8_t d = store_.get(queue_[i]);
            if (d == 255) {
                info.complete = false; // deeper than a byte counts; never seen on a 6x6 grid
                break;
            }
            neighbours(queue_[i], [&](uint64_t y) {
                if (store_.get(y) == kSeen) {
                    store_.set(y, uint8_t(d + 1));
                    queue_.push_back(y);
                }
            });
        }
        // Breadth-first order dequeues positions by increasing distance, so the last one is at the
        // greatest distance.
        const uint64_t far = queue_.back();
        info.depth = store_.get(far) - kDist0;
        info.deepest = toRecord(far, info.depth);
        store_.release(states_);
        return info;
    }

private:
    // Each line's rank is its digit (x / stride) % count; lines with one arrangement have rank 0.
    void decode(uint64_t x, Decoded& d) const
    {
        d.occ = 0;
        for (int l = 0; l < kLines; ++l) {
            const auto& line = g_.lines[size_t(l)];
            if (line.pieces.empty())
                continue;
            const uint32_t r = line.count > 1 ? uint32_t((x / line.stride) % line.count) : 0;
            d.rank[size_t(l)] = r;
            const uint32_t packed = line.arrs[r];
            for (size_t j = 0; j < line.pieces.size(); ++j) {
                const int p = line.pieces[j];
                const int pos = int((packed >> (3 * j)) & 7);
                d.pos[size_t(p)] = pos;
                d.occ |= g_.masks[size_t(p)][size_t(pos)];
            }
        }
    }

    // Decodes only the target's line.
    int targetPos(uint64_t x) const
    {
        const auto& pc = g_.pieces[size_t(g_.target)];
        const auto& line = g_.lines[size_t(pc.line)];
        const uint32_t r = line.count > 1 ? uint32_t((x / line.stride) % line.count) : 0;
        return int((line.arrs[r] >> (3 * pc.slot)) & 7);
    }

    // Calls f with every position one move away. A move slides one piece any number of cells along
    // its line, until a cell of another piece blocks it. Same-line neighbours are in others, so
    // blocks never pass and the new packing always has a rank. Only this line's digit changes:
    // rank 2 to 4 at stride 5 adds 10. f must not decode, since dec_ is reused.
    template <class F>
    void neighbours(uint64_t x, F&& f)
    {
        decode(x, dec_);
        for (int l : g_.active) {
            const auto& line = g_.lines[size_t(l)];
            const uint32_t r = dec_.rank[size_t(l)];
            const uint32_t packed = line.arrs[r];
            for (size_t j = 0; j < line.pieces.size(); ++j) {
                const int p = line.pieces[j];
                const auto& m = g_.masks[size_t(p)];
                const int pos = dec_.pos[size_t(p)];
                // Occupancy without this piece.
                const uint64_t others = dec_.occ & ~m[size_t(pos)];
                const uint32_t cleared = packed & ~(uint32_t(7) << (3 * j));
                const int maxPos = g_.pieces[size_t(p)].maxPos;
                // Stops at the first overlapping position, so no slide jumps over a block.
                for (int q = pos - 1; q >= 0 && !(m[size_t(q)] & others); --q) {
                    const uint32_t nr = line.rankOf[cleared | (uint32_t(q) << (3 * j))];
                    f(x + uint64_t(nr) * line.stride - uint64_t(r) * line.stride);
                }
                for (int q = pos + 1; q <= maxPos && !(m[size_t(q)] & others); ++q) {
                    const uint32_t nr = line.rankOf[cleared | (uint32_t(q) << (3 * j))];
                    f(x + uint64_t(nr) * line.stride - uint64_t(r) * line.stride);
                }
            }
        }
    }

    // Target first, then the other pieces in graph order; minimumMoves is the given depth.
    PuzzleRecord toRecord(uint64_t x, int depth)
    {
        decode(x, dec_);
        PuzzleRecord r;
        r.boardNumber = 1;
        r.minimumMoves = depth;
        const auto& t = g_.pieces[size_t(g_.target)];
        // The exit is the right-end cell of a horizontal target's row, or the top cell of a
        // vertical target's column.
        r.exitCell = t.horizontal ? t.across * 6 + 5 : t.across;
        r.blocks.push_back({t.kind, g_.cellOf(g_.target, dec_.pos[size_t(g_.target)])});
        for (int p = 0; p < int(g_.pieces.size()); ++p)
            if (p != g_.target)
                r.blocks.push_back({g_.pieces[size_t(p)].kind, g_.cellOf(p, dec_.pos[size_t(p)])});
        return r;
    }

    const std::atomic<bool>* abort_;
    std::atomic<uint64_t>* counter_;
    Graph g_;
    Store store_;
    Decoded dec_;
    std::vector<uint64_t> states_;
    std::vector<uint64_t> queue_;
};

// Same numbers on every platform: splitmix64 and plain modulo.
struct Rng {
    uint64_t s;
    uint64_t next()
    {
        uint64_t z = (s += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // n must be positive.
    int below(int n) { return int(next() % uint64_t(n)); }
    // The top 53 bits scaled into [0, 1).
    double unit() { return double(next() >> 11) / double(uint64_t(1) << 53); }
};

// Bitboard of every block except index skip (-1 skips none); a vertical block's cells step by 6.
uint64_t occupancy(const PuzzleRecord& r, int skip = -1)
{
    uint64_t occ = 0;
    for (int i = 0; i < int(r.blocks.size()); ++i) {
        if (i == skip)
            continue;
        const KindInfo* k = kindInfo(r.blocks[size_t(i)].kind);
        for (int c = 0; c < k->cells; ++c)
            occ |= uint64_t(1) << (k->horizontal ? r.blocks[size_t(i)].cell + c : r.blocks[size_t(i)].cell + 6 * c);
    }
    return occ;
}

// Whether a block of `kind` fits at `cell` next to the occupied cells; a block in the target's
// own line is refused (it could only wall the target in).
bool fits(const PuzzleRecord& r, uint64_t occ, int kind, int cell)
{
    const KindInfo* k = kindInfo(kind);
    const int row = cell / 6, col = cell % 6;
    // Refuses blocks that would overhang the grid's edge.
    if ((k->horizontal ? col : row) + k->cells > 6)
        return false;
    // Index 0 is taken as the target; randomStart places it there and mutate never touches index
    // 0.
    const BlockSpec& t = r.blocks[0];
    const KindInfo* tk = kindInfo(t.kind);
    // Same orientation and the same row or column as the target means the same line.
    if (k->horizontal == tk->horizontal && (k->horizontal ? row == t.cell / 6 : col == t.cell % 6))
        return false;
    for (int c = 0; c < k->cells; ++c)
        if (occ & (uint64_t(1) << (k->horizontal ? cell + c : cell + 6 * c)))
            return false;
    return true;
}

bool addRandomBlock(PuzzleRecord& r, const std::vector<int>& kinds, Rng& rng)
{
    const uint64_t occ = occupancy(r);
    // occ is computed once, since only one block is added; after 60 failed tries nothing is added.
    for (int tries = 0; tries < 60; ++tries) {
        const int kind = kinds[size_t(rng.below(int(kinds.size())))];
        const int cell = rng.below(36);
        if (fits(r, occ, kind, cell)) {
            r.blocks.push_back({kind, cell});
            return true;
        }
    }
    return false;
}

PuzzleRecord randomStart(const DeepSearchOptions& o, const std::vector<int>& kinds, Rng& rng)
{
    PuzzleRecord r;
    r.boardNumber = 1;
    // Block count drawn from minBlocks..maxBlocks, target included.
    const int n = o.minBlocks + rng.below(o.maxBlocks - o.minBlocks + 1);
    // A vertical target's top cell goes in rows 0..4 of any column; a horizontal target goes in
    // rows 1..5, columns 0..4.
    if (o.verticalTarget)
        r.blocks.push_back({21, rng.below(5) * 6 + rng.below(6)});
    else
        r.blocks.push_back({20, (1 + rng.below(5)) * 6 + rng.below(5)});
    // The try limit of 10 * n can leave the record with fewer than n blocks.
    for (int tries = 0; int(r.blocks.size()) < n && tries < 10 * n; ++tries)
        addRandomBlock(r, kinds, rng);
    return r;
}

// One to three changes: a block added, removed, moved elsewhere or swapped for another kind.
PuzzleRecord mutate(PuzzleRecord r, const DeepSearchOptions& o, const std::vector<int>& kinds, Rng& rng)
{
    const int changes = 1 + rng.below(3);
    for (int c = 0; c < changes; ++c) {
        const int n = int(r.blocks.size());
        // 0 adds, 1 removes, 2 moves a block keeping its kind, 3 puts a new kind in place of a
        // block.
        int op = rng.below(4);
        // Full records remove instead of adding, records at max(2, minBlocks) or fewer move
        // instead of removing, and a target alone can only gain a block.
        if (op == 0 && n >= o.maxBlocks)
            op = 1;
        if (op == 1 && n <= std::max(2, o.minBlocks))
            op = 2;
        if (n < 2 && op != 0)
            op = 0;
        if (op == 0) {
            addRandomBlock(r, kinds, rng);
        } else if (op == 1) {
            r.blocks.erase(r.blocks.begin() + 1 + rng.below(n - 1));
        } else {
            // i starts at 1, so the target is never moved or replaced.
            const int i = 1 + rng.below(n - 1);
            PuzzleRecord without = r;
            without.blocks.erase(without.blocks.begin() + i);
            const uint64_t occ = occupancy(without);
            for (int tries = 0; tries < 40; ++tries) {
                const int kind = op == 2 ? r.blocks[size_t(i)].kind : kinds[size_t(rng.below(int(kinds.size())))];
                int cell = rng.below(36);
                // For a kind swap, the first 20 tries alternate the old cell with the cell one
                // step left of it (horizontal) or above it (vertical); later tries are random.
                if (op == 3 && tries < 20)
                    cell = r.blocks[size_t(i)].cell - (tries % 2) * (kindInfo(kind)->horizontal ? 1 : 6);
                // The step left or up can give a negative cell. If all 40 tries fail, r is
                // unchanged.
                if (cell >= 0 && fits(without, occ, kind, cell)) {
                    without.blocks.push_back({kind, cell});
                    // The changed block goes to the end; the target stays at index 0.
                    r = without;
                    break;
                }
            }
        }
    }
    return r;
}

struct Job {
    PuzzleRecord start;
};

struct JobResult {
    bool valid = false;
    uint64_t key = 0;
    bool improved = false; // a pruned record was made
    DeepRecord record;
    uint64_t recordKey = 0;
};

} // namespace

// A fresh Engine, with no abort, no counter and no skip set.
ComponentInfo analyzeComponent(const PuzzleRecord& record, size_t maxStates)
{
    Engine engine;
    return engine.analyze(record, maxStates);
}

PuzzleRecord pruneIdleBlocks(PuzzleRecord record)
{
    // One pass is enough: a block needed while another is present stays needed without it.
    for (size_t i = 0; i < record.blocks.size();) {
        const KindInfo* k = kindInfo(record.blocks[i].kind);
        // The target is never removed.
        if (k && k->target) {
            ++i;
            continue;
        }
        PuzzleRecord without = record;
        without.blocks.erase(without.blocks.begin() + long(i));
        const SolveResult s = solve(without);
        // The removal is kept only if the smaller puzzle is still solvable in the same number of
        // moves. The index stays put, because the next block moves into slot i.
        if (s.solved() && s.minimumMoves == record.minimumMoves)
            record = std::move(without);
        else
            ++i;
    }
    return record;
}

// Returns the first problem found, or nullopt when the options can be used.
std::optional<std::string> deepSearchOptionsProblem(const DeepSearchOptions& o)
{
    if (o.minBlocks < 1 || o.maxBlocks < o.minBlocks || o.maxBlocks > 21)
        return std::string("the block counts must be a range within 1..21");
    for (int k : o.kinds) {
        const KindInfo* info = kindInfo(k);
        if (!info || info->target)
            return "kind " + std::to_string(k) + " is not a kind of other block (1-4, 11-14)";
    }
    if (o.best < 1)
        return std::string("at least one result must be kept");
    if (o.seconds <= 0 && o.rounds <= 0)
        return std::string("give a time or a number of rounds");
    if (o.jobsPerRound < 1)
        return std::string("a round needs at least one job");
    for (const PuzzleRecord& r : o.from) {
        if (auto why = positionProblem(r))
            return "a start position is invalid: " + *why;
        for (const BlockSpec& b : r.blocks)
            if (kindInfo(b.kind)->target && kindInfo(b.kind)->horizontal == o.verticalTarget)
                return std::string("a start position has a target of the other orientation");
    }
    return std::nullopt;
}

DeepSearchResult deepSearch(const DeepSearchOptions& o)
{
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - t0).count(); };

    std::vector<int> kinds = o.kinds;
    if (kinds.empty())
        kinds = {1, 2, 3, 4, 11, 12, 13, 14};
    const int threads = o.threads > 0 ? o.threads : std::max(1, int(std::thread::hardware_concurrency()));
    // The pool keeps at least 64 records as parents for mutation, but only the first `best` are
    // returned.
    const size_t poolSize = size_t(std::max(o.best, 64));
    // Deep positions lie in small components (the 51-move one in 4,780 positions); big ones are
    // loose fills not worth the time.
    constexpr size_t kMaxComponent = 300'000;

    std::atomic<bool> abort{false};
    std::atomic<uint64_t> statesCounter{0};
    std::unordered_set<uint64_t> seen;       // components enumerated in earlier rounds
    std::unordered_set<uint64_t> recordKeys; // components of the kept records
    std::vector<DeepRecord> pool;            // deepest first
    DeepSearchResult result;
    // The generator is used only on this thread, to make jobs, so the jobs depend only on the seed
    // and the pool.
    Rng rng{o.seed};

    // One Engine per thread, reused through all rounds.
    std::vector<std::unique_ptr<Engine>> engines;
    for (int t = 0; t < threads; ++t)
        engines.push_back(std::make_unique<Engine>(&abort, &statesCounter));

    double lastReport = 0;
    auto report = [&](long rounds) {
        result.totals.seconds = elapsed();
        result.totals.rounds = rounds;
        result.totals.states = statesCounter.load();
        result.totals.bestDepth = pool.empty() ? -1 : pool.front().depth;
        if (o.progress)
            o.progress(result.totals);
        lastReport = result.totals.seconds;
    };

    long round = 0;
    for (;; ++round) {
        if (o.rounds > 0 && round >= o.rounds)
            break;
        if ((o.seconds > 0 && elapsed() >= o.seconds) || (o.cancel && o.cancel->load()))
            break;
        // The jobs of a round depend only on what earlier rounds kept.
        std::vector<Job> jobs;
        // The given start positions are used in round 0 only, and they can make that round longer
        // than jobsPerRound.
        if (round == 0)
            for (const PuzzleRecord& r : o.from)
                jobs.push_back({r});
        while (int(jobs.size()) < o.jobsPerRound) {
            // One job in eight, on average, is a fresh random fill; jobs are always fresh fills
            // while the pool is empty.
            if (pool.empty() || rng.below(8) == 0) {
                jobs.push_back({randomStart(o, kinds, rng)});
            } else {
                // u * u favours the deepest records: with 64 records, half the draws pick an index
                // below 16.
                const double u = rng.unit();
                const size_t i = std::min(pool.size() - 1, size_t(double(pool.size()) * u * u));
                jobs.push_back({mutate(pool[i].record, o, kinds, rng)});
            }
        }
        // Once the pool is full, only components at least as deep as its shallowest record are
        // pruned; before that, any solvable one is.
        const int threshold = pool.size() >= poolSize ? pool.back().depth : 0;
        std::vector<JobResult> results(jobs.size());
        // Threads take job indices in turn and write only their own results slot, so the order of
        // completion does not matter.
        std::atomic<size_t> nextJob{0};
        std::atomic<size_t> doneJobs{0};
        auto work = [&](Engine& engine) {
            for (;;) {
                const size_t j = nextJob.fetch_add(1);
                if (j >= jobs.size() || abort.load())
                    return;
                JobResult& out = results[j];
                const PuzzleRecord& start = jobs[j].start;
                if (!positionProblem(start)) {
                    bool skipped = false;
                    // seen is only read here; it is changed after every thread has joined.
                    ComponentInfo info = engine.analyze(start, kMaxComponent, &seen, &skipped);
                    if (info.complete && !abort.load()) {
                        out.valid = true;
                        out.key = info.key;
                        if (!skipped && info.depth > 0 && info.depth >= threshold) {
                            // Strip idle blocks; the smaller puzzle's component may hold a deeper
                            // position, so follow it while it does.
                            PuzzleRecord rec = info.deepest;
                            size_t states = info.states;
                            ComponentInfo pruned;
                            // At most 20 steps of pruning and re-analyzing. While the pruned
                            // puzzle's component holds a position deeper than rec, the search
                            // continues from that position.
                            for (int step = 0; step < 20; ++step) {
                                rec = pruneIdleBlocks(rec);
                                pruned = engine.analyze(rec, kMaxComponent);
                                if (!pruned.complete || pruned.depth <= rec.minimumMoves)
                                    break;
                                rec = pruned.deepest;
                            }
                            if (pruned.complete && !abort.load()) {
                                states = pruned.states;
                                out.improved = true;
                                // foundAfter is filled in when the result is merged.
                                out.record = {rec, rec.minimumMoves, states, 0, round};
                                out.recordKey = pruned.key;
                            }
                        }
                    }
                }
                doneJobs.fetch_add(1);
            }
        };
        std::vector<std::thread> pool_threads;
        for (int t = 0; t < threads; ++t)
            pool_threads.emplace_back(work, std::ref(*engines[size_t(t)]));
        // Every 20 ms the main thread checks the time budget and cancel, sets abort, and reports
        // about once a second.
        while (doneJobs.load() < jobs.size() && !abort.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if ((o.seconds > 0 && elapsed() >= o.seconds) || (o.cancel && o.cancel->load()))
                abort.store(true);
            if (elapsed() - lastReport >= 1.0)
                report(round);
        }
        for (auto& t : pool_threads)
            t.join();
        if (abort.load())
            break; // an unfinished round is dropped, so a run is repeated by its seed and rounds
        const double now = elapsed();
        const int before = pool.empty() ? -1 : pool.front().depth;
        // Results are merged in job order, so seen and the pool do not depend on the threads'
        // timing.
        for (JobResult& r : results) {
            if (!r.valid)
                continue;
            // A component already enumerated, earlier or in this round, is counted once.
            if (!seen.insert(r.key).second)
                continue;
            ++result.totals.components;
            if (!r.improved)
                continue;
            // The pruned record's component is marked seen too, so it is not enumerated again
            // later.
            seen.insert(r.recordKey);
            if (!recordKeys.insert(r.recordKey).second)
                continue;
            r.record.foundAfter = now;
            // Inserts after every record of equal depth, so the pool stays deepest first and
            // earlier finds lead among equals.
            auto at = std::upper_bound(pool.begin(), pool.end(), r.record.depth,
                                       [](int d, const DeepRecord& e) { return d > e.depth; });
            pool.insert(at, r.record);
            if (pool.size() > poolSize)
                pool.pop_back();
        }
        if (!pool.empty() && pool.front().depth > before)
            result.bestOverTime.push_back({now, pool.front().depth});
    }
    report(round);
    // round counts completed rounds only, because an aborted round breaks before the increment.
    result.totals.rounds = round;
    result.best.assign(pool.begin(), pool.begin() + long(std::min(pool.size(), size_t(o.best))));
    return result;
}

} // namespace ravel
