#include "rules/puzzle/Solver.h"

#include "rules/puzzle/SolverGraph.h"

#include <algorithm>
#include <cstdint>

namespace ravel {

using namespace solvergraph;

std::optional<std::string> positionProblem(const PuzzleRecord& record)
{
    uint64_t occupied = 0;
    int targets = 0;
    if (record.blocks.size() > size_t(kMaxBlocks))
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

template <int W>
SolveResult bfs(const PuzzleRecord& record, const SolveLimits& limits)
{
    SolveResult result;
    const Layout layout = makeLayout(record);
    StateTable<W> table;
    std::vector<uint32_t> parent;
    bool inserted = false;
    table.insert(startKey<W>(layout, record), inserted);
    parent.push_back(0);

    auto finish = [&](uint32_t goal) {
        std::vector<uint32_t> chain;
        for (uint32_t s = goal; s != 0; s = parent[s])
            chain.push_back(s);
        std::reverse(chain.begin(), chain.end());
        uint32_t prev = 0;
        for (uint32_t s : chain) {
            const Key<W>& a = table[prev];
            const Key<W>& b = table[s];
            for (int i = 0; i < int(layout.pieces.size()); ++i) {
                if (a.get(i) != b.get(i)) {
                    result.moves.push_back({i, record.blocks[size_t(i)].kind, layout.cellAt(i, a.get(i)),
                                            layout.cellAt(i, b.get(i))});
                    break;
                }
            }
            prev = s;
        }
        result.status = SolveStatus::Solved;
        result.minimumMoves = int(result.moves.size());
        result.statesVisited = table.size();
        return result;
    };

    if (isWon(layout, table[0]))
        return finish(0);

    bool giveUp = false;
    for (size_t head = 0; head < table.size(); ++head) {
        const Key<W> current = table[head];
        int64_t goal = -1;
        forEachMove<W>(layout, current, [&](const Key<W>& next, int, int, int) {
            if (goal >= 0 || giveUp)
                return;
            uint32_t idx = table.insert(next, inserted);
            if (!inserted)
                return;
            parent.push_back(uint32_t(head));
            if (isWon(layout, next))
                goal = idx;
            else if (table.size() >= limits.maxStates)
                giveUp = true;
        });
        if (goal >= 0)
            return finish(uint32_t(goal));
        if (giveUp) {
            result.status = SolveStatus::TooLarge;
            result.statesVisited = table.size();
            result.problem = "gave up after " + std::to_string(table.size()) + " positions";
            return result;
        }
    }
    result.status = SolveStatus::Unsolvable;
    result.statesVisited = table.size();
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
    if (record.blocks.size() <= size_t(kBlocksPerWord))
        return bfs<1>(record, limits);
    return bfs<2>(record, limits);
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
