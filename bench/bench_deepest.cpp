// The deepest-position search: positions enumerated per second on 1 and 2 threads, and the best
// depth it has reached after 10, 30, 60 and 90 seconds (counters depth@Ns; -1 = not run that long).
// Time budget: RAVEL_BENCH_SECONDS (default 90) per thread count.
#include "rules/puzzle/DeepSearch.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace ravel;

namespace {

const char* const kKnown51 = "1,51,17,20-15,2-1,3-18,2-28,2-30,2-33,13-0,12-7,12-8,12-26,12-21,12-4,13-11";

double budget()
{
    const char* env = std::getenv("RAVEL_BENCH_SECONDS");
    const double s = env ? std::atof(env) : 0;
    return s > 0 ? s : 90;
}

// One component enumerated and searched backwards, over and over: the single-core rate.
void BM_AnalyzeKnown51Component(benchmark::State& state)
{
    const PuzzleRecord r = *parseRecord(kKnown51);
    size_t states = 0;
    for (auto _ : state) {
        const ComponentInfo c = analyzeComponent(r);
        states += c.states;
        benchmark::DoNotOptimize(c.depth);
    }
    state.counters["states/s"] = benchmark::Counter(double(states), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AnalyzeKnown51Component)->Unit(benchmark::kMillisecond);

// The search itself as the one-hour run began: from the known 51-move position, seed 2026, all
// kinds, 8-16 blocks. The rounds it completes, and so the depths it reaches, depend on the speed.
void BM_DeepSearch(benchmark::State& state)
{
    DeepSearchOptions o;
    o.threads = int(state.range(0));
    o.seconds = budget();
    o.seed = 2026;
    o.minBlocks = 8;
    o.maxBlocks = 16;
    o.from = {*parseRecord(kKnown51)};
    DeepSearchResult r;
    for (auto _ : state)
        r = deepSearch(o);
    const double seconds = r.totals.seconds > 0 ? r.totals.seconds : 1;
    state.counters["states/s"] = double(r.totals.states) / seconds;
    state.counters["components"] = double(r.totals.components);
    state.counters["rounds"] = double(r.totals.rounds);
    state.counters["best"] = r.best.empty() ? -1 : r.best.front().depth;
    for (double at : {10.0, 30.0, 60.0, 90.0}) {
        int depth = -1;
        if (at <= seconds)
            for (const auto& [t, d] : r.bestOverTime)
                if (t <= at)
                    depth = d;
        state.counters["depth@" + std::to_string(int(at)) + "s"] = depth;
    }
    for (const auto& [t, d] : r.bestOverTime)
        std::fprintf(stderr, "threads %d: best depth %d after %.1f s\n", o.threads, d, t);
}
BENCHMARK(BM_DeepSearch)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
