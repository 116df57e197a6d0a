#include "rules/puzzle/Solver.h"

#include "rules/puzzle/LineBoard.h"

#include <array>

#include <algorithm>
#include <cstdint>

namespace ravel {


std::optional<std::string> positionProblem(const PuzzleRecord& record)
{
    uint64_t occupied = 0;
    int targets = 0;
    if (record.blocks.size() > 36)
        return "more blocks than the grid has cells";
    for (size_t i = 0; i < record.blocks.size(); ++i) {
        const BlockSpec& b = record.blocks[i];
        const std::string name = "block " + std::to_string(i + 1) + " (" + std::to_string(b.kind) + "-" +
                                 std::to_string(b.cell) + ")";
        const KindInfo* k = kindInfo(b.kind);
        if (!k)
            return name + " has an unknown kind";
        if (b.cell < 0 || b.cell > 35)
            return name + " starts outside the grid";
        const int row = b.cell / 6, col = b.cell % 6;
        if ((k->horizontal ? col : row) + k->cells > 6)
            return name + " reaches past the edge of the grid";
        for (int c = 0; c < k->cells; ++c) {
            const int cell = k->horizontal ? b.cell + c : b.cell + 6 * c;
            const uint64_t bit = uint64_t(1) << cell;
            if (occupied & bit)
                return name + " overlaps another block in cell " + std::to_string(cell);
            occupied |= bit;
        }
        if (k->target)
            ++targets;
    }
    if (targets != 1)
        return "the position needs exactly one target block (kind 20 or 21), it has " + std::to_string(targets);
    return std::nullopt;
}

bool isSolvedPosition(const PuzzleRecord& record)
{
    for (const BlockSpec& b : record.blocks) {
        const KindInfo* k = kindInfo(b.kind);
        if (k && k->target)
            return k->horizontal ? b.cell % 6 == 4 : b.cell / 6 == 0;
    }
    return false;
}

namespace {

// Breadth-first over line keys: one table look-up per line and move, nothing allocated per position.
SolveResult bfs(const PuzzleRecord& record, const SolveLimits& limits)
{
    SolveResult result;
    const lines::Placed placed = lines::place(record);
    if (!placed.ok) {
        result.status = SolveStatus::Invalid;
        result.problem = "the position does not fit the board's lines";
        return result;
    }
    const lines::Shape& shape = placed.shape;
    // Buffers kept per thread: a hint or a verdict after the first costs no allocation.
    thread_local std::vector<uint64_t> states;
    thread_local std::vector<uint32_t> parent;
    thread_local lines::KeyMap seen;
    if (states.capacity() > (size_t(1) << 20)) {
        std::vector<uint64_t>().swap(states);
        std::vector<uint32_t>().swap(parent);
    }
    states.assign(1, placed.key);
    parent.assign(1, 0);
    seen.shrink(size_t(1) << 21);
    bool inserted = false;
    seen.insert(placed.key, 0, inserted);

    auto finish = [&](size_t goal) {
        std::vector<size_t> chain;
        for (size_t s = goal; s != 0; s = parent[s])
            chain.push_back(s);
        std::reverse(chain.begin(), chain.end());
        // Which record block sits at each line and slot.
        std::array<std::array<int, 6>, lines::kLines> blockAt{};
        for (size_t i = 0; i < placed.lineSlot.size(); ++i)
            blockAt[size_t(placed.lineSlot[i].first)][size_t(placed.lineSlot[i].second)] = int(i);
        const lines::Tables& t = lines::Tables::get();
        auto cellOf = [](int line, int pos) { return line < 6 ? line * 6 + pos : pos * 6 + (line - 6); };
        uint64_t prev = states[0];
        for (size_t s : chain) {
            const uint64_t next = states[s];
            for (int l = 0; l < lines::kLines; ++l) {
                const int a = lines::field(prev, l), b = lines::field(next, l);
                if (a == b)
                    continue;
                const int g = shape.group[size_t(l)];
                for (int j = 0; j < int(t.groups[size_t(g)].lengths.size()); ++j) {
                    const int from = t.position(g, a, j), to = t.position(g, b, j);
                    if (from != to) {
                        const int block = blockAt[size_t(l)][size_t(j)];
                        result.moves.push_back({block, record.blocks[size_t(block)].kind, cellOf(l, from), cellOf(l, to)});
                        break;
                    }
                }
                break;
            }
            prev = next;
        }
        result.status = SolveStatus::Solved;
        result.minimumMoves = int(result.moves.size());
        result.statesVisited = states.size();
        return result;
    };

    if (shape.won(states[0]))
        return finish(0);
    for (size_t head = 0; head < states.size(); ++head) {
        if (limits.cancel && (head & 4095) == 0 && limits.cancel->load(std::memory_order_relaxed)) {
            result.status = SolveStatus::Cancelled;
            result.statesVisited = states.size();
            result.problem = "cancelled";
            return result;
        }
        const uint64_t current = states[head];
        const lines::Cover cover = lines::cover(shape, current);
        size_t goal = 0;
        bool giveUp = false;
        lines::forEachNeighbour(shape, current, cover, [&](uint64_t next) {
            if (goal || giveUp)
                return;
            seen.insert(next, 0, inserted);
            if (!inserted)
                return;
            states.push_back(next);
            parent.push_back(uint32_t(head));
            if (shape.won(next))
                goal = states.size() - 1;
            else if (states.size() >= limits.maxStates)
                giveUp = true;
        });
        if (goal)
            return finish(goal);
        if (giveUp) {
            result.status = SolveStatus::TooLarge;
            result.statesVisited = states.size();
            result.problem = "gave up after " + std::to_string(states.size()) + " positions";
            return result;
        }
    }
    result.status = SolveStatus::Unsolvable;
    result.statesVisited = states.size();
    return result;
}

} // namespace

SolveResult solve(const PuzzleRecord& record, const SolveLimits& limits)
{
    if (auto why = positionProblem(record)) {
        SolveResult r;
        r.status = SolveStatus::Invalid;
        r.problem = *why;
        return r;
    }
    return bfs(record, limits);
}

std::optional<int> expectedExitCell(const PuzzleRecord& record)
{
    for (const BlockSpec& b : record.blocks) {
        const KindInfo* k = kindInfo(b.kind);
        if (!k || !k->target)
            continue;
        if (b.cell < 0 || b.cell > 35)
            return std::nullopt;
        if (!k->horizontal)
            return b.cell % 6;
        const int row = b.cell / 6;
        if (row == 0)
            return std::nullopt;
        return row * 6 + 5;
    }
    return std::nullopt;
}

std::optional<std::string> recordProblem(std::string_view text, const SolveLimits& limits)
{
    std::string error;
    auto record = parseRecord(text, &error);
    if (!record)
        return "not a well-formed record: " + error;
    if (auto why = positionProblem(*record))
        return "invalid position: " + *why;
    auto exit = expectedExitCell(*record);
    if (!exit)
        return "a horizontal target in row 0 cannot show a right exit (the marker of cell 5 stands above the grid)";
    if (record->exitCell != *exit) {
        bool horizontal = false;
        for (const BlockSpec& b : record->blocks)
            if (b.kind == 20)
                horizontal = true;
        return "exit cell " + std::to_string(record->exitCell) + " is not on the side the target leaves by (" +
               (horizontal ? "right end of its row" : "top of its column") + ": " + std::to_string(*exit) + ")";
    }
    SolveResult r = solve(*record, limits);
    if (r.status == SolveStatus::Unsolvable)
        return std::string("unsolvable");
    if (r.status != SolveStatus::Solved)
        return "could not be solved: " + r.problem;
    if (r.minimumMoves != record->minimumMoves)
        return "minimum moves " + std::to_string(record->minimumMoves) + " but the true minimum is " +
               std::to_string(r.minimumMoves);
    return std::nullopt;
}

PuzzleRecord applyMoves(PuzzleRecord record, const std::vector<SolverMove>& moves)
{
    for (const SolverMove& m : moves)
        if (m.block >= 0 && size_t(m.block) < record.blocks.size())
            record.blocks[size_t(m.block)].cell = m.to;
    return record;
}

} // namespace ravel
