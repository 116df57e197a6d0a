// The hint a stuck player asks for: the hardest shipped puzzle from its start, and halfway along.
#include "rules/puzzle/Hint.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

using namespace ravel;

namespace {

PuzzleRecord hardestShipped()
{
    PuzzleRecord hardest;
    const auto quests = std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "quests";
    for (int q = 1; q <= 9; ++q) {
        std::ifstream in(quests / ("q" + std::to_string(q)) / "puzzles.txt");
        std::string line;
        while (std::getline(in, line))
            if (auto r = parseRecord(line); r && r->minimumMoves > hardest.minimumMoves)
                hardest = *r;
    }
    return hardest;
}

void BM_HintHardestShipped(benchmark::State& state)
{
    PuzzleRecord r = hardestShipped();
    if (r.blocks.empty()) {
        state.SkipWithError("no shipped puzzles found");
        return;
    }
    if (state.range(0) == 1) {
        const SolveResult path = solve(r);
        r = applyMoves(r, {path.moves.begin(), path.moves.begin() + path.minimumMoves / 2});
    }
    PuzzleSession s;
    for (const BlockSpec& b : r.blocks)
        s.addBlock(b.kind, b.cell);
    Hint h;
    for (auto _ : state)
        benchmark::DoNotOptimize(h = hintFor(s));
    state.counters["moves to go"] = h.movesToGo;
}
BENCHMARK(BM_HintHardestShipped)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
