// Solver and generator timings: the shipped quests' puzzles and positions needing 40+ moves.
#include "rules/puzzle/Generator.h"
#include "rules/puzzle/Solver.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

using namespace ravel;

namespace {

std::vector<PuzzleRecord> shippedPuzzles()
{
    std::vector<PuzzleRecord> out;
    const auto quests = std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "quests";
    for (int q = 1; q <= 9; ++q) {
        std::ifstream in(quests / ("q" + std::to_string(q)) / "puzzles.txt");
        std::string line;
        while (std::getline(in, line))
            if (auto r = parseRecord(line))
                out.push_back(*r);
    }
    return out;
}

const std::vector<PuzzleRecord>& shipped()
{
    static const std::vector<PuzzleRecord> all = shippedPuzzles();
    return all;
}

// Positions whose minimum is 40 moves or more: the 51-move hardest position of the complete
// 6x6 database, and two found by our generator.
const char* const kDeep[] = {
    "1,51,17,20-15,2-1,3-18,2-28,2-30,2-33,13-0,12-7,12-8,12-26,12-21,12-4,13-11",
    "4,45,29,20-26,2-3,13-5,3-6,11-9,13-12,3-13,12-19,2-20,2-22,12-28,2-30,11-32",
    "5,40,11,20-6,1-0,2-2,12-4,12-5,12-8,13-9,2-16,2-18,11-20,12-23,12-24,2-25,2-34",
};

void BM_SolveEachShipped(benchmark::State& state)
{
    const auto& all = shipped();
    if (all.empty()) {
        state.SkipWithError("no shipped puzzles found");
        return;
    }
    size_t i = 0, states = 0;
    for (auto _ : state) {
        SolveResult r = solve(all[i]);
        states += r.statesVisited;
        benchmark::DoNotOptimize(r.minimumMoves);
        i = (i + 1) % all.size();
    }
    state.counters["puzzles"] = double(all.size());
    state.counters["states/solve"] = benchmark::Counter(double(states), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SolveEachShipped)->Unit(benchmark::kMicrosecond);

void BM_CheckAllShipped(benchmark::State& state)
{
    const auto& all = shipped();
    for (auto _ : state)
        for (const PuzzleRecord& r : all)
            benchmark::DoNotOptimize(solve(r).minimumMoves);
    state.counters["puzzles"] = double(all.size());
}
BENCHMARK(BM_CheckAllShipped)->Unit(benchmark::kMillisecond);

void BM_SolveDeep(benchmark::State& state)
{
    const PuzzleRecord r = *parseRecord(kDeep[state.range(0)]);
    SolveResult last;
    for (auto _ : state)
        benchmark::DoNotOptimize(last = solve(r));
    state.counters["moves"] = last.minimumMoves;
    state.counters["states"] = double(last.statesVisited);
}
BENCHMARK(BM_SolveDeep)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_GenerateOne(benchmark::State& state)
{
    GeneratorOptions o;
    o.count = 1;
    o.minMoves = int(state.range(0));
    o.maxMoves = int(state.range(0));
    o.minBlocks = 6;
    o.maxBlocks = 12;
    uint64_t seed = 1;
    for (auto _ : state) {
        o.seed = seed++;
        benchmark::DoNotOptimize(generatePuzzles(o).puzzles.size());
    }
}
BENCHMARK(BM_GenerateOne)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
