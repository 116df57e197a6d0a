// The editor's share of one edit on the window's thread: the edit, and the verdict's update,
// which solves at once within its budget of positions and leaves the rest to its worker.
// Boards of 20 blocks: a tight one the solver answers in a few thousand positions, and one of
// single cells with millions, where the update stops at its budget. Besides the mean, each run
// reports its longest single edit (longest_us, wall; longest_cpu_us, the thread's own CPU time),
// the window's worst hold.
#include "rules/puzzle/EditorVerdict.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

using namespace ravel;

namespace {

PuzzleEditor board(const char* record)
{
    const PuzzleRecord r = *parseRecord(record);
    PuzzleEditor e;
    for (const BlockSpec& b : r.blocks)
        e.place(b.kind, b.cell);
    e.setExit(r.exitCell);
    return e;
}

// 20 blocks each.
const char* const kBoards[] = {
    "1,0,17,20-15,2-1,1-3,2-4,1-9,1-10,3-18,1-24,2-28,2-30,13-0,12-7,12-26,12-21,11-22,13-11,11-8,1-25,1-33,1-35",
    "1,0,17,20-12,14-11,1-0,1-2,1-4,1-6,1-8,1-10,1-18,1-20,1-24,1-26,1-28,1-30,1-32,11-1,11-3,11-7,11-9,11-25",
};

void BM_EditorEdit(benchmark::State& state)
{
    PuzzleEditor e = board(kBoards[state.range(0)]);
    if (e.blocks().size() != 20) {
        state.SkipWithError("the board does not have 20 blocks");
        return;
    }
    EditorVerdict verdict;
    // The last block steps back and forth between two free places.
    const int last = static_cast<int>(e.blocks().size()) - 1;
    const int from = e.blocks().back().cell;
    int to = -1;
    for (int cell = 0; cell < 36 && to < 0; ++cell)
        if (cell != from && e.canPlace(e.blocks().back().kind, cell, last) == EditRefusal::None)
            to = cell;
    if (to < 0) {
        state.SkipWithError("the last block has nowhere to go");
        return;
    }
    bool there = false;
    // The longest single edit is what a player would feel: a frame is 16.7 ms.
    // On a busy machine the wall clock also counts the time others had the core; the thread's own
    // CPU time is the edit's work alone.
    std::chrono::steady_clock::duration longest{};
    double longestCpu = 0;
    auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    };
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuNow();
        e.move(last, there ? from : to);
        there = !there;
        benchmark::DoNotOptimize(verdict.update(e));
        longestCpu = std::max(longestCpu, cpuNow() - c0);
        longest = std::max(longest, std::chrono::steady_clock::now() - t0);
    }
    state.counters["longest_us"] = std::chrono::duration<double, std::micro>(longest).count();
    state.counters["longest_cpu_us"] = longestCpu;
    state.SetLabel(verdict.current().kind == VerdictKind::Solving ? "worker" : "at once");
}
BENCHMARK(BM_EditorEdit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
